// SCREEN_DEMO driven in tmux as a person would use it: keys sent with
// send-keys, the terminal read back with capture-pane.
#include <string>

#include "gtest/gtest.h"
#include "tests/support/tmux_session.h"

namespace test_support {
namespace {

TEST(TmuxTest, ScreenDemoShowsBoxAndReadsExtendedKeys) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession tmux;
  std::string program = std::string(VELOR_BIN_DIR) + "/SCREEN_DEMO";
  std::string command = "cd " + ShellQuoted(tmux.directory()) +
                        " && env -u VELOR_KEYS -u VELOR_SCREEN -u VELOR_SCREEN_LOG"
                        " LANG=C.UTF-8 " +
                        ShellQuoted(program) +
                        "; echo \"SCREEN_DEMO ended with status $?\"; exec sleep 300";
  std::string said;
  ASSERT_TRUE(tmux.Start(command, &said)) << said;

  ASSERT_TRUE(tmux.WaitFor("Año")) << tmux.Capture();
  std::string screen = tmux.Capture();
  for (const char* box : {"╔", "═", "╗", "║", "╚", "╝", "░▒▓█"}) {
    EXPECT_NE(screen.find(box), std::string::npos) << box << " missing in\n" << screen;
  }

  tmux.SendKeys("F5");
  ASSERT_TRUE(tmux.WaitFor("Codes: 0 63")) << tmux.Capture();
  tmux.SendKeys("Up");
  ASSERT_TRUE(tmux.WaitFor("Codes: 0 63 0 72")) << tmux.Capture();

  tmux.SendKeys("q");
  // The shell around the program shows how it ended, and stays (a pane's
  // last output can be lost when its process ends at once).
  EXPECT_TRUE(tmux.WaitFor("SCREEN_DEMO ended with status 0")) << tmux.Capture();
}

}  // namespace
}  // namespace test_support
