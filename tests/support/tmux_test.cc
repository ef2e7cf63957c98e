// SCREEN_DEMO driven in tmux as a person would use it: keys sent with
// send-keys, the terminal read back with capture-pane.
#include <unistd.h>

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "tests/support/tmux_session.h"

namespace test_support {
namespace {

// True when every piece is in the text, each after the one before it.
bool InOrder(const std::string& text, const std::vector<std::string>& pieces) {
  size_t at = 0;
  for (const std::string& piece : pieces) {
    at = text.find(piece, at);
    if (at == std::string::npos) return false;
    at += piece.size();
  }
  return true;
}

class TmuxTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  }
  std::string Program() const { return std::string(VELOR_BIN_DIR) + "/SCREEN_DEMO"; }

  TmuxSession tmux_;
};

TEST_F(TmuxTest, ScreenDemoShowsBoxAndReadsExtendedKeys) {
  std::string said;
  ASSERT_TRUE(tmux_.Start(TerminalRun(tmux_.directory(), Program()), &said)) << said;

  ASSERT_TRUE(tmux_.WaitFor("Año")) << tmux_.Capture();
  std::string screen = tmux_.Capture();
  for (const char* box : {"╔", "═", "╗", "║", "╚", "╝", "░▒▓█"}) {
    EXPECT_NE(screen.find(box), std::string::npos) << box << " missing in\n" << screen;
  }

  tmux_.SendKeys("F5");
  ASSERT_TRUE(tmux_.WaitFor("Codes: 0 63")) << tmux_.Capture();
  tmux_.SendKeys("Up");
  ASSERT_TRUE(tmux_.WaitFor("Codes: 0 63 0 72")) << tmux_.Capture();

  tmux_.SendKeys("q");
  // The shell around the program shows how it ended, and stays (a pane's
  // last output can be lost when its process ends at once).
  EXPECT_TRUE(tmux_.WaitFor("SCREEN_DEMO ended with status 0")) << tmux_.Capture();
}

// The child starts on the terminal that the program hands back and the
// program draws its screen again when it returns; at the end the last
// screen stays, the shell's line right under its 25 rows.
TEST_F(TmuxTest, TheLastScreenStaysAfterAChildAndTheEnd) {
  platform::TempDir dir;
  dir.Write("CHILD", "#!/bin/sh\necho 'the child ran'\nexit 7\n");
  ASSERT_EQ(::system(("chmod +x " + ShellQuoted(dir / "CHILD")).c_str()), 0);
  std::string said;
  ASSERT_TRUE(tmux_.Start(TerminalRun(dir.path(), Program()), 80, 30, &said)) << said;
  ASSERT_TRUE(tmux_.WaitFor("Keys, q ends:")) << tmux_.Capture();
  tmux_.SendKeys("c");
  ASSERT_TRUE(tmux_.WaitFor("CHILD ended with status 7")) << tmux_.Capture(true);
  tmux_.SendKeys("F5");
  ASSERT_TRUE(tmux_.WaitFor("Codes: 0 63")) << tmux_.Capture();
  tmux_.SendKeys("q");
  ASSERT_TRUE(tmux_.WaitFor("SCREEN_DEMO ended with status 0")) << tmux_.Capture(true);

  std::string shown = tmux_.Capture();
  EXPECT_TRUE(InOrder(shown, {"Año ░▒▓█", "Codes: 0 63", "CHILD ended with status 7",
                              "SCREEN_DEMO ended with status 0"}))
      << shown;
  std::string history = tmux_.Capture(true);
  size_t top = history.rfind("╔", history.find("Codes: 0 63"));
  int rows = 0;
  for (size_t i = history.rfind('\n', top) + 1; i < history.find("SCREEN_DEMO ended"); ++i) {
    if (history[i] == '\n') ++rows;
  }
  EXPECT_EQ(rows, 25 - 1) << history;  // the box starts on row 2
  EXPECT_NE(history.find("the child ran"), std::string::npos) << history;
}

// The program replaces itself by another that takes the terminal in turn:
// each leaves its last screen, the first above the second.
TEST_F(TmuxTest, TheLastScreenStaysAcrossAReplacement) {
  platform::TempDir dir;
  dir.Write("NEXT", "#!/bin/sh\nexec " + ShellQuoted(Program()) + "\n");
  ASSERT_EQ(::system(("chmod +x " + ShellQuoted(dir / "NEXT")).c_str()), 0);
  std::string said;
  ASSERT_TRUE(tmux_.Start(TerminalRun(dir.path(), Program()), 80, 60, &said)) << said;
  ASSERT_TRUE(tmux_.WaitFor("Keys, q ends:")) << tmux_.Capture();
  tmux_.SendKeys("a");
  ASSERT_TRUE(tmux_.WaitFor("Codes: 97")) << tmux_.Capture();
  tmux_.SendKeys("x");
  // The replacing program starts with codes of its own.
  for (int i = 0; i < 200 && tmux_.Capture().find("Codes: 97") != std::string::npos; ++i) {
    ::usleep(25000);
  }
  tmux_.SendKeys("F5");
  ASSERT_TRUE(tmux_.WaitFor("Codes: 0 63")) << tmux_.Capture();
  tmux_.SendKeys("q");
  ASSERT_TRUE(tmux_.WaitFor("SCREEN_DEMO ended with status 0")) << tmux_.Capture(true);

  std::string shown = tmux_.Capture(true);
  EXPECT_TRUE(InOrder(shown, {"Codes: 97", "Codes: 0 63", "SCREEN_DEMO ended with status 0"}))
      << shown;
  EXPECT_EQ(shown.find("Codes: 97 0 63"), std::string::npos) << shown;
}

}  // namespace
}  // namespace test_support
