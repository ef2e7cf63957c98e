// The number pictures and plain numbers through which every figure reaches
// the screen, the printer and text stored in files.
#ifndef COMMON_NUMBER_FORMAT_H_
#define COMMON_NUMBER_FORMAT_H_

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Writes values through a picture (code page 437 bytes in, bytes out).
//
// A numeric field is a run that begins with '#' and holds '#' digit
// positions, at most one '.', and ',' characters before the '.'; any ',' in
// the field asks for thousands separators and, like the point, takes one
// position. Every other byte, including a ',' or '.' outside a field, is
// copied as it stands.
//
// Each field takes the next value, rounded half away from zero to the
// field's decimals, right-aligned in the field with a leading '-' when
// negative (a value that rounds to zero prints without the sign). Below 1 a
// '0' stands before the point when the field has room for it. A number wider
// than its field is written in full with one '%' in front, which moves the
// rest of the line to the right.
//
// Rounding works on the decimal value: the number is first taken to 15
// significant digits (all that a double holds reliably), so 12.345, stored
// a little below 12.345, still prints as 12.35 in "##.##".
//
// With fewer values than fields the text ends before the first field that
// has no value; with more, the picture starts again from its beginning for
// the rest. Non-finite values print as "%INF", "%-INF" or "%NAN".
std::string FormatPicture(std::string_view picture, std::initializer_list<double> values);
std::string FormatPicture(std::string_view picture, const std::vector<double>& values);

// What FormatPicture gives for a whole number n (below 10^15 in magnitude)
// in a field of width '#' characters, without parsing a picture: for the
// progress figures written at every record of a walk.
std::string FormatCount(int64_t n, int width);

// The number of numeric fields in a picture.
int CountPictureFields(std::string_view picture);

// Which kind of real a plain number comes from: 4-byte reals show up to 7
// significant digits, 8-byte reals up to 16.
enum class NumberPrecision { kSingle, kDouble };

// The text form of a number as it is stored or joined to other text: a blank
// before a number that is not negative, '-' before a negative one, then the
// digits with no trailing zeros after the point, no point for a whole number
// and no '0' before the point (0.5 is " .5", -0.25 is "-.25").
//
// The value is rounded to the precision's digits; an 8-byte real takes the
// shortest form of up to 16 digits that reads back as the same value, so
// 9.005 stays "9.005". Magnitudes of 10^7 (4-byte) or 10^16 (8-byte) and
// above, and those below 10^-7 or 10^-16, are written with an exponent:
// mantissa digits as above, 'E', a sign and at least two digits
// (" 1E+07", "-1.234568E+08", " 5E-09"). Non-finite values give " INF",
// "-INF" and " NAN".
std::string PlainNumberText(double value, NumberPrecision precision);

// A plain number as written to the screen or the printer: the text form and
// one blank after it (5 is " 5 ", -5 is "-5 ").
std::string PlainNumber(double value, NumberPrecision precision);

}  // namespace common

#endif  // COMMON_NUMBER_FORMAT_H_
