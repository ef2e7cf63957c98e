/*
 * Checks the mapping between code page 437 bytes and Unicode in both directions: all 256 bytes by
 * way of UTF-8, then chosen glyphs against fixed byte values, and last the characters that the
 * page lacks.
 */
#include "platform/cp437.h"

#include <string>

#include "gtest/gtest.h"

namespace platform {
namespace {

TEST(Cp437Test, EveryByteRoundTripsThroughUtf8ExceptZeroWhichShowsBlank) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int b = 0; b < 256; ++b) {
    std::string byte(1, static_cast<char>(b));
    std::string utf8 = Cp437ToUtf8(byte);
    std::string back = Cp437FromUtf8(utf8);
    if (b == 0) {
      // The blank reads back as 0x20, so byte 0 cannot make the round trip.
      EXPECT_EQ(utf8, " ");
    } else {
      EXPECT_EQ(back, byte) << "byte " << b << " shown as " << utf8;
    }
  }
}

TEST(Cp437Test, ScreenGlyphsOfControlBytesAndTheLastByte) {
  EXPECT_EQ(Cp437ToUnicode(0x01), U'\u263A');
  EXPECT_EQ(Cp437ToUnicode(0x1F), U'\u25BC');
  EXPECT_EQ(Cp437ToUnicode(0x7F), U'\u2302');
  EXPECT_EQ(Cp437ToUnicode(0xFF), U'\u00A0');
  // ASCII control characters map to themselves on the way in.
  EXPECT_EQ(UnicodeToCp437(U'\n'), 0x0A);
  EXPECT_EQ(UnicodeToCp437(U'\u263A'), 0x01);
  EXPECT_FALSE(UnicodeToCp437(U'\u20AC').has_value());
}

TEST(Cp437Test, BoxShadeAndSpanishCharactersMapToTheirBytes) {
  struct Case {
    const char* utf8;
    uint8_t byte;
  };
  const Case cases[] = {
      {"┌", 0xDA}, {"─", 0xC4}, {"┐", 0xBF}, {"│", 0xB3}, {"└", 0xC0}, {"┘", 0xD9}, {"├", 0xC3},
      {"┤", 0xB4}, {"█", 0xDB}, {"▀", 0xDF}, {"▄", 0xDC}, {"░", 0xB0}, {"▒", 0xB1}, {"▓", 0xB2},
      {"═", 0xCD}, {"á", 0xA0}, {"é", 0x82}, {"í", 0xA1}, {"ó", 0xA2}, {"ú", 0xA3}, {"ñ", 0xA4},
      {"Ñ", 0xA5}, {"ü", 0x81}, {"¿", 0xA8}, {"¡", 0xAD},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437FromUtf8(c.utf8), std::string(1, static_cast<char>(c.byte))) << c.utf8;
    EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
  }
}

TEST(Cp437Test, TextOutsideThePageBecomesQuestionMarks) {
  EXPECT_EQ(Cp437FromUtf8("A€B"), "A?B");
  // The result counts characters, not UTF-8 bytes: the two bytes of ñ become the single byte 0xA4.
  EXPECT_EQ(Cp437FromUtf8("Año"), "A\xA4o");
}

}  // namespace
}  // namespace platform
