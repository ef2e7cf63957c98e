/*
 * Checks the number formatting against literal expected texts, mostly through tables of cases. The
 * picture tables go through ExpectPictures, which calls the vector overload of FormatPicture; the
 * direct calls with braces reach the initializer_list overload, and one test compares the two.
 * FormatCount is tested against FormatPicture, so a change to the picture rules can show up there
 * as well. The plain-number tables pair each value with a precision, because the same double
 * prints differently as a single and as a double.
 */
#include "common/number_format.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/cp437.h"

namespace common {
namespace {

// values may hold fewer or more entries than the picture has fields, or none at all.
struct PictureCase {
  const char* picture;
  std::vector<double> values;
  const char* expected;
};

void ExpectPictures(const std::vector<PictureCase>& cases) {
  for (const PictureCase& c : cases) {
    // std::to_string shows six decimals, so the label of a value such as 0.004999 is rounded by
    // nothing, but a smaller difference between cases would not be visible in it.
    std::string label = std::string("picture \"") + c.picture + "\" value";
    for (double v : c.values) label += " " + std::to_string(v);
    EXPECT_EQ(FormatPicture(c.picture, c.values), c.expected) << label;
  }
}

// Commas and the point use up positions: "##,###,###.##" is 13 wide, which -1,234,567.89 fills
// exactly, while 0 is padded with nine blanks before "0.00".
TEST(FormatPictureTest, SingleFields) {
  ExpectPictures({
      {"######.##", {12.3456}, "    12.35"},
      {"######.##", {-12.3456}, "   -12.35"},
      {"##,###,###.##", {1234567.891}, " 1,234,567.89"},
      {"##,###,###.##", {0}, "         0.00"},
      {"##,###,###.##", {-1234.5}, "    -1,234.50"},
      {"##,###,###.##", {-1234567.891}, "-1,234,567.89"},
      {"##,###,###", {1234567}, " 1,234,567"},
      {"##,###,###", {12345678}, "12,345,678"},
      {"##,###,###", {999}, "       999"},
      {"###,###.##", {1000}, "  1,000.00"},
      {"#####", {12.5}, "   13"},
      {"#####", {0}, "    0"},
      {"#", {7}, "7"},
      {" ##", {3}, "  3"},
      {"######.###", {12.3456}, "    12.346"},
      {"######.###", {1.5}, "     1.500"},
      {"####.##", {1.5}, "   1.50"},
  });
}

// A '%' after a field is ordinary fixed text here, not the overflow mark, which stands in front of
// a number. In "## .x," the blank has already ended the field, so the point after it is copied.
TEST(FormatPictureTest, FixedTextAroundFields) {
  ExpectPictures({
      {"###.##%", {12.5}, " 12.50%"},
      {"   ###.##%", {5}, "     5.00%"},
      {"HOJA: ###", {7}, "HOJA:   7"},
      {"S:##", {3}, "S: 3"},
      {"ALM #  ###.##%", {3, 45.678}, "ALM 3   45.68%"},
      {"TOTAL: ##### INSUMOS", {42}, "TOTAL:    42 INSUMOS"},
      {"### Dias de venta registrados.", {3}, "  3 Dias de venta registrados."},
      {"MU:###%   IVA:###.##", {0, 16}, "MU:  0%   IVA: 16.00"},
      // A ',' or '.' that does not follow a field's '#' is fixed text.
      {"A,B.C ## .x,", {5}, "A,B.C  5 .x,"},
      {"##:", {7}, " 7:"},
      {"SEL: ", {}, "SEL: "},
  });
}

// Each field takes the next value in order. In "##c#" the letter ends one field and the '#' after
// it opens another, so the two need no blank between them.
TEST(FormatPictureTest, MultiFieldLines) {
  ExpectPictures({
      {"#####  #####.##  POS ##  ALM #  PTR #####",
       {3, 45.5, 12, 4, 1234},
       "    3     45.50  POS 12  ALM 4  PTR  1234"},
      {"#####  #####.##  POS ##  SUP #", {-2, -7.125, 1, 9}, "   -2     -7.13  POS  1  SUP 9"},
      {"UH:###.##%   IND:###.##%   SEL: ", {35.5, 8.25}, "UH: 35.50%   IND:  8.25%   SEL: "},
      {"COSTO DE VENTA:  $ ###,###,###.##  ###.#%",
       {1234567.5, 33.333},
       "COSTO DE VENTA:  $   1,234,567.50   33.3%"},
      {"CAN:######.##  PRE:#####.##", {2, 19.9}, "CAN:     2.00  PRE:   19.90"},
      // Fields that touch fixed letters on both sides.
      {"EXISTENCIA venta /costo  :D ##,###,###.##v    ##,###,###.##c#,###,###.##",
       {1500.5, 1000, 500.5},
       "EXISTENCIA venta /costo  :D      1,500.50v         1,000.00c      500.50"},
      {"Indice # # ###.##%", {1, 2, 100}, "Indice 1 2 100.00%"},
  });
}

TEST(FormatPictureTest, FixedTextIsCopiedByteForByte) {
  // The source text is UTF-8 while pictures are code page 437 bytes, one per character, so the
  // accented letters have to be converted first.
  const std::string picture = platform::Cp437FromUtf8(
      "Se encontraron ##### registros dañados. Se grabó un cero para corregir.");
  // The literal is split after \xA4 because the a and d that follow are hex digits and would be
  // read as part of the escape. The assertion stops the test if the conversion is wrong, since the
  // check below would then mean nothing.
  ASSERT_EQ(picture,
            "Se encontraron ##### registros da\xA4"
            "ados. Se grab\xA2 un cero para corregir.");
  EXPECT_EQ(FormatPicture(picture, {17}),
            "Se encontraron    17 registros da\xA4"
            "ados. Se grab\xA2 un cero para corregir.");
  // Bytes above 0x7F and control bytes next to a field stay as they are.
  EXPECT_EQ(FormatPicture("\xCD##\x1B", {5}), "\xCD 5\x1B");
}

// The whole number is kept, with its decimals and commas, rather than cut to the field. Width is
// judged after rounding: 99.995 has two whole digits, but becomes 100.00, six characters for the
// five of "##.##". In "%1234.50%" the second '%' comes from the picture.
TEST(FormatPictureTest, OverflowWritesTheWholeNumberAfterAPercentSign) {
  ExpectPictures({
      {"###.##%", {1234.5}, "%1234.50%"},
      {"HOJA: ###", {1000}, "HOJA: %1000"},
      {"#####", {123456}, "%123456"},
      {"##,###,###", {123456789}, "%123,456,789"},
      {"##,###,###.##", {-12345678.9}, "%-12,345,678.90"},
      {"#", {-1}, "%-1"},
      // Rounding up can make the number one digit too wide.
      {"##.##", {99.995}, "%100.00"},
      {"#####", {99999.5}, "%100000"},
      // The rest of the line moves right by the overflow.
      {"#####  #####.##  POS ##", {123456, 5, 7}, "%123456      5.00  POS  7"},
      {"##,###,###.## ######.###   #####  ###.##                  ##:",
       {1, 1234567.25, 3, 4.5, 12},
       "         1.00 %1234567.250       3    4.50                  12:"},
  });
}

TEST(FormatPictureTest, RoundsHalvesAwayFromZeroOnTheDecimalValue) {
  ExpectPictures({
      // Exact binary halves.
      {"#####", {2.5}, "    3"},
      {"#####", {-2.5}, "   -3"},
      {"#####", {0.5}, "    1"},
      {"####.##", {0.125}, "   0.13"},
      {"####.##", {-0.125}, "  -0.13"},
      // Decimal halves stored a little below the half still round up.
      {"###.##", {12.345}, " 12.35"},
      {"#.##", {2.675}, "2.68"},
      {"#.##", {1.005}, "1.01"},
      {"#.##", {9.005}, "9.01"},
      {"###.##", {-12.345}, "-12.35"},
      // Just below a half rounds down.
      {"###.##", {12.3449}, " 12.34"},
      {"###.##", {99.995}, "100.00"},
      {"###.##", {0.004999}, "  0.00"},
  });
}

// In "#.##" the value 0.5 has room for "0.50", but -0.5 would need five characters, so the zero
// gives way to the sign. "##." asks for a point with no decimals and still prints that point.
TEST(FormatPictureTest, ZeroBeforeThePointOnlyWhenThereIsRoom) {
  ExpectPictures({
      {"##.##", {0.5}, " 0.50"},
      {"#.##", {0.5}, "0.50"},
      {"##.##", {-0.5}, "-0.50"},
      {"#.##", {-0.5}, "-.50"},
      {"#", {0.4}, "0"},
      {"##.", {0.25}, " 0."},
  });
}

// The sign depends on the rounded digits, not on the value: -0.004 with 2 decimals leaves no
// digits, so it prints like 0.
TEST(FormatPictureTest, NegativeThatRoundsToZeroHasNoSign) {
  ExpectPictures({
      {"###.##", {-0.004}, "  0.00"},
      {"#####", {-0.4}, "    0"},
      {"#####", {-0.0}, "    0"},
      {"#.##", {-0.001}, "0.00"},
  });
}

// Fixed text before a field is written even when no value is left for it, which is why "A ## B ##
// C" with one value ends in " B ". When the values run out exactly at the end of a pass, the
// picture does not start again.
TEST(FormatPictureTest, ValueCountDifferentFromFieldCount) {
  ExpectPictures({
      // The text stops before the first field without a value.
      {"A ## B ## C", {1}, "A  1 B "},
      {"HOJA: ###", {}, "HOJA: "},
      // Extra values go through the picture again.
      {"## ", {1, 2}, " 1  2 "},
      {"<#>", {1, 2, 3}, "<1><2><3>"},
  });
  EXPECT_EQ(CountPictureFields("#####  #####.##  POS ##  ALM #  PTR #####"), 5);
  EXPECT_EQ(CountPictureFields("##,###,###.##c#,###,###.##"), 2);
  // The point follows a blank, so it opens no field.
  EXPECT_EQ(CountPictureFields("SEL: ."), 0);
}

TEST(FormatPictureTest, NonFiniteValuesAreMarkedAsNotFitting) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatPicture("[####]", {std::nan("")}), "[%NAN]");
  EXPECT_EQ(FormatPicture("[####]", {inf}), "[%INF]");
  // The brackets show the width: "%-INF" takes five characters in a field of four and pushes the
  // ']' to the right.
  EXPECT_EQ(FormatPicture("[####]", {-inf}), "[%-INF]");
}

TEST(FormatPictureTest, HugeValuesAreWrittenInFull) {
  // Fifteen digits come from the conversion and the other six are filled with zeros, so all 21
  // follow the '%'.
  EXPECT_EQ(FormatPicture("#", {1e20}), "%100000000000000000000");
  // The first digit lies far below the one decimal asked for, so the value counts as zero and not
  // as an error.
  EXPECT_EQ(FormatPicture("#.#", {1e-30}), "0.0");
}

TEST(FormatPictureTest, VectorAndListOverloadsAgree) {
  const std::vector<double> values = {3, 45.5, 12};
  EXPECT_EQ(FormatPicture("#####  #####.##  POS ##", values),
            FormatPicture("#####  #####.##  POS ##", {3, 45.5, 12}));
}

// text is the stored form, without the blank that PlainNumber adds at the end.
struct PlainCase {
  double value;
  NumberPrecision precision;
  const char* text;
};

// The count of a progress figure is what its picture gives, at every width
// and past it.
TEST(FormatCountTest, MatchesThePictureOfAPlainCount) {
  // The widths run from 1 to 7 so that the counts meet fields that are too narrow, exact and too
  // wide: 100000 overflows at 5, fills 6 and is padded at 7. For -1 the sign already makes width 1
  // too narrow.
  for (int width = 1; width <= 7; ++width) {
    std::string picture(static_cast<size_t>(width), '#');
    for (int64_t n : {0, 1, 9, 10, 99, 100, 12345, 99999, 100000, 260510, 1000000, -1, -42}) {
      EXPECT_EQ(FormatCount(n, width), FormatPicture(picture, {static_cast<double>(n)}))
          << n << " in " << picture;
    }
  }
  // The loop would still pass if both functions changed in the same way; these two lines fix the
  // text itself.
  EXPECT_EQ(FormatCount(7, 5), "    7");
  EXPECT_EQ(FormatCount(123456, 5), "%123456");
}

TEST(PlainNumberTest, TextAndScreenForms) {
  const PlainCase cases[] = {
      {5, NumberPrecision::kSingle, " 5"},
      {-5, NumberPrecision::kSingle, "-5"},
      {5, NumberPrecision::kDouble, " 5"},
      {-5, NumberPrecision::kDouble, "-5"},
      {53, NumberPrecision::kSingle, " 53"},
      {0, NumberPrecision::kSingle, " 0"},
      {-0.0, NumberPrecision::kDouble, " 0"},
      {100, NumberPrecision::kSingle, " 100"},
      {2.5, NumberPrecision::kSingle, " 2.5"},
      {-1234.5, NumberPrecision::kDouble, "-1234.5"},
      // No zero before the point.
      {0.5, NumberPrecision::kSingle, " .5"},
      {-0.25, NumberPrecision::kDouble, "-.25"},
      {0.05, NumberPrecision::kSingle, " .05"},
  };
  for (const PlainCase& c : cases) {
    EXPECT_EQ(PlainNumberText(c.value, c.precision), c.text) << c.value;
    // The screen form must differ from the text form by just one blank at the end, for negative
    // numbers too.
    EXPECT_EQ(PlainNumber(c.value, c.precision), std::string(c.text) + " ") << c.value;
  }
}

// 0.1f widened to a double is about 0.100000001490116; seven digits hide the difference, so a
// single has to be passed as kSingle to print as .1. As doubles, 9.005 is settled at 15 digits,
// while 1/3 and 1234567890123456 need all 16.
TEST(PlainNumberTest, SignificantDigitsByPrecision) {
  const PlainCase cases[] = {
      {1.0 / 3, NumberPrecision::kSingle, " .3333333"},
      {1.0 / 3, NumberPrecision::kDouble, " .3333333333333333"},
      {2.0 / 3, NumberPrecision::kSingle, " .6666667"},
      {2.0 / 3, NumberPrecision::kDouble, " .6666666666666666"},
      {1234.56789, NumberPrecision::kSingle, " 1234.568"},
      {1234.56789, NumberPrecision::kDouble, " 1234.56789"},
      {1234567, NumberPrecision::kSingle, " 1234567"},
      {1234567890123456, NumberPrecision::kDouble, " 1234567890123456"},
      // A 4-byte real widened to 8 bytes keeps its short form.
      {static_cast<double>(0.1f), NumberPrecision::kSingle, " .1"},
      {static_cast<double>(12.34f), NumberPrecision::kSingle, " 12.34"},
      // Binary noise past 15 digits does not show.
      {0.1, NumberPrecision::kDouble, " .1"},
      {9.005, NumberPrecision::kDouble, " 9.005"},
      {0.1 + 0.2, NumberPrecision::kDouble, " .3"},
  };
  for (const PlainCase& c : cases) {
    EXPECT_EQ(PlainNumberText(c.value, c.precision), c.text) << c.value;
  }
}

// The limits lie at the precision itself: a single is written in fixed form for exponents -7 to 6,
// a double for -16 to 15. So 1e-7 as a single is still .0000001 and 1e-8 is not, while 1e-8 as a
// double stays fixed. The exponent has at least two digits and grows when needed, as in 1E+100.
TEST(PlainNumberTest, ExponentFormOutsideTheFixedRange) {
  const PlainCase cases[] = {
      {12345678, NumberPrecision::kSingle, " 1.234568E+07"},
      {1e7, NumberPrecision::kSingle, " 1E+07"},
      {9999999.6, NumberPrecision::kSingle, " 1E+07"},
      {9999999, NumberPrecision::kSingle, " 9999999"},
      {-123456789, NumberPrecision::kSingle, "-1.234568E+08"},
      {1e16, NumberPrecision::kDouble, " 1E+16"},
      {12345678, NumberPrecision::kDouble, " 12345678"},
      {1e-7, NumberPrecision::kSingle, " .0000001"},
      {-1e-8, NumberPrecision::kSingle, "-1E-08"},
      {1.5e-8, NumberPrecision::kSingle, " 1.5E-08"},
      {1e-8, NumberPrecision::kDouble, " .00000001"},
      {2.5e-17, NumberPrecision::kDouble, " 2.5E-17"},
      {1e100, NumberPrecision::kDouble, " 1E+100"},
  };
  for (const PlainCase& c : cases) {
    EXPECT_EQ(PlainNumberText(c.value, c.precision), c.text) << c.value;
  }
}

// The sign position is kept, with a blank before INF and NAN, and precision plays no part.
TEST(PlainNumberTest, NonFiniteValues) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(PlainNumberText(inf, NumberPrecision::kDouble), " INF");
  EXPECT_EQ(PlainNumberText(-inf, NumberPrecision::kSingle), "-INF");
  EXPECT_EQ(PlainNumberText(std::nan(""), NumberPrecision::kSingle), " NAN");
}

}  // namespace
}  // namespace common
