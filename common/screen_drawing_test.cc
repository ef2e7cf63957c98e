/*
 * Draws on a test screen through the library and then reads back characters, colours, cursor and
 * state. The frame and preset tests run from tables, while the others set the state fields a
 * routine reads, call it and check what it drew or left behind. Each test or table case builds its
 * own LibraryFixture, so no case sees the screen or the position left by another. Expected text is
 * written in UTF-8, but the saved-screen test looks at the stored bytes themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/library_test_fixture.h"

namespace common {
namespace {

// A cell is compared by its character and both colours, since a full block in blue on blue and a
// blank on blue look alike.
struct CellCheck {
  int row;
  int col;
  const char* glyph;  // UTF-8, one character
  int fg;
  int bg;
};

struct FrameCase {
  const char* name;
  std::function<void(Library&)> draw;
  std::vector<CellCheck> cells;
  int end_fg;
  int end_bg;
};

// The cells are mostly corners, joints of the separator, ends of the filled band and blanks next
// to them, so that a shift by one row or column shows. The frames 79 wide have a band from column
// 3 to 77, which leaves columns 2 and 78 as they were, at 7 on 0.
std::vector<FrameCase> FrameCases() {
  return {
      {"DrawFrame80",
       [](Library& l) { l.DrawFrame80(); },
       {{1, 1, "┌", 14, 0},
        {1, 2, "─", 14, 0},
        {1, 79, "─", 14, 0},
        {1, 80, "┐", 14, 0},
        {2, 1, "│", 14, 0},
        {21, 80, "│", 14, 0},
        {22, 1, "└", 14, 0},
        {22, 80, "┘", 14, 0},
        {4, 1, "├", 14, 0},
        {4, 40, "─", 14, 0},
        {4, 80, "┤", 14, 0},
        {2, 2, "█", 1, 1},
        {3, 79, "█", 1, 1},
        {5, 2, " ", 7, 0},
        {23, 1, " ", 7, 0}},
       15,
       1},
      {"DrawFrame79Tall",
       [](Library& l) { l.DrawFrame79Tall(); },
       {{1, 1, "┌", 14, 0},
        {1, 78, "─", 14, 0},
        {1, 79, "┐", 14, 0},
        {1, 80, " ", 7, 0},
        {20, 79, "│", 14, 0},
        {21, 1, "└", 14, 0},
        {21, 79, "┘", 14, 0},
        {5, 1, "├", 14, 0},
        {5, 79, "┤", 14, 0},
        {4, 3, "█", 1, 1},
        {4, 77, "█", 1, 1},
        {2, 2, " ", 7, 0},
        {2, 78, " ", 7, 0}},
       15,
       1},
      {"DrawFrame79",
       [](Library& l) { l.DrawFrame79(); },
       {{1, 79, "┐", 14, 0},
        {4, 1, "├", 14, 0},
        {4, 79, "┤", 14, 0},
        {3, 3, "█", 1, 1},
        {3, 77, "█", 1, 1},
        {5, 1, "│", 14, 0},
        {21, 79, "┘", 14, 0}},
       7,
       0},
      {"DrawFrame80Plain",
       [](Library& l) { l.DrawFrame80Plain(); },
       {{1, 1, "┌", 14, 0}, {4, 1, "│", 14, 0}, {2, 2, " ", 7, 0}, {22, 80, "┘", 14, 0}},
       15,
       0},
      {"DrawHeaderBox",
       [](Library& l) { l.DrawHeaderBox(); },
       {{1, 1, "┌", 14, 0},
        {4, 1, "├", 14, 0},
        {4, 80, "┤", 14, 0},
        {5, 80, "│", 14, 0},
        {6, 1, "└", 14, 0},
        {6, 80, "┘", 14, 0},
        {2, 2, "█", 1, 1},
        {5, 2, "░", 15, 1},
        {5, 79, "░", 15, 1},
        {7, 1, " ", 7, 0}},
       15,
       1},
      {"DrawBlockFrame",
       [](Library& l) { l.DrawBlockFrame(); },
       {{1, 1, "█", 1, 1},
        {1, 2, "▀", 1, 1},
        {1, 80, "█", 1, 1},
        {21, 80, "█", 1, 1},
        {22, 1, "▀", 1, 1},
        {22, 80, "▀", 1, 1},
        {2, 2, " ", 7, 0}},
       1,
       1},
      {"FillScreenBlue",
       [](Library& l) { l.FillScreenBlue(); },
       {{1, 1, "█", 1, 1}, {23, 80, "█", 1, 1}, {24, 1, " ", 7, 0}},
       7,
       0},
  };
}

TEST(FramesTest, DrawTheirCharactersInTheirColours) {
  for (const FrameCase& c : FrameCases()) {
    SCOPED_TRACE(c.name);
    // The screen starts blank at 7 on 0, which the tables expect in cells no routine touched.
    LibraryFixture f;
    c.draw(f.lib);
    for (const CellCheck& check : c.cells) {
      SCOPED_TRACE(testing::Message() << "row " << check.row << " col " << check.col);
      EXPECT_EQ(f.Text(check.row, check.col, 1), check.glyph);
      EXPECT_EQ(f.At(check.row, check.col).fg, check.fg);
      EXPECT_EQ(f.At(check.row, check.col).bg, check.bg);
    }
    EXPECT_EQ(f.screen().fg(), c.end_fg);
    EXPECT_EQ(f.screen().bg(), c.end_bg);
    // Frames place through PositionCursor, so the variables change.
    EXPECT_NE(f.lib.state.ScreenRow, 0);
    EXPECT_NE(f.lib.state.ScreenCol, 0);
  }
}

// The row comes from ScreenRow and the column is fixed at 2; 77 characters end at column 78, so 1
// and 79 stay blank.
TEST(FramesTest, RuleLineAtScreenRowInCurrentColour) {
  LibraryFixture f;
  f.lib.ColourRedOnBlue();
  f.lib.state.ScreenRow = 12;
  f.lib.DrawRuleLine();
  EXPECT_EQ(f.Text(12, 1, 1), " ");
  std::string rule;
  for (int i = 0; i < 77; ++i) rule += "▄";
  EXPECT_EQ(f.Text(12, 2, 77), rule);
  EXPECT_EQ(f.Text(12, 79, 1), " ");
  EXPECT_EQ(f.At(12, 2).fg, 4);
  EXPECT_EQ(f.At(12, 2).bg, 1);
  EXPECT_EQ(f.lib.state.ScreenCol, 2);
}

TEST(ColourPresetsTest, SetBothColours) {
  struct Preset {
    void (Library::*set)();
    int fg, bg;
    int alt_fg, alt_bg;
  };
  const Preset presets[] = {
      {&Library::ColourWhiteOnRed, 15, 4, 14, 4},
      {&Library::ColourWhiteOnBlue, 15, 1, 14, 1},
      {&Library::ColourYellowOnBlack, 14, 0, 14, 0},
      {&Library::ColourBlackOnGrey, 0, 7, 0, 7},
      {&Library::ColourNormal, 7, 0, 7, 0},
      {&Library::ColourBlueOnRed, 1, 4, 1, 4},
      {&Library::ColourBlueOnBlue, 1, 1, 1, 1},
      {&Library::ColourWhiteOnGrey, 15, 7, 1, 7},
      {&Library::ColourBlinkYellowOnRed, 30, 4, 30, 4},
      {&Library::ColourBlinkYellowOnBlue, 30, 1, 30, 1},
      {&Library::ColourBlinkYellowOnBlack, 30, 0, 30, 0},
      {&Library::ColourRedOnBlue, 4, 1, 4, 1},
      {&Library::ColourRedOnGrey, 4, 7, 4, 7},
      {&Library::ColourRedOnRed, 4, 4, 4, 4},
  };
  for (Edition edition : {Edition::kA, Edition::kAAlternativeColours, Edition::kC}) {
    // kC shares the alternative colours with the edition named after them; only the three presets
    // with white text differ between the two sets of columns.
    bool alt = edition != Edition::kA;
    for (const Preset& p : presets) {
      LibraryFixture f(edition);
      (f.lib.*p.set)();
      EXPECT_EQ(f.screen().fg(), alt ? p.alt_fg : p.fg);
      EXPECT_EQ(f.screen().bg(), alt ? p.alt_bg : p.bg);
    }
  }
}

TEST(ColourPresetsTest, ForegroundRoutinesKeepTheBackground) {
  LibraryFixture f;
  // The background 7 set here must survive every foreground call below; the test ends with 7 on 7,
  // where text could not be seen.
  f.lib.ColourRedOnGrey();
  f.lib.SetForeground01();
  EXPECT_EQ(f.screen().fg(), 1);
  f.lib.SetForeground31();
  EXPECT_EQ(f.screen().fg(), 31);
  f.lib.SetBrightText();
  EXPECT_EQ(f.screen().fg(), 15);
  f.lib.SetNormalText();
  EXPECT_EQ(f.screen().fg(), 7);
  EXPECT_EQ(f.screen().bg(), 7);
}

TEST(ColourPresetsTest, SchemeColours) {
  LibraryFixture f;
  // Six pairs of two digits for the foreground and two for the background: 14 on 1, 15 on 4, 0 on
  // 7, 1 on 2, 3 on 4 and 11 on 12. The last pair ends with the string.
  f.lib.state.ColourScheme = "140115040007010203041112";
  f.lib.ApplySchemeColour1();
  EXPECT_EQ(f.screen().fg(), 14);
  EXPECT_EQ(f.screen().bg(), 1);
  f.lib.ApplySchemeColour2();
  EXPECT_EQ(f.screen().fg(), 15);
  EXPECT_EQ(f.screen().bg(), 4);
  f.lib.ApplySchemeColour6();
  EXPECT_EQ(f.screen().fg(), 11);
  EXPECT_EQ(f.screen().bg(), 12);
  f.lib.ApplySchemeBackground();
  EXPECT_EQ(f.screen().fg(), 1);
  EXPECT_EQ(f.screen().bg(), 1);
  // An empty scheme gives black on black.
  f.lib.state.ColourScheme.clear();
  f.lib.ApplySchemeColour3();
  EXPECT_EQ(f.screen().fg(), 0);
  EXPECT_EQ(f.screen().bg(), 0);
}

TEST(CentringTest, StartColumnAndResetPosition) {
  struct Case {
    std::string text;
    int width;
    int column;
  };
  // The empty text leaves 79 free, half of it rounded down is 39, so it starts at 40. The 100
  // characters leave -21, which would put the start left of the screen.
  const Case cases[] = {
      {std::string(15, 'T'), 79, 33}, {"", 79, 40},
      {std::string(35, ' '), 79, 23}, {std::string(16, 'T'), 79, 32},
      {std::string(100, 'T'), 79, 1},  // clamped
  };
  for (const Case& c : cases) {
    LibraryFixture f;
    f.lib.state.ScreenRow = 9;
    f.lib.state.ScreenCol = 9;
    f.lib.state.CenterText = c.text;
    f.lib.state.CenterWidth = c.width;
    f.lib.ComputeCenterColumn();
    EXPECT_EQ(f.lib.state.CenterColumn, c.column) << c.text.size();
    EXPECT_EQ(f.lib.state.ScreenRow, 1);
    EXPECT_EQ(f.lib.state.ScreenCol, 1);
  }
}

TEST(ShadeAreaTest, FillsRowsInCurrentColour) {
  LibraryFixture f;
  f.lib.ColourRedOnGrey();
  f.lib.state.ShadeTop = 5;
  f.lib.state.ShadeBottom = 7;
  f.lib.state.ShadeLeft = 2;
  // Columns 2 to 2 + 78 - 1 = 79 are filled, so the checks below find columns 1 and 80 and the
  // rows 4 and 8 still blank.
  f.lib.state.ShadeWidth = 78;
  f.lib.ShadeArea();
  for (int row = 5; row <= 7; ++row) {
    EXPECT_EQ(f.Text(row, 1, 1), " ");
    EXPECT_EQ(f.Text(row, 2, 1), "░");
    EXPECT_EQ(f.Text(row, 79, 1), "░");
    EXPECT_EQ(f.Text(row, 80, 1), " ");
    EXPECT_EQ(f.At(row, 40).fg, 4);
    EXPECT_EQ(f.At(row, 40).bg, 7);
  }
  EXPECT_EQ(f.Text(4, 2, 1), " ");
  EXPECT_EQ(f.Text(8, 2, 1), " ");
}

TEST(ShadeAreaTest, TopBelowBottomDrawsNothing) {
  LibraryFixture f;
  f.lib.state.ShadeTop = 10;
  f.lib.state.ShadeBottom = 9;
  f.lib.state.ShadeLeft = 2;
  f.lib.state.ShadeWidth = 78;
  f.lib.ShadeArea();
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(f.Text(row), Blanks(80));
}

class HeaderTest : public testing::Test {
 protected:
  // The frame comes first: the header writes over the filled band in rows 2 and 3, and drawing the
  // frame later would cover it.
  void Draw(LibraryFixture& f, const std::string& year) {
    f.lib.state.HeaderDay = "07";
    f.lib.state.HeaderMonth = "Mar";
    f.lib.state.HeaderYear = year;
    f.lib.state.ScreenTitle = "INTERFASE VELOR";
    f.lib.state.ScreenSubtitle = "Ventas-->Costos";
    f.lib.state.CompanyName = "DEMO";
    f.lib.DrawFrame80();
    f.lib.DrawScreenHeader();
  }
};

TEST_F(HeaderTest, ExpandsTheYearOnce) {
  // The change of century lies between 79 and 80: two digits below 80 get 20 in front, the others
  // 19.
  const std::pair<const char*, const char*> years[] = {
      {"26", "2026"}, {"79", "2079"}, {"00", "2000"},
      {"80", "1980"}, {"93", "1993"}, {"99", "1999"},
  };
  for (auto [two, four] : years) {
    LibraryFixture f;
    Draw(f, two);
    EXPECT_EQ(f.lib.state.HeaderYear, four);
    EXPECT_EQ(f.Text(2, 3, 11), std::string("07-Mar-") + four);
    // A second draw keeps the four digits.
    f.lib.DrawScreenHeader();
    EXPECT_EQ(f.lib.state.HeaderYear, four);
  }
}

TEST_F(HeaderTest, PlacesDateTitleSubtitleAndCompany) {
  LibraryFixture f;
  Draw(f, "26");
  EXPECT_EQ(f.Text(2, 3, 11), "07-Mar-2026");
  EXPECT_EQ(f.At(2, 3).fg, 15);
  EXPECT_EQ(f.At(2, 3).bg, 1);
  EXPECT_EQ(f.Text(2, 33, 15), "INTERFASE VELOR");
  // The 15 characters of the title start at (79 - 15) / 2 + 1 = 33, so column 32 still shows the
  // band.
  EXPECT_EQ(f.Text(2, 32, 1), "█");
  EXPECT_EQ(f.Text(3, 3, 15), "Ventas-->Costos");
  // "DEMO": (79 - 4) / 2 = 37, plus 1.
  EXPECT_EQ(f.Text(3, 38, 4), "DEMO");
  EXPECT_EQ(f.At(3, 38).fg, 15);
  EXPECT_EQ(f.At(3, 38).bg, 1);
  // Ends in the normal colour; in edition A the last centring leaves the
  // position at 1, 1.
  EXPECT_EQ(f.screen().fg(), 7);
  EXPECT_EQ(f.screen().bg(), 0);
  EXPECT_EQ(f.lib.state.ScreenRow, 1);
  EXPECT_EQ(f.lib.state.ScreenCol, 1);
}

TEST_F(HeaderTest, BlankCompanyNameCentredOnItsFullLength) {
  LibraryFixture f;
  // All 35 blanks count, so the name starts at (79 - 35) / 2 + 1 = 23 and blanks out the band up
  // to column 57; the blocks at 22 and 58 stay.
  f.lib.state.CompanyName = std::string(35, ' ');
  f.lib.state.HeaderYear = "26";
  f.lib.DrawFrame80();
  f.lib.DrawScreenHeader();
  EXPECT_EQ(f.lib.state.CenterColumn, 23);
  EXPECT_EQ(f.Text(3, 22, 1), "█");
  EXPECT_EQ(f.Text(3, 23, 35), Blanks(35));
  EXPECT_EQ(f.At(3, 23).bg, 1);
  EXPECT_EQ(f.Text(3, 58, 1), "█");
}

TEST(BoxesTest, RaisedAndSunkenEdges) {
  for (bool raised : {true, false}) {
    LibraryFixture f;
    f.lib.state.BoxTop = 10;
    f.lib.state.BoxLeft = 28;
    f.lib.state.BoxHeight = 2;
    f.lib.state.BoxWidth = 17;
    if (raised) {
      f.lib.DrawRaisedBox();
    } else {
      f.lib.DrawSunkenBox();
    }
    // A raised box has its top and left edges in 15 and the others in 0, a sunken box the reverse.
    // The corners at top right and bottom left go with the top and left edges.
    int light = raised ? 15 : 0;
    int dark = raised ? 0 : 15;
    EXPECT_EQ(f.Text(10, 28, 19), "┌─────────────────┐");
    EXPECT_EQ(f.Text(11, 28, 19), "│                 │");
    EXPECT_EQ(f.Text(12, 28, 19), "│                 │");
    EXPECT_EQ(f.Text(13, 28, 19), "└─────────────────┘");
    EXPECT_EQ(f.At(10, 30).fg, light);
    EXPECT_EQ(f.At(11, 28).fg, light);
    EXPECT_EQ(f.At(11, 46).fg, dark);
    EXPECT_EQ(f.At(13, 30).fg, dark);
    EXPECT_EQ(f.At(13, 46).fg, dark);
    EXPECT_EQ(f.At(13, 28).fg, light);
    EXPECT_EQ(f.At(10, 46).fg, light);
    EXPECT_EQ(f.At(11, 30).fg, 15);
    for (int col = 28; col <= 46; ++col) EXPECT_EQ(f.At(12, col).bg, 7);
    EXPECT_EQ(f.Text(14, 28, 1), " ");
  }
}

TEST(BoxesTest, FlatBoxKeepsItsBottomEdgeColour) {
  LibraryFixture f;
  f.lib.state.BoxTop = 5;
  f.lib.state.BoxLeft = 10;
  // With no inside rows the bottom edge falls on row 5 + 0 + 1 = 6, and the loop that draws the
  // sides makes no pass.
  f.lib.state.BoxHeight = 0;
  f.lib.state.BoxWidth = 4;
  f.lib.DrawSunkenBox();
  EXPECT_EQ(f.Text(6, 10, 6), "└────┘");
  EXPECT_EQ(f.At(5, 11).fg, 0);
  EXPECT_EQ(f.At(6, 11).fg, 15);
}

TEST(SaveScreenTest, RestoresCellsButNotCursorOrColour) {
  LibraryFixture f;
  f.lib.DrawFrame80();
  f.lib.ColourBlinkYellowOnRed();
  f.lib.Locate(23, 2);
  f.lib.Print("Hola");
  std::string buffer;
  f.lib.SaveScreen(buffer);
  // 25 rows of 80 cells, two bytes each: the character, then its colours.
  ASSERT_EQ(buffer.size(), 4000u);
  EXPECT_EQ(buffer[0], '\xDA');
  EXPECT_EQ(static_cast<uint8_t>(buffer[1]), 0x0E);  // yellow on black
  // Row 23, column 2, counted from 0 in rows of 80: cell 1761, byte 3522.
  size_t cell = (22 * 80 + 1) * 2;
  EXPECT_EQ(buffer[cell], 'H');
  // Foreground 30 is stored as 14 with the blink bit: 0x80 + 0x40 + 0x0E = 0xCE.
  EXPECT_EQ(static_cast<uint8_t>(buffer[cell + 1]), 0x80 | 0x40 | 0x0E);  // blinking 14 on 4

  std::vector<platform::Cell> before;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) before.push_back(f.At(r, c));
  // Wiping the screen and then choosing another colour and position lets the restore prove both
  // halves: the cells come back, while cursor and colour stay as set just before it.
  f.lib.ColourNormal();
  f.lib.ClearScreen();
  f.lib.ColourRedOnGrey();
  f.lib.Locate(5, 6);
  f.lib.RestoreScreen(buffer);
  size_t i = 0;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) EXPECT_EQ(f.At(r, c), before[i++]) << r << "," << c;
  EXPECT_EQ(f.screen().row(), 5);
  EXPECT_EQ(f.screen().col(), 6);
  EXPECT_EQ(f.screen().fg(), 4);
  EXPECT_EQ(f.screen().bg(), 7);
}

TEST(CursorTest, PositionCursorAndClearScreen) {
  LibraryFixture f;
  // Hidden first, so that the check below can only pass if PositionCursor shows it.
  f.screen().SetCursorVisible(false);
  f.lib.state.ScreenRow = 12;
  f.lib.state.ScreenCol = 40;
  f.lib.PositionCursor();
  EXPECT_EQ(f.screen().row(), 12);
  EXPECT_EQ(f.screen().col(), 40);
  EXPECT_TRUE(f.screen().cursor_visible());
  f.lib.Print("x");
  // Clearing fills the screen with the current background, so the last cell must be 1.
  f.lib.ColourBlueOnBlue();
  f.lib.ClearScreen();
  EXPECT_EQ(f.screen().row(), 1);
  EXPECT_EQ(f.screen().col(), 1);
  EXPECT_EQ(f.At(12, 40).ch, ' ');
  EXPECT_EQ(f.At(25, 80).bg, 1);
  // Locate is for the program's own text and leaves ScreenRow alone.
  f.lib.Locate(3, 4);
  EXPECT_EQ(f.lib.state.ScreenRow, 12);
}

}  // namespace
}  // namespace common
