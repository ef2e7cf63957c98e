#include "platform/coding.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <limits>

namespace platform {

namespace {

template <class T>
T Load(std::string_view record, int position) {
  T value;
  std::memcpy(&value, record.data() + position - 1, sizeof(T));
  return value;  // the host is little-endian, as the files are
}

template <class T>
void Store(std::string* record, int position, T value) {
  if (record->size() < position - 1 + sizeof(T)) record->resize(position - 1 + sizeof(T), '\0');
  std::memcpy(record->data() + position - 1, &value, sizeof(T));
}

}  // namespace

// The records hold IEEE 754 reals and integers in little-endian order, which
// are the host's own here; a host of another order or format fails to build
// rather than write other bytes.
static_assert(sizeof(float) == 4 && sizeof(double) == 8);
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);
static_assert(std::endian::native == std::endian::little);

int16_t GetInt16(std::string_view record, int position) { return Load<int16_t>(record, position); }
void PutInt16(std::string* record, int position, int16_t value) { Store(record, position, value); }
float GetFloat(std::string_view record, int position) { return Load<float>(record, position); }
void PutFloat(std::string* record, int position, float value) { Store(record, position, value); }
double GetDouble(std::string_view record, int position) { return Load<double>(record, position); }
void PutDouble(std::string* record, int position, double value) { Store(record, position, value); }

std::string GetText(std::string_view record, int position, int width) {
  return std::string(record.substr(position - 1, width));
}

void PutText(std::string* record, int position, int width, std::string_view text) {
  if (record->size() < static_cast<size_t>(position - 1 + width)) {
    record->resize(position - 1 + width, '\0');
  }
  size_t n = text.size() < static_cast<size_t>(width) ? text.size() : width;
  std::memcpy(record->data() + position - 1, text.data(), n);
  std::memset(record->data() + position - 1 + n, ' ', width - n);
}

std::string SizedRecord(std::string_view bytes, int length) {
  std::string record(bytes.substr(0, static_cast<size_t>(length)));
  record.resize(static_cast<size_t>(length), '\0');
  return record;
}

uint8_t GetByte(std::string_view record, int position) {
  return static_cast<uint8_t>(record[static_cast<size_t>(position - 1)]);
}

void PutByte(std::string* record, int position, uint8_t value) {
  if (record->size() < static_cast<size_t>(position)) record->resize(position, '\0');
  (*record)[static_cast<size_t>(position - 1)] = static_cast<char>(value);
}

void PutRawText(std::string* record, int position, int width, std::string_view bytes) {
  if (record->size() < static_cast<size_t>(position - 1 + width)) {
    record->resize(position - 1 + width, '\0');
  }
  record->replace(position - 1, width, SizedRecord(bytes, width));
}

int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

char DigitByte(int n) { return static_cast<char>('0' + n % 10); }

namespace {

// The numeric value of the digits, the point and the digits after it that
// follow the sign, when it can be had exactly without a conversion: up to 15
// digits make a whole number that a double holds exactly, and dividing it by
// an exact power of ten rounds once, as the conversion of the text does.
bool FastValue(std::string_view text, size_t i, double* value) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  uint64_t whole = 0;
  int digits = 0, decimals = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') {
      if (++digits > 15) return false;
      whole = whole * 10 + static_cast<uint64_t>(c - '0');
      if (point) ++decimals;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  *value = static_cast<double>(whole) / kPowersOfTen[decimals];
  return true;
}

}  // namespace

double Val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double value = 0;
  if (!FastValue(text, i, &value)) {
    // A leading zero keeps from_chars happy with ".5" and "5.".
    std::string number = "0";
    bool point = false;
    for (; i < text.size(); ++i) {
      char c = text[i];
      if (c >= '0' && c <= '9') {
        number.push_back(c);
      } else if (c == '.' && !point) {
        number.push_back(c);
        point = true;
      } else {
        break;
      }
    }
    if (number.back() == '.') number.push_back('0');
    std::from_chars(number.data(), number.data() + number.size(), value);
  }
  if (value == 0) return 0.0;  // never a negative zero
  return negative ? -value : value;
}

std::string_view TrimRight(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && text[n - 1] == ' ') --n;
  return text.substr(0, n);
}

}  // namespace platform
