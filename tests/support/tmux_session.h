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

class TmuxSession {
 public:
  TmuxSession();
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Whether tmux is installed (tests skip without it).
  static bool Available();

  // Starts the shell command in an 80 x 25 pane (or cols x rows) under a
  // UTF-8 locale; false (with tmux's words in *said) when the session
  // cannot start.
  bool Start(const std::string& command, std::string* said);
  bool Start(const std::string& command, int cols, int rows, std::string* said);
  // tmux key names: "F5", "Up", "Enter", "Escape", or text.
  void SendKeys(const std::string& keys);
  void Type(const std::string& text);  // literally
  // The pane as text; with_history adds the rows scrolled off above it and
  // joins the lines that the window wrapped.
  std::string Capture(bool with_history = false);
  // Waits (a few seconds at most) until the pane shows the text.
  bool WaitFor(const std::string& text);
  // The window takes a new size, as when the person resizes it.
  void Resize(int cols, int rows);

  // The temporary directory of the session (removed at the end).
  const std::string& directory() const { return dir_.path(); }

 private:
  std::string Tmux(const std::string& arguments, int* status = nullptr);

  platform::TempDir dir_;
  std::string tmux_;
};

// A text quoted for /bin/sh.
std::string ShellQuoted(const std::string& text);

// The UTF-8 text of width cells from (row, col) of a captured pane; cells
// past the end of a line read as blanks.
std::string PaneCells(const std::string& capture, int row, int col, int width);

// A shell command that runs program in directory with a clean environment
// (PATH, HOME, TERM, LANG=C.UTF-8 and the settings given, "NAME=value"),
// then says "<name> ended with status N" and stays, so that the pane keeps
// its last output.
std::string TerminalRun(const std::string& directory, const std::string& program,
                        const std::vector<std::string>& settings = {});

}  // namespace test_support

#endif  // TESTS_SUPPORT_TMUX_SESSION_H_
