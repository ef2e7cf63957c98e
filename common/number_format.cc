/*
 * Turns doubles into text in two ways that share one step, ToSignificant, which gives the decimal
 * digits and exponent of a magnitude. For pictures, FormatWith splits the picture with
 * ParseFields, then sends each value through FormatField, which rounds with ScaledDigits and adds
 * sign, commas and padding. PlainNumberText works from the digits directly and chooses between
 * fixed and exponent form. FormatCount bypasses both for whole numbers. Nothing is kept between
 * calls.
 */
#include "common/number_format.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <system_error>

namespace common {

namespace {

// A positive number as decimal digits: value = d0.d1d2... x 10^exponent.
struct Decimal {
  // The point is left out: 12.345 at 15 digits is "123450000000000" with exponent 1.
  std::string digits;
  int exponent = 0;
};

// The magnitude rounded to `precision` significant digits. std::to_chars is
// exact and ignores the locale, unlike printf.
Decimal ToSignificant(double magnitude, int precision, std::string* text = nullptr) {
  // The largest precision used is 16, which needs at most 22 characters, as in
  // d.ddddddddddddddde-308.
  char buf[64];
  std::to_chars_result r =
      std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, precision - 1);
  Decimal d;
  const char* p = buf;
  for (; p < r.ptr && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  }
  if (p < r.ptr) {
    ++p;
    if (p < r.ptr && *p == '+') ++p;  // from_chars takes no '+'
    std::from_chars(p, r.ptr, d.exponent);
  }
  if (text != nullptr) text->assign(buf, r.ptr);
  return d;
}

// Equality is exact on purpose. A text rounded up past the largest double fails through r.ec, so
// the caller falls back to more digits.
bool ReadsBackAs(const std::string& text, double value) {
  double back = 0;
  std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), back);
  return r.ec == std::errc() && back == value;
}

// ---- Pictures --------------------------------------------------------------

struct Field {
  // start and length count bytes of the picture, and length includes the commas and the point,
  // since they take up room in the output too.
  size_t start = 0;
  size_t length = 0;
  int decimals = 0;
  bool has_point = false;
  bool thousands = false;
};

std::vector<Field> ParseFields(std::string_view picture) {
  std::vector<Field> fields;
  size_t i = 0;
  while (i < picture.size()) {
    if (picture[i] != '#') {
      ++i;
      continue;
    }
    Field f;
    f.start = i;
    size_t j = i;
    while (j < picture.size()) {
      char c = picture[j];
      if (c == '#') {
        if (f.has_point) ++f.decimals;
      } else if (c == ',' && !f.has_point) {
        f.thousands = true;
      } else if (c == '.' && !f.has_point) {
        f.has_point = true;
      } else {
        // A second point, or a comma after the point, ends the field: "##.##,#" is two fields with
        // a fixed comma between them.
        break;
      }
      ++j;
    }
    f.length = j - i;
    fields.push_back(f);
    i = j;
  }
  return fields;
}

// The digits of |value| x 10^decimals rounded to a whole number, halves away
// from zero; empty for zero. The rounding is done on the 15-significant-digit
// decimal form, so a value stored just below a printed half (2.675, 1.005)
// rounds as the decimal it stands for.
std::string ScaledDigits(double magnitude, int decimals) {
  if (magnitude == 0) return {};
  constexpr int kReliableDigits = 15;
  Decimal d = ToSignificant(magnitude, kReliableDigits);
  // The number of leading digits that survive. For 12.345 with 2 decimals it is 1 + 1 + 2 = 4, so
  // "1234" is kept and the 5 after it rounds up to "1235".
  long keep = static_cast<long>(d.exponent) + 1 + decimals;
  // Below a tenth of the last place nothing can round up. At keep == 0 it still can: 0.005 with 2
  // decimals keeps no digit, but its 5 yields "1", that is 0.01.
  if (keep < 0) return {};
  if (keep >= kReliableDigits) {
    d.digits.append(keep - kReliableDigits, '0');
    return d.digits;
  }
  bool round_up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (round_up) {
    // k is signed so that the carry can run off the front: 99.995 with 2 decimals keeps "9999",
    // turns it into "0000" and gets a 1 in front, making "10000".
    long k = keep - 1;
    while (k >= 0 && d.digits[k] == '9') d.digits[k--] = '0';
    if (k >= 0) {
      ++d.digits[k];
    } else {
      d.digits.insert(d.digits.begin(), '1');
    }
  }
  return d.digits;
}

std::string GroupThousands(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where a multiple of three digits remains; i > 0 keeps one from leading
    // "123456". The digits must come without a sign.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

std::string FormatField(const Field& field, double value) {
  // Non-finite values must leave here, because their to_chars text holds no digits for
  // ScaledDigits to index.
  if (std::isnan(value)) return "%NAN";
  if (std::isinf(value)) return value > 0 ? "%INF" : "%-INF";

  std::string scaled = ScaledDigits(std::fabs(value), field.decimals);
  // A value that rounds to zero loses its sign.
  const bool negative = value < 0 && !scaled.empty();
  const size_t decimals = field.decimals;
  // Makes the split below possible: 0.05 with 2 decimals arrives as "5" and becomes "05", so whole
  // is empty and fraction is "05".
  if (scaled.size() < decimals) scaled.insert(0, decimals - scaled.size(), '0');
  std::string whole = scaled.substr(0, scaled.size() - decimals);
  std::string fraction = scaled.substr(scaled.size() - decimals);

  std::string tail;  // point and decimals
  if (field.has_point) tail = "." + fraction;
  std::string sign = negative ? "-" : "";

  std::string text;
  if (whole.empty()) {
    // Below 1: the zero before the point only when the field has room for it.
    text = sign + "0" + tail;
    // The shortened text always fits, since the sign can take the place of the field's first '#':
    // -0.5 in "#.##" becomes "-.50". Without a point the 0 has to stay, or nothing would be
    // printed.
    if (text.size() > field.length && !tail.empty()) text = sign + tail;
  } else {
    text = sign + (field.thousands ? GroupThousands(whole) : whole) + tail;
  }
  if (text.size() > field.length) return "%" + text;
  return std::string(field.length - text.size(), ' ') + text;
}

template <typename Values>
std::string FormatWith(std::string_view picture, const Values& values) {
  const std::vector<Field> fields = ParseFields(picture);
  // Without a field no value would ever be consumed and the loop below could not end.
  if (fields.empty()) return std::string(picture);
  std::string out;
  auto next = values.begin();
  // Extra values run through the picture again from its start.
  while (true) {
    size_t pos = 0;
    for (const Field& field : fields) {
      out.append(picture.substr(pos, field.start - pos));
      if (next == values.end()) return out;
      out.append(FormatField(field, *next++));
      pos = field.start + field.length;
    }
    out.append(picture.substr(pos));
    // Checked before starting again, or the picture's leading text would be repeated after the
    // last value.
    if (next == values.end()) return out;
  }
}

// ---- Plain numbers ---------------------------------------------------------

std::string ExponentText(int exponent) {
  std::string out = exponent < 0 ? "-" : "+";
  std::string digits = std::to_string(std::abs(exponent));
  if (digits.size() < 2) digits.insert(0, "0");
  return out + digits;
}

}  // namespace

std::string FormatPicture(std::string_view picture, std::initializer_list<double> values) {
  return FormatWith(picture, values);
}

std::string FormatPicture(std::string_view picture, const std::vector<double>& values) {
  return FormatWith(picture, values);
}

std::string FormatCount(int64_t n, int width) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  size_t length = static_cast<size_t>(end - digits);
  std::string text;
  // width must not be negative, as the cast would turn it into a huge count. A minus sign counts
  // towards the length.
  if (length > static_cast<size_t>(width)) {
    text.reserve(length + 1);
    text.push_back('%');
  } else {
    text.assign(static_cast<size_t>(width) - length, ' ');
  }
  text.append(digits, length);
  return text;
}

int CountPictureFields(std::string_view picture) {
  return static_cast<int>(ParseFields(picture).size());
}

std::string PlainNumberText(double value, NumberPrecision precision) {
  if (std::isnan(value)) return " NAN";
  if (std::isinf(value)) return value > 0 ? " INF" : "-INF";
  if (value == 0) return " 0";  // also for -0

  const double magnitude = std::fabs(value);
  const int max_digits = precision == NumberPrecision::kSingle ? 7 : 16;
  Decimal d;
  if (precision == NumberPrecision::kSingle) {
    d = ToSignificant(magnitude, max_digits);
  } else {
    // Fifteen digits when they already name the value (9.005 stays 9.005),
    // else all sixteen.
    std::string text;
    d = ToSignificant(magnitude, 15, &text);
    // 2/3 needs the sixteenth digit, as its 15-digit form reads back as another value. The
    // 16-digit form is not checked again: 0.1 + 0.2 still shows as .3 once its zeros are stripped.
    if (!ReadsBackAs(text, magnitude)) d = ToSignificant(magnitude, max_digits);
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();

  std::string out = value < 0 ? "-" : " ";
  const int e = d.exponent;
  // The exponent is the one after rounding, so 9999999.6 as a single has become 1.000000 x 10^7
  // and takes the E form.
  if (e >= max_digits || e < -max_digits) {
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    return out + "E" + ExponentText(e);
  }
  if (e >= 0) {
    const size_t whole = static_cast<size_t>(e) + 1;
    // Puts back whole-number zeros that were stripped as trailing: 100 has digits "1" and whole =
    // 3, so two zeros follow.
    if (d.digits.size() <= whole) {
      out += d.digits + std::string(whole - d.digits.size(), '0');
    } else {
      out += d.digits.substr(0, whole) + "." + d.digits.substr(whole);
    }
  } else {
    out += "." + std::string(-e - 1, '0') + d.digits;
  }
  return out;
}

std::string PlainNumber(double value, NumberPrecision precision) {
  return PlainNumberText(value, precision) + " ";
}

}  // namespace common
