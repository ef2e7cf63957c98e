// A forked child process for tests of what another program sees: it runs a
// function and talks with the parent through a byte on a pipe each way.
// The child closes every descriptor it inherited (so it holds none of the
// parent's open files) and ends with _exit: status 0 when the function
// returned true, 1 otherwise or on an exception. Tests only.
#ifndef PLATFORM_TEST_CHILD_H_
#define PLATFORM_TEST_CHILD_H_

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace platform {

class TestChild {
 public:
  // Runs body(*this) in a new process; inside it Signal() and Await() talk
  // to the parent.
  explicit TestChild(const std::function<bool(TestChild&)>& body) {
    int to_child[2], to_parent[2];
    if (::pipe(to_child) != 0 || ::pipe(to_parent) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      in_ = to_child[0];
      out_ = to_parent[1];
      for (int fd = 3; fd < 1024; ++fd) {
        if (fd != in_ && fd != out_) ::close(fd);
      }
      bool ok = false;
      try {
        ok = body(*this);
      } catch (...) {
      }
      ::_exit(ok ? 0 : 1);
    }
    ::close(to_child[0]);
    ::close(to_parent[1]);
    in_ = to_parent[0];
    out_ = to_child[1];
  }
  ~TestChild() {
    ::close(in_);
    ::close(out_);
    if (pid_ > 0) Join();
  }
  TestChild(const TestChild&) = delete;
  TestChild& operator=(const TestChild&) = delete;

  // Sends one byte to the other side.
  void Signal() {
    char byte = 1;
    if (::write(out_, &byte, 1) != 1) throw std::runtime_error("pipe write failed");
  }
  // Waits for one byte from the other side; false when it went away.
  bool Await() {
    char byte;
    return ::read(in_, &byte, 1) == 1;
  }
  // Parent: waits for the child to end and returns its exit status.
  int Join() {
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
};

}  // namespace platform

#endif  // PLATFORM_TEST_CHILD_H_
