// The demo program of the common library run headless: the standard screen
// of every program as the screen files show it.
#include <gtest/gtest.h>

#include "tests/support/program_runner.h"

namespace {

using test_support::RunResult;
using test_support::Screen;

// The glyph is a string because the box characters take several bytes in UTF-8, which
// std::string(n, c) cannot repeat.
std::string Repeat(const std::string& glyph, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += glyph;
  return s;
}

class LibraryDemoTest : public testing::Test {
 protected:
  // Every test gets a fresh site and a run of its own. The single key "x" answers the one prompt;
  // without a key the run would end with status 3.
  void SetUp() override { result = test_support::RunProgram("LIBRARY_DEMO", site, "x"); }
  test_support::Site site;
  RunResult result;
};

// The parts of the standard screen that every end or wait screen shows.
void ExpectStandardScreen(const Screen& s) {
  EXPECT_EQ(s.At(1, 1, 80), "┌" + Repeat("─", 78) + "┐");
  EXPECT_EQ(s.At(22, 1, 80), "└" + Repeat("─", 78) + "┘");
  EXPECT_EQ(s.At(4, 1, 80), "├" + Repeat("─", 78) + "┤");
  for (int row : {2, 3, 5, 12, 21}) {
    EXPECT_EQ(s.At(row, 1, 1), "│") << row;
    EXPECT_EQ(s.At(row, 80, 1), "│") << row;
  }
  EXPECT_EQ(s.Foreground(1, 1), 14);
  EXPECT_EQ(s.Background(1, 1), 0);
  EXPECT_EQ(s.At(2, 3, 11), "07-Mar-2026");
  EXPECT_EQ(s.Foreground(2, 3), 15);
  EXPECT_EQ(s.Background(2, 3), 1);
  EXPECT_EQ(s.At(2, 2, 1), "█");
  EXPECT_EQ(s.At(2, 33, 15), "INTERFASE VELOR");
  EXPECT_EQ(s.At(2, 48, 1), "█");
  EXPECT_EQ(s.At(3, 3, 15), "Ventas-->Costos");
  EXPECT_EQ(s.At(3, 38, 4), "DEMO");
  EXPECT_EQ(s.Background(3, 79), 1);
  for (int row = 5; row <= 21; ++row) {
    EXPECT_EQ(s.At(row, 2, 78), Repeat("░", 78)) << row;
    EXPECT_EQ(s.Foreground(row, 2), 7);
    EXPECT_EQ(s.Background(row, 79), 0);
  }
}

TEST_F(LibraryDemoTest, EndsWithTheEndMessageOnTheStandardScreen) {
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ASSERT_TRUE(result.has_screen) << result.Describe();
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
  const Screen& s = result.screen;
  ExpectStandardScreen(s);
  // The message fills columns 1 to 31 and 49 spaces complete the row, which is why background 4
  // ends at column 31.
  EXPECT_EQ(s.At(23, 1, 80), " EL PROCESO TERMINO, GRACIAS..." + std::string(49, ' '));
  EXPECT_EQ(s.Foreground(23, 2), 15);
  EXPECT_EQ(s.Background(23, 2), 4);
  EXPECT_EQ(s.Background(23, 31), 4);
  EXPECT_EQ(s.Background(23, 32), 0);
  EXPECT_FALSE(result.printed) << "nothing printed, no printer opened";
}

TEST_F(LibraryDemoTest, LogsThePromptWhileItWaits) {
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  // One entry for the prompt and one for the end of the run.
  ASSERT_EQ(result.screen_log.size(), 2u) << result.Describe();
  const Screen& wait = result.screen_log[0];
  EXPECT_EQ(wait.header, "== wait 1");
  ExpectStandardScreen(wait);
  const std::string prompt = " <CR> para continuar   <C> cancelar";
  EXPECT_EQ(wait.At(23, 2, static_cast<int>(prompt.size())), prompt);
  EXPECT_EQ(wait.Foreground(23, 2), 15);
  EXPECT_EQ(wait.Background(23, 2), 4);
  // The progress notice was cleared by the prompt.
  EXPECT_EQ(wait.At(23, 37, 43), std::string(43, ' '));
  EXPECT_EQ(wait.cursor_row, 23);
  EXPECT_EQ(wait.cursor_col, 39);
  EXPECT_TRUE(result.screen_log[1].is_end());
}

// A script that runs out must end the program instead of leaving it waiting for a key. The screen
// is still saved and shows the prompt where it stopped.
TEST(LibraryDemoScriptTest, UsedUpScriptEndsWithStatusThree) {
  test_support::Site site;
  RunResult result = test_support::RunProgram("LIBRARY_DEMO", site, "");
  EXPECT_EQ(result.exit_status, 3) << result.Describe();
  ASSERT_TRUE(result.has_screen);
  EXPECT_EQ(result.screen.At(23, 2, 20), " <CR> para continuar");
}

}  // namespace
