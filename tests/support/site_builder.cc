/*
 * Builds binary records field by field and keeps the files of a test in a temporary directory.
 * Each RecordBuilder setter checks that its field fits, writes into bytes_ and returns the
 * builder, so calls chain; numbers go through PutLittleEndian. The functions on plain strings
 * write through a builder and read through ValueAt. Site makes its directory on construction and
 * removes it on destruction, and its methods resolve names through PathOf; ReadRecord and
 * RecordCount load the whole file with ReadFile.
 */
#include "tests/support/site_builder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "platform/cp437.h"

namespace test_support {

namespace fs = std::filesystem;

RecordBuilder::RecordBuilder(int length, char fill) {
  // Checked before the cast, which would turn -1 into a huge size.
  if (length < 0) throw std::out_of_range("negative record length");
  bytes_.assign(static_cast<size_t>(length), fill);
}

void RecordBuilder::Check(int position, int width) const {
  // A field ends at byte position - 1 + width: in a record of 8, 4 bytes at position 6 reach 9 and
  // throw. A width of 0 passes up to one past the end.
  if (position < 1 || width < 0 || position - 1 + width > length()) {
    throw std::out_of_range("field at " + std::to_string(position) + " of width " +
                            std::to_string(width) + " outside a record of " +
                            std::to_string(length()) + " bytes");
  }
}

void RecordBuilder::PutLittleEndian(int position, uint64_t bits, int width) {
  Check(position, width);
  for (int i = 0; i < width; ++i) {
    // Shifting puts the low byte first whatever the host's byte order: 0x1234 gives 34 12.
    bytes_[position - 1 + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
}

RecordBuilder& RecordBuilder::Text(int position, int width, std::string_view utf8) {
  // Converted first, so width counts code page 437 bytes: "Año" is 4 bytes in UTF-8 but fills 3,
  // and a width of 6 adds 3 blanks.
  return RawText(position, width, platform::Cp437FromUtf8(utf8));
}

RecordBuilder& RecordBuilder::RawText(int position, int width, std::string_view bytes) {
  Check(position, width);
  for (int i = 0; i < width; ++i) {
    bytes_[position - 1 + i] = static_cast<size_t>(i) < bytes.size() ? bytes[i] : ' ';
  }
  return *this;
}

RecordBuilder& RecordBuilder::Int16(int position, int value) {
  if (value < -32768 || value > 32767) {
    throw std::out_of_range("2-byte integer out of range: " + std::to_string(value));
  }
  PutLittleEndian(position, static_cast<uint16_t>(value), 2);
  return *this;
}

RecordBuilder& RecordBuilder::Int32(int position, int32_t value) {
  PutLittleEndian(position, static_cast<uint32_t>(value), 4);
  return *this;
}

RecordBuilder& RecordBuilder::Float(int position, float value) {
  static_assert(sizeof(float) == 4);
  uint32_t bits;
  // Copies the bit pattern, not the value: 1.0f gives 0x3F800000, stored as 00 00 80 3F.
  std::memcpy(&bits, &value, 4);
  PutLittleEndian(position, bits, 4);
  return *this;
}

RecordBuilder& RecordBuilder::Double(int position, double value) {
  static_assert(sizeof(double) == 8);
  uint64_t bits;
  std::memcpy(&bits, &value, 8);
  PutLittleEndian(position, bits, 8);
  return *this;
}

namespace {

template <class T>
T ValueAt(std::string_view bytes, int position) {
  T value = 0;
  // position is tested first, since 0 would wrap in the unsigned arithmetic. memcpy serves fields
  // at any alignment and takes the bytes in the host's order.
  if (position >= 1 && bytes.size() >= static_cast<size_t>(position - 1) + sizeof(T)) {
    std::memcpy(&value, bytes.data() + position - 1, sizeof(T));
  }
  return value;
}

}  // namespace

double DoubleAt(std::string_view bytes, int position) { return ValueAt<double>(bytes, position); }
float FloatAt(std::string_view bytes, int position) { return ValueAt<float>(bytes, position); }
int16_t Int16At(std::string_view bytes, int position) { return ValueAt<int16_t>(bytes, position); }

void DoubleAt(std::string* bytes, int position, double value) {
  *bytes = RecordBuilder(std::move(*bytes)).Double(position, value).str();
}
void FloatAt(std::string* bytes, int position, float value) {
  *bytes = RecordBuilder(std::move(*bytes)).Float(position, value).str();
}
void Int16At(std::string* bytes, int position, int value) {
  *bytes = RecordBuilder(std::move(*bytes)).Int16(position, value).str();
}
void TextAt(std::string* bytes, int position, std::string_view text) {
  *bytes = RecordBuilder(std::move(*bytes)).RawText(position, text).str();
}

void PutRecordIn(std::string* file, int64_t n, int length, std::string_view record) {
  size_t offset = static_cast<size_t>(n - 1) * length;
  // Grown first, as replace throws when offset lies past the end: record 3 of length 4 in an empty
  // file makes 12 bytes.
  if (file->size() < offset + length) file->resize(offset + length, '\0');
  std::string sized(record.substr(0, length));
  sized.resize(length, '\0');
  file->replace(offset, length, sized);
}

std::string RecordIn(std::string_view file, int64_t n, int length) {
  size_t offset = static_cast<size_t>(n - 1) * static_cast<size_t>(length);
  // substr would throw for an offset past the end; n below 1 is caught here before its wrapped
  // offset is used.
  if (n < 1 || offset >= file.size()) return "";
  return std::string(file.substr(offset, static_cast<size_t>(length)));
}

RecordBuilder& RecordBuilder::Pattern(int first, int last) {
  Check(first, last - first + 1);
  // Gives 0x80 to 0xE0 by position, repeating every 97 bytes: positions 1 and 98 both hold 0x81.
  for (int p = first; p <= last; ++p) bytes_[p - 1] = static_cast<char>(0x80 + (p % 97));
  return *this;
}

RecordBuilder& RecordBuilder::Byte(int position, uint8_t value) {
  PutLittleEndian(position, value, 1);
  return *this;
}

RecordBuilder& RecordBuilder::Fill(int position, int count, uint8_t value) {
  Check(position, count);
  std::memset(bytes_.data() + position - 1, value, static_cast<size_t>(count));
  return *this;
}

Site::Site() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/velor-site-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a site directory from " + pattern + ": " +
                             std::strerror(errno));
  }
  path_ = pattern;
}

Site::~Site() {
  if (std::getenv("VELOR_KEEP_SITE") != nullptr) {
    std::cerr << "site kept: " << path_ << "\n";
    return;
  }
  // With an error code, remove_all reports file errors without throwing; an exception leaving a
  // destructor would end the program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string Site::PathOf(std::string_view name) const {
  // An absolute name would replace path_ altogether, so names must be relative.
  return (fs::path(path_) / fs::path(std::string(name))).string();
}

namespace {

void MakeParent(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent);
}

}  // namespace

void Site::WriteRecord(std::string_view name, int record_number, std::string_view bytes) const {
  if (record_number < 1) throw std::out_of_range("record numbers count from 1");
  std::string path = PathOf(name);
  MakeParent(path);
  // in | out keeps the contents but needs an existing file; out alone creates one.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!file) file.open(path, std::ios::out | std::ios::binary);  // a new file
  if (!file) throw std::runtime_error("cannot write " + path);
  file.seekp(0, std::ios::end);
  int64_t size = file.tellp();
  // The record length is bytes.size(), so the records of one file must be written at one length.
  // Record 3 of 3 bytes starts at 6, and a new file first gets 6 zero bytes.
  int64_t offset = static_cast<int64_t>(record_number - 1) * static_cast<int64_t>(bytes.size());
  if (size < offset) {
    std::string zeros(static_cast<size_t>(offset - size), '\0');
    file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  }
  file.seekp(offset);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

std::string Site::ReadRecord(std::string_view name, int record_number, int length) const {
  return RecordIn(ReadFile(name), record_number, length);
}

int64_t Site::RecordCount(std::string_view name, int length) const {
  // A partial record at the end is not counted: 12 bytes at length 5 give 2. length must not be 0.
  return static_cast<int64_t>(ReadFile(name).size()) / length;
}

bool Site::Exists(std::string_view name) const {
  std::error_code ignored;
  return fs::exists(PathOf(name), ignored);
}

void Site::WriteText(std::string_view name, std::string_view text) const {
  std::string path = PathOf(name);
  MakeParent(path);
  std::ofstream file(path, std::ios::out | std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

std::string Site::ReadFile(std::string_view name) const {
  std::string path = PathOf(name);
  std::ifstream file(path, std::ios::in | std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Site::MakeDirectory(std::string_view name) const {
  std::string path = PathOf(name);
  fs::create_directories(path);
  return path;
}

}  // namespace test_support
