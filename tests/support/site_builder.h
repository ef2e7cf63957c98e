// Fixtures for scenario tests: records built field by field at the byte
// positions of the layout tables, and a site (a temporary directory) that
// holds the files a program run works on.
//
// The bytes are written here with their own little-endian code, not with
// the production codecs, so that a codec with a wrong offset or byte order
// is caught by the tests that use these fixtures.
#ifndef TESTS_SUPPORT_SITE_BUILDER_H_
#define TESTS_SUPPORT_SITE_BUILDER_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace test_support {

// A record of a fixed length; positions count from 1 as in the layout
// tables. A field that does not fit in the record throws
// std::out_of_range, so a fixture with a wrong position fails loudly.
class RecordBuilder {
 public:
  // All bytes start as fill (zero unless told).
  explicit RecordBuilder(int length, char fill = '\0');
  // Starts from these bytes (a record to change a few fields of).
  explicit RecordBuilder(std::string bytes) : bytes_(std::move(bytes)) {}

  // UTF-8 text as code page 437 bytes, left-justified in width bytes,
  // padded with blanks or cut.
  RecordBuilder& Text(int position, int width, std::string_view utf8);
  // Bytes as they are, padded with blanks or cut; without a width, as
  // many bytes as there are.
  RecordBuilder& RawText(int position, int width, std::string_view bytes);
  RecordBuilder& RawText(int position, std::string_view bytes) {
    return RawText(position, static_cast<int>(bytes.size()), bytes);
  }
  // 2-byte signed little-endian integer; a value outside -32768..32767
  // throws std::out_of_range.
  RecordBuilder& Int16(int position, int value);
  // 4-byte signed little-endian integer.
  RecordBuilder& Int32(int position, int32_t value);
  // IEEE 754 reals, little-endian.
  RecordBuilder& Float(int position, float value);
  RecordBuilder& Double(int position, double value);
  RecordBuilder& Byte(int position, uint8_t value);
  // count copies of a byte.
  RecordBuilder& Fill(int position, int count, uint8_t value);
  // Distinct bytes (never 0 or a blank) over [first, last], for checking
  // that bytes no field names come back unchanged.
  RecordBuilder& Pattern(int first, int last);

  const std::string& Bytes() const { return bytes_; }
  const std::string& str() const { return bytes_; }
  operator const std::string&() const { return bytes_; }
  operator std::string_view() const { return bytes_; }
  int length() const { return static_cast<int>(bytes_.size()); }

 private:
  void Check(int position, int width) const;
  void PutLittleEndian(int position, uint64_t bits, int width);

  std::string bytes_;
};

// Reads at 1-based positions; a field past the end of the bytes reads as 0.
double DoubleAt(std::string_view bytes, int position);
float FloatAt(std::string_view bytes, int position);
int16_t Int16At(std::string_view bytes, int position);

// Writes on a record's bytes in place, through RecordBuilder.
void DoubleAt(std::string* bytes, int position, double value);
void FloatAt(std::string* bytes, int position, float value);
void Int16At(std::string* bytes, int position, int value);
// The bytes as they are, over as many bytes as there are.
void TextAt(std::string* bytes, int position, std::string_view text);

// Record n (from 1) of records of length bytes in the bytes of a file (a
// fake file's contents). Written over, the record cut or padded with zero
// bytes to length and the file grown with zero bytes as needed. Read, the
// bytes the file holds: a record cut short at the end of the file, or
// empty past it, so a file that came out short fails a comparison.
void PutRecordIn(std::string* file, int64_t n, int length, std::string_view record);
std::string RecordIn(std::string_view file, int64_t n, int length);

// A temporary directory under $TMPDIR (or /tmp), removed with everything in
// it when the Site goes, unless VELOR_KEEP_SITE is set (its path is then
// written to standard error). Names are host file names relative to the
// site, taken as given (they may hold subdirectories, made as needed).
class Site {
 public:
  Site();
  ~Site();
  Site(const Site&) = delete;
  Site& operator=(const Site&) = delete;

  const std::string& path() const { return path_; }
  // The host path of a name in the site.
  std::string PathOf(std::string_view name) const;

  // Writes record record_number (from 1) of length bytes.size(): the file
  // is created or extended as needed, a gap filled with zero bytes.
  void WriteRecord(std::string_view name, int record_number, std::string_view bytes) const;
  // Record record_number of a file of records of length bytes; shorter
  // (or empty) when the file ends first. A missing file throws
  // std::runtime_error.
  std::string ReadRecord(std::string_view name, int record_number, int length) const;
  // Whole records in a file (its size divided by length).
  int64_t RecordCount(std::string_view name, int length) const;

  bool Exists(std::string_view name) const;
  // Replaces a file by exactly these bytes.
  void WriteText(std::string_view name, std::string_view text) const;
  // The whole file; a missing file throws std::runtime_error.
  std::string ReadFile(std::string_view name) const;
  // Makes a directory (and its parents) in the site; returns its host path.
  std::string MakeDirectory(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace test_support

#endif  // TESTS_SUPPORT_SITE_BUILDER_H_
