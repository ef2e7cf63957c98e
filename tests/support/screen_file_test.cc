/*
 * Checks both parsers on texts built by ScreenText, a valid screen whose first cell alone has its
 * own colours. One test reads cells back through the queries, one breaks a valid text in a single
 * place at a time and expects a refusal with a reason, and one joins screens into a log.
 */
#include "tests/support/screen_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_support {
namespace {

// A screen in the file format: row 1 holds title (padded), the rest blank;
// every cell 7 on 1 but row 1 column 1 in colour 30 on 4.
std::string ScreenText(const std::string& title, const std::string& cursor = "cursor 2 5") {
  // The pad is a fixed 80 - 8 because title.size() counts bytes: "═ año ═╗" is 8 characters but 15
  // bytes.
  std::string text = title + std::string(80 - 8, ' ') + "\n";  // title: 8 characters
  for (int r = 2; r <= 25; ++r) text += std::string(80, ' ') + "\n";
  text += "--\n";
  text += "u" + std::string(79, '7') + "\n";
  for (int r = 2; r <= 25; ++r) text += std::string(80, '7') + "\n";
  text += "--\n";
  text += "4" + std::string(79, '1') + "\n";
  for (int r = 2; r <= 25; ++r) text += std::string(80, '1') + "\n";
  return text + cursor + "\n";
}

TEST(ScreenFileTest, ParsesAScreen) {
  Screen screen;
  std::string error;
  ASSERT_TRUE(ParseScreen(ScreenText("═ año ═╗"), &screen, &error)) << error;
  ASSERT_EQ(screen.text.size(), 25u);
  EXPECT_EQ(screen.At(1, 1, 8), "═ año ═╗");
  EXPECT_EQ(screen.At(1, 3, 3), "año");
  EXPECT_EQ(screen.At(1, 79, 5), "  ");  // cut at column 80
  EXPECT_EQ(screen.Foreground(1, 1), 30);
  EXPECT_EQ(screen.Foreground(1, 2), 7);
  EXPECT_EQ(screen.Background(1, 1), 4);
  EXPECT_EQ(screen.Background(25, 80), 1);
  EXPECT_EQ(screen.cursor_row, 2);
  EXPECT_EQ(screen.cursor_col, 5);
  EXPECT_EQ(screen.FindRow("año"), 1);
  EXPECT_FALSE(screen.Contains("nada"));
  EXPECT_EQ(screen.Dump().substr(0, screen.Dump().find('\n')), "═ año ═╗");
}

TEST(ScreenFileTest, RefusesFaultsOfFormat) {
  std::string good = ScreenText("ABCDEFGH");
  std::string short_row = good;
  short_row.erase(0, 1);
  std::string bad_colour = good;
  // The byte after the first separator is row 1, column 1 of the foregrounds, and "w" is the first
  // letter past their last, "v".
  bad_colour[good.find("--\n") + 3] = 'w';
  std::string bad_background = good;
  // rfind lands on the second separator, before the backgrounds, whose digits end at "f".
  bad_background[good.rfind("--\n") + 3] = 'g';
  std::string no_separator = good;
  // Two characters for two, so the line count stays right and the separator check itself must
  // refuse.
  no_separator.replace(good.find("--\n"), 2, "==");
  for (const std::string& text :
       {short_row, bad_colour, bad_background, no_separator, ScreenText("ABCDEFGH", "cursor 26 1"),
        ScreenText("ABCDEFGH", "cursor 1"), ScreenText("ABCDEFGH", "cursor 1 1 "),
        good + "extra\n"}) {
    Screen screen;
    std::string error;
    EXPECT_FALSE(ParseScreen(text, &screen, &error)) << text.substr(text.rfind("cursor"));
    EXPECT_FALSE(error.empty());
  }
}

TEST(ScreenFileTest, ParsesALog) {
  std::string log = "== wait 1\n" + ScreenText("FIRST   ") + "== wait 2\n" +
                    ScreenText("SECOND  ") + "== end\n" + ScreenText("LAST    ");
  std::vector<Screen> screens;
  std::string error;
  ASSERT_TRUE(ParseScreenLog(log, &screens, &error)) << error;
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(screens[0].header, "== wait 1");
  EXPECT_EQ(screens[0].wait, 1);
  EXPECT_EQ(screens[1].wait, 2);
  EXPECT_EQ(screens[1].At(1, 1, 6), "SECOND");
  EXPECT_TRUE(screens[2].is_end());
  EXPECT_EQ(screens[2].wait, 0);
  EXPECT_EQ(screens[2].At(1, 1, 4), "LAST");

  // An empty log succeeds and must also clear the three screens left from above.
  EXPECT_TRUE(ParseScreenLog("", &screens, &error));
  EXPECT_TRUE(screens.empty());
  EXPECT_FALSE(ParseScreenLog("== pause 1\n" + ScreenText("FIRST   "), &screens, &error));
  EXPECT_FALSE(
      ParseScreenLog("== wait 1\n" + ScreenText("FIRST   ") + "== end\n", &screens, &error));
}

}  // namespace
}  // namespace test_support
