// A write lock on a byte range of a file, held by the test process through
// an open file description of its own: it conflicts with a program's opens
// of the file as another station's lock would.
#ifndef TESTS_SUPPORT_HELD_LOCK_H_
#define TESTS_SUPPORT_HELD_LOCK_H_

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace test_support {

class HeldLock {
 public:
  HeldLock(const std::string& path, off_t start, off_t length)
      : fd_(open(path.c_str(), O_RDWR | O_CLOEXEC)), start_(start), length_(length) {}
  ~HeldLock() {
    Release();
    if (fd_ >= 0) close(fd_);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

  bool Take() { return Set(F_WRLCK); }
  void Release() {
    if (held_) Set(F_UNLCK);
    held_ = false;
  }

 private:
  bool Set(short type) {
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start_;
    lock.l_len = length_;
    bool ok = fd_ >= 0 && fcntl(fd_, F_OFD_SETLK, &lock) == 0;
    if (type == F_WRLCK) held_ = ok;
    return ok;
  }

  int fd_;
  off_t start_, length_;
  bool held_ = false;
};

}  // namespace test_support

#endif  // TESTS_SUPPORT_HELD_LOCK_H_
