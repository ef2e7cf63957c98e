/*
 * Puts numbered lines in a fake file, sets its name and the start line in `state`, and checks the
 * page drawn on the screen or sent to the printer. As each line carries its own number, a start or
 * a limit that is off by one shows up in the text.
 */
#include <gtest/gtest.h>

#include "common/library_test_fixture.h"

namespace common {
namespace {

// Lines "L001 text of line 1", ... ; every fifth starts with "N".
std::string NumberedLines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    char line[64];
    snprintf(line, sizeof line, "%c%03d line %d\r\n", i % 5 == 0 ? 'N' : 'L', i, i);
    text += line;
  }
  return text;
}

TEST(ShowTextFilePageTest, ShortFileStopsAtTheEnd) {
  LibraryFixture f;
  f.fake.files->Contents("AYUDA.TXT") = NumberedLines(5);
  f.lib.state.TextFileName = "AYUDA.TXT";
  f.lib.state.TextStartLine = 1;
  f.lib.ShowTextFilePage();
  EXPECT_EQ(f.lib.state.TextLineCount, 5);
  // The first line from column 4 with its characters 4 on, the others from
  // column 3 with their characters 3 on.
  EXPECT_EQ(f.Text(1, 1, 20), "   1 line 1         ");
  EXPECT_EQ(f.Text(2, 1, 20), "  02 line 2         ");
  EXPECT_EQ(f.Text(5, 1, 20), "  05 line 5         ");
  EXPECT_EQ(f.Text(6), Blanks(80));
  EXPECT_EQ(f.At(2, 3).fg, 7);
  EXPECT_EQ(f.At(5, 3).fg, 15);                  // a line starting with N
  EXPECT_EQ(f.lib.state.TextFirstLineValue, 0);  // characters 2-3 of "L001"
  EXPECT_EQ(f.screen().fg(), 15);
}

TEST(ShowTextFilePageTest, ShowsAtMost22LinesFromTheStartLine) {
  LibraryFixture f;
  f.fake.files->Contents("AYUDA.TXT") = NumberedLines(40);
  f.lib.state.TextFileName = "AYUDA.TXT";
  f.lib.state.TextStartLine = 1;
  f.lib.ShowTextFilePage();
  EXPECT_EQ(f.lib.state.TextLineCount, 22);
  EXPECT_EQ(f.Text(22, 3, 10), "22 line 22");
  // Row 23 stays empty although the file has 18 more lines.
  EXPECT_EQ(f.Text(23), Blanks(80));

  f.lib.state.TextStartLine = 12;
  f.lib.ShowTextFilePage();
  EXPECT_EQ(f.lib.state.TextLineCount, 22);
  EXPECT_EQ(f.Text(1, 4, 9), "2 line 12");
  EXPECT_EQ(f.lib.state.TextFirstLineValue, 1);  // "01" of "L012"
  // The last line shown is 12 + 22 - 1 = 33.
  EXPECT_EQ(f.Text(22, 3, 10), "33 line 33");
}

TEST(PrintTextFileTest, SixtyThreeLinesAfterAFormFeed) {
  LibraryFixture f;
  f.fake.files->Contents("AYUDA.TXT") = NumberedLines(100);
  f.lib.state.TextFileName = "AYUDA.TXT";
  f.lib.state.TextStartLine = 10;
  f.lib.PrintTextFile();
  // The page eject comes before the text and brings a line end of its own.
  std::string expected = "\f\r\n";
  for (int i = 10; i <= 72; ++i) {
    char line[64];
    snprintf(line, sizeof line, "%c%03d line %d\r\n", i % 5 == 0 ? 'N' : 'L', i, i);
    expected += line;
  }
  EXPECT_EQ(f.fake.printed(), expected);
  EXPECT_EQ(f.lib.state.TextLineCount, 63);
}

TEST(PrintTextFileTest, StopsAtTheEndOfTheFile) {
  LibraryFixture f;
  f.fake.files->Contents("AYUDA.TXT") = NumberedLines(3);
  f.lib.state.TextFileName = "AYUDA.TXT";
  f.lib.state.TextStartLine = 1;
  f.lib.PrintTextFile();
  // A short file is neither padded to a full page nor followed by another form feed.
  EXPECT_EQ(f.fake.printed(), "\f\r\nL001 line 1\r\nL002 line 2\r\nL003 line 3\r\n");
}

}  // namespace
}  // namespace common
