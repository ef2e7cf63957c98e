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

// ENOSPC is what the parallel-port driver reports for a printer out of
// paper (and a full disk for a file); any other failure is a time-out.
[[noreturn]] void RaiseWriteError(int error) {
  if (error == ENOSPC) throw RunTimeError(kOutOfPaper, "Out of paper");
  throw RunTimeError(kPrinterTimeout, "Device timeout");
}

// Writes all of data; on failure returns false with errno set.
bool WriteAll(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = WriteWithoutSigpipe(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

class FileSink : public PrinterSink {
 public:
  explicit FileSink(int fd) : fd_(fd) {
    struct stat st;
    regular_ = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
  }
  ~FileSink() override { Close(); }

  void Write(std::string_view bytes) override {
    if (fd_ < 0) throw RunTimeError(kPrinterTimeout, "Device timeout");
    // A failed write to a file is taken back whole, so that the statement
    // tried again after the error handler puts each byte there once.
    off_t size = -1;
    struct stat st;
    if (regular_ && ::fstat(fd_, &st) == 0) size = st.st_size;
    if (WriteAll(fd_, bytes)) return;
    int error = errno;
    if (size >= 0) (void)::ftruncate(fd_, size);
    RaiseWriteError(error);
  }
  void Flush() override {}
  void Close() override {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  bool regular_ = false;
};

class CommandSink : public PrinterSink {
 public:
  CommandSink(int fd, pid_t pid, std::string command)
      : fd_(fd), pid_(pid), command_(std::move(command)) {}
  ~CommandSink() override { Close(); }

  void Write(std::string_view bytes) override {
    if (fd_ < 0) throw RunTimeError(kPrinterTimeout, "Device timeout");
    if (!WriteAll(fd_, bytes)) RaiseWriteError(errno);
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
      // The bytes may have gone nowhere; the program cannot tell any more,
      // so the person is told here.
      std::fprintf(stderr, "printer command \"%s\" failed (status %d)\n", command_.c_str(),
                   WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }
  }

 private:
  int fd_;
  pid_t pid_;
  std::string command_;
};

std::unique_ptr<PrinterSink> StartCommand(const std::string& command) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw RunTimeError(kDeviceFault, "Device fault");
  // A command's own messages ("request id is ...") would land on the
  // program's screen; on a terminal its output goes to /dev/null.
  bool quiet = ::isatty(STDOUT_FILENO) == 1;
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    throw RunTimeError(kDeviceFault, "Device fault");
  }
  if (pid == 0) {
    ::dup2(fds[0], STDIN_FILENO);
    if (quiet) {
      int null_fd = ::open("/dev/null", O_WRONLY);
      if (null_fd >= 0) ::dup2(null_fd, STDOUT_FILENO);
    }
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[0]);
  return std::make_unique<CommandSink>(fds[1], pid, command);
}

}  // namespace

std::unique_ptr<PrinterSink> OpenPrinterDestination(const std::string& destination) {
  if (!destination.empty() && destination[0] == '|') return StartCommand(destination.substr(1));
  int fd = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) throw RunTimeError(kDeviceFault, "Device fault");
  return std::make_unique<FileSink>(fd);
}

}  // namespace platform
