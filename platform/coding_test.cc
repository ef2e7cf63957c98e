/*
 * Checks the record coding helpers mostly by whole records: a helper writes into a small record
 * whose other bytes are known, and the full result is compared, so that a stray write fails as
 * surely as a wrong value. The numeric cases then read the value back from the same record. The
 * number reader is checked by a table of short texts and against strtod on pseudo-random ones. The
 * tests share no state, so their order does not matter.
 */
#include "platform/coding.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "gtest/gtest.h"

namespace platform {
namespace {

// Each value is stored at byte position 2 of a record of 'x' bytes, so that
// a write outside its own bytes shows.
TEST(CodingTest, Int16IsLittleEndianTwosComplement) {
  struct Case {
    int16_t value;
    // Listed byte by byte, since a string made from a plain literal would end at the first zero
    // byte.
    std::string bytes;
  } cases[] = {
      {1, {'\x01', '\x00'}},      {-2, {'\xFE', '\xFF'}},    {0x1234, {'\x34', '\x12'}},
      {-32768, {'\x00', '\x80'}}, {32767, {'\xFF', '\x7F'}}, {0, {'\x00', '\x00'}},
  };
  for (const Case& c : cases) {
    std::string record(4, 'x');
    // Position 2 is offset 1, so 0x1234 leaves the record as x, 34, 12, x.
    PutInt16(&record, 2, c.value);
    EXPECT_EQ(record, "x" + c.bytes + "x") << c.value;
    EXPECT_EQ(GetInt16(record, 2), c.value);
  }
}

// 1.5 is 0x3FC00000 and is stored from its lowest byte up; 0.1 has no exact form and stands for
// the rounded pattern 0x3DCCCCCD.
TEST(CodingTest, FloatIsIeeeSingleLittleEndian) {
  struct Case {
    float value;
    std::string bytes;
  } cases[] = {
      {1.5f, {'\x00', '\x00', '\xC0', '\x3F'}},
      {-2.0f, {'\x00', '\x00', '\x00', '\xC0'}},
      {0.1f, {'\xCD', '\xCC', '\xCC', '\x3D'}},
      {0.0f, {'\x00', '\x00', '\x00', '\x00'}},
  };
  for (const Case& c : cases) {
    std::string record(6, 'x');
    PutFloat(&record, 2, c.value);
    EXPECT_EQ(record, "x" + c.bytes + "x") << c.value;
    EXPECT_EQ(GetFloat(record, 2), c.value);
  }
}

TEST(CodingTest, DoubleIsIeeeDoubleLittleEndian) {
  struct Case {
    double value;
    std::string bytes;
  } cases[] = {
      {1.0, {'\x00', '\x00', '\x00', '\x00', '\x00', '\x00', '\xF0', '\x3F'}},
      {-0.5, {'\x00', '\x00', '\x00', '\x00', '\x00', '\x00', '\xE0', '\xBF'}},
      {0.1, {'\x9A', '\x99', '\x99', '\x99', '\x99', '\x99', '\xB9', '\x3F'}},
      {1234.5, {'\x00', '\x00', '\x00', '\x00', '\x00', '\x4A', '\x93', '\x40'}},
  };
  for (const Case& c : cases) {
    std::string record(10, 'x');
    PutDouble(&record, 2, c.value);
    EXPECT_EQ(record, "x" + c.bytes + "x") << c.value;
    // Exact equality holds because the value is only copied, with no arithmetic on the way.
    EXPECT_EQ(GetDouble(record, 2), c.value);
  }
}

TEST(CodingTest, PutPastTheEndGrowsTheRecordWithZeros) {
  std::string record = "ab";
  // The value takes bytes 5 and 6, so the record grows from 2 bytes to 6 with a gap of zeros at 3
  // and 4; 258 is 0x0102, stored as 02 01.
  PutInt16(&record, 5, 258);
  EXPECT_EQ(record, std::string({'a', 'b', '\0', '\0', '\x02', '\x01'}));
}

// The field is bytes 3 to 6, so AB and GH must survive each case. An empty text still blanks the
// whole field.
TEST(CodingTest, PutTextPadsWithBlanksOrCuts) {
  struct Case {
    std::string text;
    std::string record;
  } cases[] = {
      {"xy", "ABxy  GH"},
      {"wxyz", "ABwxyzGH"},
      {"xyzuvw", "ABxyzuGH"},
      {"", "AB    GH"},
  };
  for (const Case& c : cases) {
    std::string record = "ABCDEFGH";
    PutText(&record, 3, 4, c.text);
    EXPECT_EQ(record, c.record) << c.text;
  }
}

TEST(CodingTest, GetTextKeepsTheStoredBytes) {
  // The length is given because the record holds a zero byte in its middle.
  std::string record("AB x \0GH", 8);
  EXPECT_EQ(GetText(record, 3, 4), std::string(" x \0", 4));
  EXPECT_EQ(GetText(record, 1, 2), "AB");
}

TEST(CodingTest, SizedRecordCutsOrPadsWithZeros) {
  EXPECT_EQ(SizedRecord("abcdef", 4), "abcd");
  EXPECT_EQ(SizedRecord("ab", 4), std::string("ab\0\0", 4));
  EXPECT_EQ(SizedRecord("", 3), std::string(3, '\0'));
  EXPECT_EQ(SizedRecord("abc", 3), "abc");
}

TEST(CodingTest, BytesAreUnsignedAtTheirPosition) {
  std::string record = "ABCD";
  PutByte(&record, 2, 255);
  PutByte(&record, 4, 'z');
  EXPECT_EQ(record, std::string({'A', '\xFF', 'C', 'z'}));
  // Where char is signed the stored byte is -1; the cast in GetByte makes it 255 again.
  EXPECT_EQ(GetByte(record, 2), 255);
  EXPECT_EQ(GetByte(record, 1), 'A');
  PutByte(&record, 6, 1);  // past the end grows the record with zeros
  EXPECT_EQ(record, std::string({'A', '\xFF', 'C', 'z', '\0', '\x01'}));
}

TEST(CodingTest, PutRawTextKeepsTheBytesAndPadsWithZeros) {
  struct Case {
    std::string bytes;
    std::string record;
  } cases[] = {
      {"xy", std::string("ABxy\0\0GH", 8)},
      {"w y ", "ABw y GH"},
      {"xyzuvw", "ABxyzuGH"},
      {"", std::string("AB\0\0\0\0GH", 8)},
  };
  for (const Case& c : cases) {
    std::string record = "ABCDEFGH";
    PutRawText(&record, 3, 4, c.bytes);
    EXPECT_EQ(record, c.record) << c.bytes;
  }
}

TEST(CodingTest, DigitsAndTheirValues) {
  EXPECT_EQ(DigitValue('0'), 0);
  EXPECT_EQ(DigitValue('7'), 7);
  EXPECT_EQ(DigitValue('9'), 9);
  // The slash and the colon are the bytes just before '0' and just after '9', so they catch a
  // range test that is off by one.
  for (char c : {' ', '\0', 'A', '/', ':', '-'}) EXPECT_EQ(DigitValue(c), 0) << int(c);
  EXPECT_EQ(DigitByte(0), '0');
  EXPECT_EQ(DigitByte(7), '7');
  EXPECT_EQ(DigitByte(12), '2');  // only the last digit
}

TEST(CodingTest, TrimRightDropsOnlyTrailingBlanks) {
  EXPECT_EQ(TrimRight("AB  "), "AB");
  EXPECT_EQ(TrimRight("  A B"), "  A B");
  EXPECT_EQ(TrimRight("   "), "");
  EXPECT_EQ(TrimRight(""), "");
}

// A sign counts only before the digits and blanks only before the sign, so "1-2" stops at 1 and
// "12 34" at 12. A second point ends the number too.
TEST(CodingTest, ValReadsTheLeadingNumber) {
  struct Case {
    std::string text;
    double value;
  } cases[] = {
      {" 12.5", 12.5}, {"-3", -3},           {"+4", 4},     {".5", 0.5},
      {"5.", 5},       {"1-2", 1},           {"abc", 0},    {"", 0},
      {"1.2.3", 1.2},  {"   ", 0},           {"-", 0},      {".", 0},
      {"007", 7},      {"  -7.25xy", -7.25}, {"12 34", 12}, {"-.75", -0.75},
  };
  for (const Case& c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

// Short numbers are read without a text conversion; every value must still
// be the double nearest to the decimal text, as strtod gives it, at every
// length (the 16th digit goes through the conversion).
TEST(CodingTest, ValGivesTheNearestDoubleAtEveryLength) {
  // The fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    int digits = 1 + static_cast<int>(random() % 18);
    // With 3 digits this runs from -1 to 3: 0 puts the point before the first digit and 3 after
    // the last.
    int point = static_cast<int>(random() % (digits + 2)) - 1;  // -1: no point
    std::string text = random() % 2 ? "-" : "";
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    // The loop writes a point only in front of a digit, so a trailing one, as in "123.", is added
    // here.
    if (point == digits) text += '.';
    double expected = std::strtod(text.c_str(), nullptr);
    // strtod gives -0.0 for a text such as "-00"; this makes it the plain zero that Val returns.
    if (expected == 0) expected = 0;
    EXPECT_EQ(Val(text), expected) << text;
  }
}

TEST(CodingTest, ValNeverGivesNegativeZero) {
  for (const char* text : {"-0", "-0.0", "-.0", "-", "-abc", "-0.000"}) {
    double value = Val(text);
    EXPECT_EQ(value, 0) << text;
    // -0.0 compares equal to 0, so only the sign bit can tell them apart.
    EXPECT_FALSE(std::signbit(value)) << text;
  }
}

}  // namespace
}  // namespace platform
