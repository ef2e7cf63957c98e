// A host file of fixed-length records written one after another, each
// through its record type's own codec.
#ifndef TOOLS_RECORD_WRITER_H_
#define TOOLS_RECORD_WRITER_H_

#include <fstream>
#include <stdexcept>
#include <string>

namespace tools {

class RecordWriter {
 public:
  RecordWriter(const std::string& path, int length)
      : out_(path, std::ios::binary), length_(length) {
    if (!out_) throw std::runtime_error("cannot write " + path);
  }
  template <class R>
  void Add(const R& record) {
    AddBytes(record.Encode());
  }
  // A record of no type of the suite's (cut or padded with zero bytes).
  void AddBytes(std::string bytes) {
    bytes.resize(length_, '\0');
    out_.write(bytes.data(), length_);
  }

 private:
  std::ofstream out_;
  int length_;
};

}  // namespace tools

#endif  // TOOLS_RECORD_WRITER_H_
