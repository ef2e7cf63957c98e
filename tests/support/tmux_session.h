// A program driven in tmux as a person would use it: a tmux server of its
// own (its socket in a temporary directory, so that no session of the
// person running the tests is touched), keys sent with send-keys and the
// terminal read back with capture-pane.
#ifndef TESTS_SUPPORT_TMUX_SESSION_H_
#define TESTS_SUPPORT_TMUX_SESSION_H_

#include <string>
#include <vector>

#include "platform/temp_dir.h"

namespace test_support {

// text in single quotes for /bin/sh.
std::string ShellQuoted(const std::string& text);

// A shell command that runs program in directory with a clean environment
// (PATH, HOME, TERM, LANG=C.UTF-8 and the settings given, "NAME=value"),
// then says "<name> ended with status N" and stays, so that the pane keeps
// its last output.
std::string TerminalRun(const std::string& directory, const std::string& program,
                        const std::vector<std::string>& settings = {});

class TmuxSession {
 public:
  // Whether tmux can be run at all.
  static bool Available();

  TmuxSession();
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Starts the shell command in a window of cols x rows with a UTF-8
  // client; false (and tmux's words in *said) when it cannot.
  bool Start(const std::string& command, int cols, int rows, std::string* said = nullptr);
  // The pane as text, one line per row, a line that the window wrapped
  // joined again (with the rows scrolled off above it when with_history).
  std::string Capture(bool with_history = false);
  // Waits a few seconds at most until the pane shows the text.
  bool WaitFor(const std::string& text);
  // tmux key names ("F5", "Enter", "q").
  void SendKeys(const std::string& keys);
  void Resize(int cols, int rows);

 private:
  std::string Tmux(const std::string& arguments, int* status = nullptr);

  platform::TempDir dir_;
  std::string tmux_;
};

}  // namespace test_support

#endif  // TESTS_SUPPORT_TMUX_SESSION_H_
