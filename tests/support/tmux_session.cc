/*
 * Drives a tmux server through shell commands and cuts its captured text into pieces that tests
 * can compare. Each session method builds a tmux subcommand and hands it to Tmux, which puts it
 * behind a prefix with the locale, an empty configuration and the session's own socket, and runs
 * it through Output. Start comes first, because the other commands address the session it names
 * "demo".
 */
#include "tests/support/tmux_session.h"

#include <stdio.h>
#include <sys/wait.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "platform/cp437.h"

namespace test_support {

namespace {

// Runs a shell command and returns its standard output.
std::string Output(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  // *status keeps the caller's value here, so callers that test it set it to -1 beforehand.
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  int result = ::pclose(pipe);
  if (status != nullptr) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return out;
}

}  // namespace

std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so the quote closes, an escaped one follows
      // and a new one opens: it's becomes 'it'\''s'.
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

std::string PaneCells(const std::string& capture, int row, int col, int width) {
  std::istringstream lines(capture);
  std::string line;
  for (int r = 1; r <= row; ++r) {
    if (!std::getline(lines, line)) return {};
  }
  std::u32string cells;
  for (size_t pos = 0; pos < line.size();) cells += platform::NextUtf8(line, &pos);
  // One code point counts as one cell. Padding comes before substr, which throws when col starts
  // past the end; cells beyond 80 are cut.
  cells.resize(80, U' ');
  std::string out;
  for (char32_t c : cells.substr(col - 1, width)) platform::AppendUtf8(c, &out);
  return out;
}

std::string TerminalRun(const std::string& directory, const std::string& program,
                        const std::vector<std::string>& settings) {
  std::string name = program.substr(program.rfind('/') + 1);
  std::string command = "cd " + ShellQuoted(directory) +
                        " && env -i PATH=\"$PATH\" HOME=\"$HOME\" TERM=\"$TERM\" LANG=C.UTF-8";
  for (const std::string& setting : settings) command += " " + ShellQuoted(setting);
  // The semicolon lets the status line print after a failure too, and $? is read by the shell in
  // the pane.
  command += " " + ShellQuoted(program) + "; echo \"" + name + " ended with status $?\"; " +
             "exec sleep 300";
  return command;
}

bool TmuxSession::Available() {
  int status = -1;
  Output("tmux -V >/dev/null 2>&1", &status);
  return status == 0;
}

TmuxSession::TmuxSession()
    : tmux_("LANG=C.UTF-8 tmux -u -f /dev/null -S " + ShellQuoted(dir_.path() + "/socket")) {}

// The body runs before dir_ is destroyed, so the socket still exists when the server is told to
// stop.
TmuxSession::~TmuxSession() { Output(tmux_ + " kill-server >/dev/null 2>&1"); }

std::string TmuxSession::Tmux(const std::string& arguments, int* status) {
  return Output(tmux_ + " " + arguments + " 2>&1", status);
}

bool TmuxSession::Start(const std::string& command, std::string* said) {
  return Start(command, 80, 25, said);
}

bool TmuxSession::Start(const std::string& command, int cols, int rows, std::string* said) {
  int status = -1;
  *said = Tmux("new-session -d -s demo -x " + std::to_string(cols) + " -y " +
                   std::to_string(rows) + " " + ShellQuoted(command),
               &status);
  return status == 0;
}

void TmuxSession::SendKeys(const std::string& keys) { Tmux("send-keys -t demo " + keys); }

void TmuxSession::Type(const std::string& text) {
  Tmux("send-keys -t demo -l " + ShellQuoted(text));
}

std::string TmuxSession::Capture(bool with_history) {
  return Tmux(std::string("capture-pane -p ") + (with_history ? "-S - -J " : "") + "-t demo");
}

void TmuxSession::Resize(int cols, int rows) {
  Tmux("resize-window -t demo -x " + std::to_string(cols) + " -y " + std::to_string(rows));
}

bool TmuxSession::WaitFor(const std::string& text) {
  // 200 rounds of 25 ms make about 5 seconds, plus the captures. Text wrapped over two rows is not
  // found, as this capture does not join lines.
  for (int i = 0; i < 200; ++i) {
    if (Capture().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

}  // namespace test_support
