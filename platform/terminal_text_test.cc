#include "platform/terminal_text.h"

#include <set>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/cp437.h"

namespace platform {
namespace {

TEST(StandInTest, EveryByteHasAPrintableStandIn) {
  // The counter is an int because a uint8_t wraps from 255 to 0 and would never end the loop.
  for (int b = 0; b < 256; ++b) {
    char c = Cp437StandIn(static_cast<uint8_t>(b));
    EXPECT_TRUE(c >= 32 && c <= 126) << b;
    if (b >= 32 && b <= 126) {
      EXPECT_EQ(c, b);
    }
  }
  // The frames, the shading and the Spanish letters of the screens.
  EXPECT_EQ(Cp437StandIn(Cp437FromUtf8("═")[0]), '=');
  EXPECT_EQ(Cp437StandIn(Cp437FromUtf8("─")[0]), '-');
  EXPECT_EQ(Cp437StandIn(Cp437FromUtf8("│")[0]), '|');
  EXPECT_EQ(Cp437StandIn(Cp437FromUtf8("║")[0]), '|');
  for (const char* corner : {"┌", "┐", "└", "┘", "╔", "╗", "╚", "╝", "├", "┤", "┼", "╬"}) {
    EXPECT_EQ(Cp437StandIn(Cp437FromUtf8(corner)[0]), '+') << corner;
  }
  EXPECT_EQ(Cp437StandIn(Cp437FromUtf8("░")[0]), ':');
  EXPECT_EQ(Cp437StandIn(Cp437FromUtf8("█")[0]), '#');
  std::string accented = Cp437FromUtf8("áéíóúñÑüÉ¿¡");
  std::string plain;
  for (char c : accented) plain += Cp437StandIn(static_cast<uint8_t>(c));
  EXPECT_EQ(plain, "aeiounNuE?!");
}

// Which character type the terminal gets, for locales that the host has
// or lacks.
TEST(ChooseCharactersTest, KeepsAUtf8LocaleElseTakesOneElseStandsIn) {
  struct Case {
    std::string locale;               // what "" gives
    std::set<std::string> installed;  // the named ones that can be set
    bool utf8;
    std::string ctype;
  } cases[] = {
      {"en_US.UTF-8", {"C.UTF-8"}, true, ""},
      {"C", {"C.UTF-8", "en_US.UTF-8"}, true, "C.UTF-8"},
      {"es_MX.ISO-8859-1", {"en_US.UTF-8"}, true, "en_US.UTF-8"},
      {"C", {}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    std::string in_force;
    auto set_ctype = [&](const char* name) {
      std::string wanted = *name == '\0' ? c.locale : name;
      // A refused name leaves in_force alone, as setlocale does; the empty name is accepted in
      // every case.
      if (*name != '\0' && !c.installed.count(wanted)) return false;
      in_force = wanted;
      return true;
    };
    auto utf8 = [&] { return in_force.find("UTF-8") != std::string::npos; };
    CharacterChoice choice = ChooseCharacters(set_ctype, utf8);
    EXPECT_EQ(choice.utf8, c.utf8);
    EXPECT_EQ(choice.ctype, c.ctype);
    // An empty ctype means the locale's own type must be in force at the end, even after other
    // names were refused: the last case ends in "C".
    EXPECT_EQ(in_force, c.ctype.empty() ? c.locale : c.ctype);
  }
}

TerminalLook FakeLook(int colours) {
  TerminalLook look;
  look.colours = colours;
  // The number in the tag is the terminal colour, so a PC colour passed on unconverted would show
  // up as the wrong digit.
  look.foreground = [](int n) { return "<f" + std::to_string(n) + ">"; };
  look.background = [](int n) { return "<b" + std::to_string(n) + ">"; };
  look.normal = "<n>";
  look.bold = "<B>";
  look.blink = "<K>";
  look.reverse = "<R>";
  return look;
}

// The copy of the last screen: 25 rows, each in its colours, cut to the
// window, each ending in the normal look and a line end.
TEST(ScreenCopyTest, WritesEveryRowInItsColours) {
  TextScreen screen;
  // 30 is 14 + 16: yellow with the blink bit.
  screen.SetColour(30, 4);  // blinking yellow on red
  screen.Locate(1, 1);
  screen.Write(Cp437FromUtf8("Año"));
  screen.SetColour(7, 0);
  screen.Write("!");

  std::string copy = ScreenCopy(screen, 6, {}, FakeLook(16));
  std::vector<std::string> rows;
  for (size_t start = 0; start < copy.size();) {
    size_t end = copy.find('\n', start);
    rows.push_back(copy.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(rows.size(), 25u);
  // Yellow (PC 14) is terminal colour 11, red (PC 4) terminal colour 1.
  EXPECT_EQ(rows[0], "<n><K><f11><b1>Año<n><f7><b0>!  <n>");
  // A row never written still gets its colours, once for the six equal blanks, since codes come
  // only where the look changes.
  EXPECT_EQ(rows[24], "<n><f7><b0>      <n>");

  // Eight colours cannot show terminal colour 11, so it becomes bold plus 11 - 8 = 3. Width 3 cuts
  // the row just before the "!".
  std::string eight = ScreenCopy(screen, 3, {false, ""}, FakeLook(8));
  EXPECT_EQ(eight.substr(0, eight.find('\n')), "<n><K><B><f3><b1>Ano<n>");
  // With no colours at all, no <f> or <b> tag may appear; bold, blink and reverse carry the look.
  std::string none = ScreenCopy(screen, 3, {}, FakeLook(0));
  EXPECT_EQ(none.substr(0, none.find('\n')), "<n><K><B><R>Año<n>");
}

TEST(TooSmallNoticeTest, SaysBothSizesWithinTheWindow) {
  for (int cols : {60, 20, 7}) {
    std::vector<std::string> lines = TooSmallNotice(cols, 20);
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(static_cast<int>(line.size()), cols) << line;
      joined += line + " ";
    }
    // At 7 columns only the line width is checked. At 20, "The window is 20 x 20;" has 22
    // characters and must be broken, which the joining spaces undo.
    if (cols >= 20) {
      EXPECT_NE(joined.find("The window is " + std::to_string(cols) + " x 20;"), std::string::npos)
          << joined;
      EXPECT_NE(joined.find("80 x 25"), std::string::npos) << joined;
    }
  }
}

}  // namespace
}  // namespace platform
