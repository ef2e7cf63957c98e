#include "platform/posix_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "platform/runtime_error.h"

namespace platform {

namespace {

// The coarse monotonic clock is read without a system call and is fine
// enough for an interval of tens of milliseconds.
int64_t MonotonicNanoseconds() {
  timespec now;
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

struct flock Range(short type, int64_t offset, int64_t n) {
  struct flock range = {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = offset;
  range.l_len = n;  // 0: to the end of any file
  range.l_pid = 0;  // required for open-file-description locks
  return range;
}

[[noreturn]] void Locked() { throw RunTimeError(kPermissionDenied, "Permission denied"); }

[[noreturn]] void WriteFailed(int error) {
  if (error == ENOSPC || error == EDQUOT || error == EFBIG) {
    throw RunTimeError(kDiskFull, "Disk full");
  }
  throw RunTimeError(kDeviceIoError, "Device I/O error");
}

}  // namespace

std::unique_ptr<PosixStorage> PosixStorage::Open(const std::string& path,
                                                 std::source_location where) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // A file the host refuses (EACCES, EPERM) is an access error, not a
    // lock: the error handler tries a lock again and again, and the file's
    // permissions will not change while it waits.
    switch (errno) {
      case ENOENT:
      case ENOTDIR:
        throw RunTimeError(kPathNotFound, "Path not found", where);
      default:
        throw RunTimeError(kPathFileAccess, "Path/File access error", where);
    }
  }
  return std::unique_ptr<PosixStorage>(new PosixStorage(fd));
}

PosixStorage::PosixStorage(int fd)
    : fd_(fd), cache_(kBlockSize, kMaxBlocks, [this](int64_t offset, char* buffer, size_t n) {
        return ReadDisk(offset, buffer, n);
      }) {
  struct flock marker = Range(F_RDLCK, kPresenceOffset, 1);
  if (::fcntl(fd_, F_OFD_SETLK, &marker) != 0) always_shared_ = true;
  Probe();
}

PosixStorage::~PosixStorage() { Close(); }

void PosixStorage::CheckOpen() const {
  if (fd_ < 0) throw RunTimeError(kBadFileNumber, "Bad file number");
}

void PosixStorage::ProbeIfDue() {
  if (MonotonicNanoseconds() - last_probe_ >= kShareProbeNanoseconds) Probe();
}

void PosixStorage::Probe() {
  last_probe_ = MonotonicNanoseconds();
  bool other = true;
  struct flock probe = Range(F_WRLCK, 0, 0);
  if (!always_shared_ && ::fcntl(fd_, F_OFD_GETLK, &probe) == 0) other = probe.l_type != F_UNLCK;
  // A program that writes without taking locks is not seen by the probe;
  // a change of length or time still drops what the cache holds.
  struct stat st;
  if (::fstat(fd_, &st) == 0) {
    int64_t change = int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
    if (st.st_size != size_ || change != seen_change_) cache_.Clear();
    size_ = st.st_size;
    seen_change_ = change;
  }
  if (other) cache_.Clear();
  shared_ = other;
}

void PosixStorage::CheckRange(short type, int64_t offset, int64_t n) {
  if (n <= 0) return;
  struct flock range = Range(type, offset, n);
  if (::fcntl(fd_, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK) Locked();
}

bool PosixStorage::HeldHere(int64_t offset, int64_t n) const {
  int64_t end = offset + n;
  auto it = held_.upper_bound(offset);
  if (it != held_.begin() && std::prev(it)->second > offset) return true;
  return it != held_.end() && it->first < end;
}

size_t PosixStorage::ReadDisk(int64_t offset, char* buffer, size_t n) {
  size_t got = 0;
  while (got < n) {
    ssize_t r = ::pread(fd_, buffer + got, n - got, offset + static_cast<int64_t>(got));
    if (r < 0) {
      if (errno == EINTR) continue;
      throw RunTimeError(kDeviceIoError, "Device I/O error");
    }
    if (r == 0) break;
    got += static_cast<size_t>(r);
  }
  return got;
}

int64_t PosixStorage::Size() {
  CheckOpen();
  ProbeIfDue();
  if (shared_) {
    struct stat st;
    if (::fstat(fd_, &st) == 0) size_ = st.st_size;
  }
  return size_;
}

size_t PosixStorage::Read(int64_t offset, char* buffer, size_t n) {
  CheckOpen();
  ProbeIfDue();
  if (shared_) {
    CheckRange(F_RDLCK, offset, static_cast<int64_t>(n));
    return ReadDisk(offset, buffer, n);
  }
  // A record read under this open's lock must be fresh.
  if (!held_.empty() && HeldHere(offset, static_cast<int64_t>(n))) {
    return ReadDisk(offset, buffer, n);
  }
  return cache_.Read(offset, buffer, n);
}

void PosixStorage::Write(int64_t offset, const char* bytes, size_t n) {
  CheckOpen();
  ProbeIfDue();
  // Every put asks the host about the range, whatever the last probe
  // found: a lock taken by an open that came after that probe must still
  // refuse it. A put costs a system call anyway; a get stays cached.
  CheckRange(F_WRLCK, offset, static_cast<int64_t>(n));
  size_t put = 0;
  while (put < n) {
    ssize_t r = ::pwrite(fd_, bytes + put, n - put, offset + static_cast<int64_t>(put));
    if (r < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      cache_.Clear();
      WriteFailed(error);
    }
    put += static_cast<size_t>(r);
  }
  size_ = std::max(size_, offset + static_cast<int64_t>(n));
  cache_.Wrote(offset, bytes, n);
}

void PosixStorage::Lock(int64_t offset, int64_t n) {
  CheckOpen();
  if (n <= 0) return;
  struct flock range = Range(F_WRLCK, offset, n);
  if (::fcntl(fd_, F_OFD_SETLK, &range) != 0) {
    if (errno == EAGAIN || errno == EACCES) Locked();
    throw RunTimeError(kPathFileAccess, "Path/File access error");
  }
  // Merge [offset, end) into the ranges held, as the host merges locks.
  int64_t start = offset, end = offset + n;
  auto it = held_.lower_bound(start);
  if (it != held_.begin() && std::prev(it)->second >= start) --it;
  while (it != held_.end() && it->first <= end) {
    start = std::min(start, it->first);
    end = std::max(end, it->second);
    it = held_.erase(it);
  }
  held_[start] = end;
  cache_.Clear();
  Probe();
}

void PosixStorage::Unlock(int64_t offset, int64_t n) {
  CheckOpen();
  if (n <= 0) return;
  struct flock range = Range(F_UNLCK, offset, n);
  if (::fcntl(fd_, F_OFD_SETLK, &range) != 0) {
    throw RunTimeError(kPathFileAccess, "Path/File access error");
  }
  int64_t end = offset + n;
  auto it = held_.lower_bound(offset);
  if (it != held_.begin() && std::prev(it)->second > offset) --it;
  while (it != held_.end() && it->first < end) {
    auto [from, to] = *it;
    it = held_.erase(it);
    if (from < offset) held_[from] = offset;
    if (to > end) held_[end] = to;
  }
  cache_.Clear();
  Probe();
}

void PosixStorage::Close() {
  if (fd_ < 0) return;
  ::close(fd_);  // drops this open's locks and its presence marker
  fd_ = -1;
  held_.clear();
  cache_.Release();
}

}  // namespace platform
