/*
 * Writes the text screen to files in place of a terminal. Each wait appends a numbered screen to
 * the log; the end appends a last one and also replaces the screen file. An empty path turns its
 * output off.
 */
#include "platform/headless_display.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <cstdio>

#include "platform/cp437.h"
#include "platform/operator_messages.h"

namespace platform {

namespace {

// One character per colour number, so columns line up with the text: 17 is written as 'h'. The
// masks 31 and 15 in FormatScreen keep the index inside this table.
constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuv";

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A result of zero counts as failure, since retrying it could loop forever; a short write goes
    // on from where it stopped.
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string FormatScreen(const TextScreen& screen) {
  std::string out;
  out.reserve(TextScreen::kRows * (TextScreen::kCols * 4 + 3) + 32);
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      AppendUtf8(Cp437ToUnicode(screen.At(row, col).ch), &out);
    }
    out += '\n';
  }
  out += "--\n";
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) out += kDigits[screen.At(row, col).fg & 31];
    out += '\n';
  }
  out += "--\n";
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) out += kDigits[screen.At(row, col).bg & 15];
    out += '\n';
  }
  char cursor[32];
  std::snprintf(cursor, sizeof cursor, "cursor %d %d\n", screen.row(), screen.col());
  out += cursor;
  return out;
}

HeadlessDisplay::HeadlessDisplay(std::string screen_path, std::string log_path)
    : screen_path_(std::move(screen_path)), log_path_(std::move(log_path)) {}

void HeadlessDisplay::OnWait(const TextScreen& screen) {
  ++waits_;
  if (log_path_.empty()) return;
  WriteFile(log_path_, "== wait " + std::to_string(waits_) + "\n" + FormatScreen(screen), true);
}

void HeadlessDisplay::OnEnd(const TextScreen& screen) {
  std::string text = FormatScreen(screen);
  if (!log_path_.empty()) WriteFile(log_path_, "== end\n" + text, true);
  if (!screen_path_.empty()) WriteFile(screen_path_, text, false);
}

void HeadlessDisplay::WriteFile(const std::string& path, const std::string& text, bool append) {
  // One write per screen on an O_APPEND descriptor, so that the screens of
  // a parent and its child never interleave in the log.
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  int fd = ::open(path.c_str(), flags, 0666);
  bool ok = fd >= 0 && WriteAll(fd, text);
  // Saved before close, which may overwrite errno. A close error is reported only when the writing
  // itself succeeded, so the first cause is the one told.
  int error = errno;
  if (fd >= 0 && ::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  // One message per display, whichever file failed; later failures are silent and the run goes on.
  if (!ok && !warned_) {
    warned_ = true;
    TellOperator("cannot write the screen to " + path + ": " + strerror(error));
  }
}

}  // namespace platform
