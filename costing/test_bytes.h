// A small writer of record bytes for the tests of this folder. It puts
// values at the 1-based positions of the layout tables by itself (plain
// memcpy of little-endian values), independent of the production codecs, so
// that a wrong offset in a codec shows up.
#ifndef COSTING_TEST_BYTES_H_
#define COSTING_TEST_BYTES_H_

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

namespace costing::testing {

class Bytes {
 public:
  explicit Bytes(int length, char fill = '\0') : bytes_(static_cast<size_t>(length), fill) {}
  explicit Bytes(std::string bytes) : bytes_(std::move(bytes)) {}

  // text left-justified in width bytes, blank-padded.
  Bytes& Text(int position, std::string_view text, int width = -1) {
    if (width < 0) width = static_cast<int>(text.size());
    for (int i = 0; i < width; ++i) {
      bytes_.at(position - 1 + i) = i < static_cast<int>(text.size()) ? text[i] : ' ';
    }
    return *this;
  }
  Bytes& Byte(int position, uint8_t value) {
    bytes_.at(position - 1) = static_cast<char>(value);
    return *this;
  }
  Bytes& Int16(int position, int16_t value) { return Raw(position, &value, 2); }
  Bytes& Float(int position, float value) { return Raw(position, &value, 4); }
  Bytes& Double(int position, double value) { return Raw(position, &value, 8); }
  // Distinct bytes 1, 2, 3, ... (never 0 or a blank) over [first, last], for
  // checking that unnamed bytes come back unchanged.
  Bytes& Pattern(int first, int last) {
    for (int p = first; p <= last; ++p) bytes_.at(p - 1) = static_cast<char>(0x80 + (p % 97));
    return *this;
  }

  const std::string& str() const { return bytes_; }
  operator const std::string&() const { return bytes_; }
  operator std::string_view() const { return bytes_; }

 private:
  Bytes& Raw(int position, const void* value, size_t n) {
    if (position - 1 + n > bytes_.size()) throw std::out_of_range("Bytes: past the record");
    std::memcpy(bytes_.data() + position - 1, value, n);
    return *this;
  }

  std::string bytes_;
};

}  // namespace costing::testing

#endif  // COSTING_TEST_BYTES_H_
