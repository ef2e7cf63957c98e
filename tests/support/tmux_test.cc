// SCREEN_DEMO driven in tmux as a person would use it: keys sent with
// send-keys, the terminal read back with capture-pane.
#include <stdio.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "gtest/gtest.h"
#include "platform/temp_dir.h"

namespace test_support {
namespace {

// Runs a shell command and returns its standard output.
std::string Output(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  int result = ::pclose(pipe);
  if (status != nullptr) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return out;
}

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

// A tmux server of its own (its socket in a temporary directory), so that
// no session of the person running the tests is touched.
class TmuxTest : public testing::Test {
 protected:
  void SetUp() override {
    int status = -1;
    Output("tmux -V >/dev/null 2>&1", &status);
    if (status != 0) GTEST_SKIP() << "tmux is not installed";
    tmux_ = "LANG=C.UTF-8 tmux -u -f /dev/null -S " + Quoted(dir_ / "socket");
  }
  void TearDown() override {
    if (!tmux_.empty()) Output(tmux_ + " kill-server >/dev/null 2>&1");
  }

  std::string Tmux(const std::string& arguments, int* status = nullptr) {
    return Output(tmux_ + " " + arguments + " 2>&1", status);
  }
  std::string Capture() { return Tmux("capture-pane -p -t demo"); }

  // Waits (a few seconds at most) until the pane shows the text.
  bool WaitFor(const std::string& text) {
    for (int i = 0; i < 200; ++i) {
      if (Capture().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }

  platform::TempDir dir_;
  std::string tmux_;
};

TEST_F(TmuxTest, ScreenDemoShowsBoxAndReadsExtendedKeys) {
  std::string program = std::string(VELOR_BIN_DIR) + "/SCREEN_DEMO";
  std::string command = "cd " + Quoted(dir_.path()) +
                        " && env -u VELOR_KEYS -u VELOR_SCREEN -u VELOR_SCREEN_LOG"
                        " LANG=C.UTF-8 " +
                        Quoted(program) +
                        "; echo \"SCREEN_DEMO ended with status $?\"; exec sleep 300";
  int status = -1;
  std::string said = Tmux("new-session -d -s demo -x 80 -y 25 " + Quoted(command), &status);
  ASSERT_EQ(status, 0) << said;

  ASSERT_TRUE(WaitFor("Año")) << Capture();
  std::string screen = Capture();
  for (const char* box : {"╔", "═", "╗", "║", "╚", "╝", "░▒▓█"}) {
    EXPECT_NE(screen.find(box), std::string::npos) << box << " missing in\n" << screen;
  }

  Tmux("send-keys -t demo F5");
  ASSERT_TRUE(WaitFor("Codes: 0 63")) << Capture();
  Tmux("send-keys -t demo Up");
  ASSERT_TRUE(WaitFor("Codes: 0 63 0 72")) << Capture();

  Tmux("send-keys -t demo q");
  // The shell around the program shows how it ended, and stays (a pane's
  // last output can be lost when its process ends at once).
  EXPECT_TRUE(WaitFor("SCREEN_DEMO ended with status 0")) << Capture();
}

}  // namespace
}  // namespace test_support
