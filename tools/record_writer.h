// A host file of fixed-length records written one after another, each
// through its record type's own codec; a file of the site held whole while
// a demo family changes its records; and the small pieces of text that the
// demo sites put into their records.
#ifndef TOOLS_RECORD_WRITER_H_
#define TOOLS_RECORD_WRITER_H_

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "costing/file_names.h"
#include "costing/master_records.h"
#include "platform/coding.h"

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

// A file of records of the site held whole while it is changed, and
// written back when it goes out of scope. A missing file reads as empty.
class FileImage {
 public:
  // dos_name as the site's files name it ("C:CONDEM.DAT"): the demo's
  // files lie on drive C:, the site directory.
  // A file only read (write_back false) is not written back.
  FileImage(const std::string& directory, std::string_view dos_name, int length,
            bool write_back = true)
      : path_(directory + "/" + HostName(dos_name)), length_(length), write_back_(write_back) {
    std::ifstream in(path_, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ~FileImage() noexcept(false) {
    if (!write_back_) return;
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    if (!out) throw std::runtime_error("cannot write " + path_);
  }
  FileImage(const FileImage&) = delete;
  FileImage& operator=(const FileImage&) = delete;

  int64_t Count() const { return static_cast<int64_t>(bytes_.size()) / length_; }
  // Record n; zero bytes past the end.
  std::string Get(int64_t n) const {
    size_t at = static_cast<size_t>(n - 1) * length_;
    std::string record = at < bytes_.size() ? bytes_.substr(at, length_) : std::string();
    record.resize(length_, '\0');
    return record;
  }
  void Put(int64_t n, std::string record) {
    record.resize(length_, '\0');
    size_t at = static_cast<size_t>(n - 1) * length_;
    if (bytes_.size() < at + length_) bytes_.resize(at + length_, '\0');
    bytes_.replace(at, length_, record);
  }

 private:
  static std::string HostName(std::string_view dos_name) {
    std::string name(platform::TrimRight(dos_name));
    return name.size() > 2 && name[1] == ':' ? name.substr(2) : name;
  }

  std::string path_;
  int length_;
  bool write_back_;
  std::string bytes_;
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

// The names of the six masters from "CORVAN.DWK" in directory.
inline costing::ConfigurationRecord ReadConfiguration(const std::string& directory) {
  std::ifstream in(directory + "/" + costing::kConfigurationFileName, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  if (!in && !in.eof()) throw std::runtime_error("cannot read the configuration in " + directory);
  return costing::ConfigurationRecord::Decode(bytes);
}

}  // namespace tools

#endif  // TOOLS_RECORD_WRITER_H_
