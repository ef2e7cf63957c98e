/*
 * Tests how a screen becomes text and what the headless display writes at waits and at the end of
 * a run. A checker returns the first fault it finds in a screen's lines as words, so an empty
 * string means a well-formed screen. The direct formatting test and the log reader both pass their
 * output through it, which lets the other checks concentrate on contents. The display tests share
 * a fixture with a temporary directory and a screen that is changed between calls.
 */
#include "platform/headless_display.h"

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/cp437.h"
#include "platform/operator_messages.h"
#include "platform/temp_dir.h"

namespace platform {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counts characters rather than bytes: "ñ" is two bytes in UTF-8 and "╔" three, yet each fills one
// screen column.
size_t CodePoints(const std::string& utf8) {
  size_t n = 0, pos = 0;
  while (pos < utf8.size()) {
    NextUtf8(utf8, &pos);
    ++n;
  }
  return n;
}

// The faults of one screen (78 lines) against the file format; empty when
// it follows it.
std::string FormatFaults(const std::vector<std::string>& lines) {
  // 25 + 1 + 25 + 1 + 25 + 1 lines make 78, which puts the separators at 25 and 51, the background
  // from 52 and the cursor line at 77. The size must be checked first, as the indexing below is
  // unchecked.
  if (lines.size() != 78) return "has " + std::to_string(lines.size()) + " lines";
  for (int i = 0; i < 25; ++i) {
    if (CodePoints(lines[i]) != 80) return "text row " + std::to_string(i + 1) + " is not 80 wide";
  }
  if (lines[25] != "--" || lines[51] != "--") return "separators";
  // Colours are single base-32 digits: a foreground runs to 31 ("v"), a background only to 15
  // ("f").
  const std::regex fg("[0-9a-v]{80}"), bg("[0-9a-f]{80}");
  for (int i = 0; i < 25; ++i) {
    if (!std::regex_match(lines[26 + i], fg)) return "foreground row " + std::to_string(i + 1);
    if (!std::regex_match(lines[52 + i], bg)) return "background row " + std::to_string(i + 1);
  }
  if (!std::regex_match(lines[77],
                        std::regex("cursor ([1-9]|1[0-9]|2[0-5]) ([1-9]|[1-7][0-9]|80)"))) {
    return "cursor line " + lines[77];
  }
  return "";
}

TEST(FormatScreenTest, FollowsTheFileFormat) {
  TextScreen screen;
  screen.SetColour(20, 15);  // blinking red on bright white
  screen.Locate(3, 5);
  screen.Write(Cp437FromUtf8("Año╔═"));
  screen.SetColour(7, 1);
  screen.Locate(25, 79);
  // The explicit length keeps the zero byte, at which a plain C string would end. The two bytes
  // fill columns 79 and 80.
  screen.Write(std::string("\0\xFF", 2));
  std::string text = FormatScreen(screen);

  ASSERT_EQ(text.find('\r'), std::string::npos);
  ASSERT_FALSE(text.starts_with("\xEF\xBB\xBF"));
  ASSERT_TRUE(text.ends_with("\n"));
  std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(FormatFaults(lines), "");

  EXPECT_EQ(lines[2], "    Año╔═" + std::string(71, ' '));
  EXPECT_EQ(lines[24], std::string(78, ' ') + " \u00A0");
  // Columns 4 to 10: the five coloured cells with one default cell on each side. Foreground 20 is
  // written "k", since 10 is "a".
  EXPECT_EQ(lines[26 + 2].substr(3, 7), "7kkkkk7");
  EXPECT_EQ(lines[52 + 2].substr(3, 7), "0fffff0");
  EXPECT_EQ(lines[52 + 24].substr(77), "011");
  // Filling the last column leaves the cursor on it instead of moving it to a further row.
  EXPECT_EQ(lines[77], "cursor 25 80");
}

class HeadlessDisplayTest : public testing::Test {
 protected:
  std::vector<std::string> LogHeaders() {
    std::vector<std::string> lines = Lines(dir_.Read("log"));
    std::vector<std::string> headers;
    // A log entry is a header and 78 screen lines, so headers stand at 0, 79, 158 and so on. A
    // short last entry is cut at the end of the log and then fails the line count.
    for (size_t i = 0; i < lines.size(); i += 79) {
      headers.push_back(lines[i]);
      std::vector<std::string> screen(lines.begin() + i + 1,
                                      lines.begin() + std::min(lines.size(), i + 79));
      EXPECT_EQ(FormatFaults(screen), "") << "screen after " << lines[i];
    }
    return headers;
  }
  TempDir dir_;
  TextScreen screen_;
};

TEST_F(HeadlessDisplayTest, LogAppendsEachWaitNumberedAndTheEnd) {
  {
    HeadlessDisplay display(dir_ / "screen", dir_ / "log");
    screen_.Write("first");
    display.OnWait(screen_);
    screen_.Write(" second");
    display.OnWait(screen_);
    display.OnEnd(screen_);
  }
  // The next program of a chain appends and counts its own waits.
  HeadlessDisplay next(dir_ / "screen", dir_ / "log");
  next.OnWait(screen_);
  next.OnEnd(screen_);
  EXPECT_EQ(LogHeaders(),
            (std::vector<std::string>{"== wait 1", "== wait 2", "== end", "== wait 1", "== end"}));
  std::vector<std::string> lines = Lines(dir_.Read("log"));
  EXPECT_TRUE(lines[1].starts_with("first "));
  EXPECT_TRUE(lines[79 + 1].starts_with("first second"));
}

TEST_F(HeadlessDisplayTest, ScreenFileHoldsOnlyTheLastScreen) {
  // The old contents are longer than a formatted screen, so a write that did not truncate the file
  // would leave a tail of x's.
  dir_.Write("screen", std::string(20000, 'x'));
  dir_.Write("log", "");
  HeadlessDisplay display(dir_ / "screen", dir_ / "log");
  screen_.Write("waiting");
  display.OnWait(screen_);
  EXPECT_EQ(dir_.Read("screen"), std::string(20000, 'x'));
  screen_.Locate(1, 1);
  screen_.Write("the end");
  display.OnEnd(screen_);
  EXPECT_EQ(dir_.Read("screen"), FormatScreen(screen_));
}

TEST_F(HeadlessDisplayTest, WithoutPathsNothingIsWritten) {
  HeadlessDisplay display("", "");
  display.OnWait(screen_);
  display.OnEnd(screen_);
  // The wait is counted even when there is no log to write it to.
  EXPECT_EQ(display.waits(), 1);
}

TEST_F(HeadlessDisplayTest, AScreenThatCannotBeWrittenIsToldOnceAfterTheProgramName) {
  std::vector<std::string> told;
  SetOperatorMessageWriter([&](const std::string& line) { told.push_back(line); });
  HeadlessDisplay display(dir_ / "missing/screen", dir_ / "missing/log");
  display.OnWait(screen_);
  display.OnEnd(screen_);
  // The writer refers to the local vector, so it is taken out before the assertion below, which
  // can leave the test early.
  SetOperatorMessageWriter(nullptr);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], ProgramName() + ": cannot write the screen to " +
                         (dir_ / "missing/log") + ": No such file or directory");
}

}  // namespace
}  // namespace platform
