// The real printer destinations: a file or device, appended, or a command
// that reads the job on its standard input.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_reason.h"
#include "platform/operator_messages.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

// A write to a pipe whose reader has gone raises SIGPIPE; it is held back
// for the write and taken away if the write raised it, so that the failure
// comes back as EPIPE and the process disposition stays as it was for the
// programs this one starts.
ssize_t WriteWithoutSigpipe(int fd, const char* data, size_t n) {
  sigset_t pipe_set, old_set;
  sigemptyset(&pipe_set);
  sigaddset(&pipe_set, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  bool was_pending = sigismember(&pending, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipe_set, &old_set);
  ssize_t written = ::write(fd, data, n);
  int error = errno;
  // A write cut short by the reader's end raises it too, with a count.
  if (!was_pending) {
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) == 1) {
      timespec zero = {0, 0};
      while (sigtimedwait(&pipe_set, nullptr, &zero) < 0 && errno == EINTR) {
      }
    }
  }
  pthread_sigmask(SIG_SETMASK, &old_set, nullptr);
  errno = error;
  return written;
}

// A printer error naming the destination (a path made absolute, or
// "|command") and the host's reason.
RunTimeError PrinterError(int code, const char* what, const std::string& destination,
                          std::string_view reason) {
  std::string shown =
      !destination.empty() && destination[0] == '|' ? destination : AbsolutePath(destination);
  return RunTimeError(code, what).Involving("printer", "LPT1", shown).Because(reason);
}

// ENOSPC is what the parallel-port driver reports for a printer out of
// paper (and a full disk for a file); any other failure is a time-out.
[[noreturn]] void RaiseWriteError(int error, const std::string& destination) {
  std::string reason = error == EPIPE ? "the command stopped taking the job" : ErrorText(error);
  if (error == ENOSPC) throw PrinterError(kOutOfPaper, "Out of paper", destination, reason);
  throw PrinterError(kPrinterTimeout, "Device timeout", destination, reason);
}

// Writes all of data; on failure returns false with errno set. Only a
// pipe, a FIFO or a socket can raise SIGPIPE, so a regular file is written
// without the three signal calls around each write.
// *written tells how many bytes went out before a failure.
bool WriteAll(int fd, std::string_view data, bool can_raise_sigpipe, size_t* written = nullptr) {
  size_t done = 0;
  if (written != nullptr) *written = 0;
  while (done < data.size()) {
    const char* from = data.data() + done;
    size_t left = data.size() - done;
    ssize_t n = can_raise_sigpipe ? WriteWithoutSigpipe(fd, from, left) : ::write(fd, from, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
    if (written != nullptr) *written = done;
  }
  return true;
}

// A file is written in large pieces: the bytes of the print statements
// gather in memory and go out at a page end (a form feed), when 64 KiB
// have gathered, at a flush (before a child or a replacement) and at the
// end of the job. A device is written at every statement, as the printer
// expects. A failed write is taken back whole and the statement that met
// it raises the printer error with its own bytes left out, so that the
// statement tried again after the error handler puts each byte there once.
class FileSink : public PrinterSink {
 public:
  static constexpr size_t kBufferSize = 64 * 1024;

  FileSink(int fd, std::string destination) : fd_(fd), destination_(std::move(destination)) {
    struct stat st;
    regular_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
  }
  ~FileSink() override {
    try {
      Close();
    } catch (...) {
    }
  }

  void Write(std::string_view bytes) override {
    if (fd_ < 0) throw PrinterError(kPrinterTimeout, "Device timeout", destination_, "closed");
    if (!regular_) {
      if (!WriteAll(fd_, bytes, true)) RaiseWriteError(errno, destination_);
      return;
    }
    size_t before = buffer_.size();
    buffer_.append(bytes);
    if (buffer_.size() < kBufferSize && bytes.find('\f') == std::string_view::npos) return;
    try {
      WriteBuffer();
    } catch (...) {
      buffer_.resize(before);
      throw;
    }
  }
  void Flush() override {
    if (fd_ >= 0) WriteBuffer();
  }
  // What could not be written is lost with the job; the failure is raised.
  void Close() override {
    if (fd_ < 0) return;
    std::string left;
    left.swap(buffer_);
    int fd = fd_;
    fd_ = -1;
    bool ok = WriteOut(fd, left);
    int error = errno;
    ::close(fd);
    if (!ok) RaiseWriteError(error, destination_);
  }

 private:
  void WriteBuffer() {
    if (buffer_.empty()) return;
    if (!WriteOut(fd_, buffer_)) RaiseWriteError(errno, destination_);
    buffer_.clear();
  }

  // The file is appended to, so what went out of a failed write is its
  // last bytes: they are cut off again.
  bool WriteOut(int fd, std::string_view bytes) {
    size_t written = 0;
    if (WriteAll(fd, bytes, !regular_, &written)) return true;
    int error = errno;
    struct stat st;
    if (regular_ && written > 0 && ::fstat(fd, &st) == 0 &&
        st.st_size >= static_cast<off_t>(written)) {
      (void)::ftruncate(fd, st.st_size - static_cast<off_t>(written));
    }
    errno = error;
    return false;
  }

  int fd_;
  std::string destination_;
  bool regular_ = false;
  std::string buffer_;
};

class CommandSink : public PrinterSink {
 public:
  CommandSink(int fd, pid_t pid, std::string command)
      : fd_(fd), pid_(pid), command_(std::move(command)) {}
  ~CommandSink() override { Close(); }

  void Write(std::string_view bytes) override {
    if (fd_ < 0) throw PrinterError(kPrinterTimeout, "Device timeout", "|" + command_, "closed");
    if (!WriteAll(fd_, bytes, true)) RaiseWriteError(errno, "|" + command_);
  }
  void Flush() override {}
  // Closing the pipe ends the job; the command is waited for so that the
  // job is complete when the program goes on (or starts another).
  void Close() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (pid_ <= 0) return;
    int status = 0;
    pid_t done;
    do {
      done = ::waitpid(pid_, &status, 0);
    } while (done < 0 && errno == EINTR);
    pid_ = -1;
    if (done > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      // The bytes may have gone nowhere; the program cannot tell any more
      // (the job ends with the run, after its error handler), so the
      // person is told here. 126 and 127 are the shell's "cannot run" and
      // "not found".
      int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      TellOperator("printer command \"" + command_ + "\" " +
                   (code == 126 || code == 127 ? "could not be started" : "failed") + " (status " +
                   std::to_string(code) + "); the job may be lost");
    }
  }

 private:
  int fd_;
  pid_t pid_;
  std::string command_;
};

// The words of a command that needs no shell: blanks between words,
// nothing that the shell would expand, redirect or take as its own (a
// builtin or a reserved word first, an assignment). Empty when the shell
// is needed.
std::vector<std::string> PlainWords(const std::string& command) {
  static constexpr std::string_view kShellWords[] = {
      ".",      ":",        "alias",   "bg",    "break",   "case", "cd",    "command", "continue",
      "do",     "done",     "elif",    "else",  "esac",    "eval", "exec",  "exit",    "export",
      "fc",     "fg",       "fi",      "for",   "getopts", "hash", "if",    "jobs",    "local",
      "read",   "readonly", "return",  "set",   "shift",   "then", "times", "trap",    "type",
      "ulimit", "umask",    "unalias", "unset", "until",   "wait", "while"};
  std::vector<std::string> words;
  std::string word;
  for (char c : command + ' ') {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("-_./,:+@=").find(c) != std::string_view::npos) {
      word.push_back(c);
    } else {
      return {};
    }
  }
  if (words.empty() || words[0].find('=') != std::string::npos) return {};
  for (std::string_view shell_word : kShellWords) {
    if (words[0] == shell_word) return {};
  }
  return words;
}

// Runs the command with the job on its standard input. A plain command is
// started directly, so that one that cannot be started (not found, not
// executable) is known here and is a device fault like a destination that
// cannot be opened; anything else goes to /bin/sh, whose failure to start
// the command only shows in its exit status when the job is closed.
std::unique_ptr<PrinterSink> StartCommand(const std::string& command) {
  std::vector<std::string> words = PlainWords(command);
  std::vector<std::string> shell = {"sh", "-c", command};
  bool direct = !words.empty();
  std::vector<char*> argv;
  for (std::string& word : direct ? words : shell) argv.push_back(word.data());
  argv.push_back(nullptr);
  const char* program = direct ? argv[0] : "/bin/sh";

  std::string destination = "|" + command;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    throw PrinterError(kDeviceFault, "Device fault", destination, ErrorText(errno));
  }
  // The child reports a failed exec through a pipe that a successful one
  // closes.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    int error = errno;
    ::close(fds[0]);
    ::close(fds[1]);
    throw PrinterError(kDeviceFault, "Device fault", destination, ErrorText(error));
  }
  // A command's own messages ("request id is ...") would land on the
  // program's screen; on a terminal its output goes to /dev/null.
  bool quiet = ::isatty(STDOUT_FILENO) == 1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[0], STDIN_FILENO);
    if (quiet) {
      int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
      if (null_fd >= 0) ::dup2(null_fd, STDOUT_FILENO);
    }
    if (direct) {
      ::execvp(program, argv.data());
    } else {
      ::execv(program, argv.data());
    }
    int error = errno;
    (void)!::write(report[1], &error, sizeof error);
    ::_exit(127);
  }
  int start_error = pid < 0 ? errno : 0;
  ::close(fds[0]);
  ::close(report[1]);
  bool exec_failed = false;
  if (pid > 0) {
    ssize_t n;
    do {
      n = ::read(report[0], &start_error, sizeof start_error);
    } while (n < 0 && errno == EINTR);
    exec_failed = n > 0;
  }
  ::close(report[0]);
  if (pid < 0 || exec_failed) {
    ::close(fds[1]);
    if (pid > 0) {
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
    std::string reason = ErrorText(start_error);
    if (exec_failed && start_error == ENOENT) {
      reason = "command " + std::string(program) + " not found";
    } else if (exec_failed && start_error == EACCES) {
      reason = "command " + std::string(program) + " may not be run";
    }
    throw PrinterError(kDeviceFault, "Device fault", destination, reason);
  }
  return std::make_unique<CommandSink>(fds[1], pid, command);
}

}  // namespace

std::unique_ptr<PrinterSink> OpenPrinterDestination(const std::string& destination) {
  if (!destination.empty() && destination[0] == '|') return StartCommand(destination.substr(1));
  int fd = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) {
    int error = errno;
    throw PrinterError(kDeviceFault, "Device fault", destination,
                       OpenFailureReason(AbsolutePath(destination), error));
  }
  return std::make_unique<FileSink>(fd, destination);
}

}  // namespace platform
