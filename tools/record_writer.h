// A host file of fixed-length records written one after another, each
// through its record type's own codec; and the small pieces of text that
// the demo sites put into their records.
#ifndef TOOLS_RECORD_WRITER_H_
#define TOOLS_RECORD_WRITER_H_

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "costing/master_records.h"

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

// A number through a printf format ("%8.2f").
inline std::string Fmt(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// An item code: type, group and item as T GG NNNN.
inline std::string Code(char type, int group, int item) {
  char text[32];
  std::snprintf(text, sizeof text, "%c%02d%04d", type, group % 100, item % 10000);
  return text;
}

// "CORVAN.DWK" into path: the names of the six masters, in their order.
inline void WriteConfiguration(const std::string& path, const char* const (&names)[6]) {
  costing::ConfigurationRecord configuration;
  configuration.MasterName1 = names[0];
  configuration.MasterName2 = names[1];
  configuration.MasterName3 = names[2];
  configuration.MasterName4 = names[3];
  configuration.MasterName5 = names[4];
  configuration.MasterName6 = names[5];
  RecordWriter(path, costing::ConfigurationRecord::kLength).Add(configuration);
}

}  // namespace tools

#endif  // TOOLS_RECORD_WRITER_H_
