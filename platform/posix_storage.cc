#include "platform/posix_storage.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "platform/runtime_error.h"

namespace platform {

namespace {

constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

// The coarse monotonic clock is read without a system call and is fine
// enough for intervals of tens of milliseconds.
int64_t MonotonicNanoseconds() {
  timespec now;
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

int64_t ChangeTime(const struct stat& st) {
  return int64_t{st.st_mtim.tv_sec} * 1'000'000'000 + st.st_mtim.tv_nsec;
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

// Writes all of the pieces at offset; on failure returns false with errno
// set.
bool WriteGathered(int fd, std::vector<iovec>& pieces, int64_t offset) {
  size_t first = 0;
  while (first < pieces.size()) {
    int count = static_cast<int>(std::min<size_t>(pieces.size() - first, IOV_MAX));
    ssize_t r = ::pwritev(fd, pieces.data() + first, count, offset);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      if (r == 0) errno = EIO;
      return false;
    }
    offset += r;
    size_t left = static_cast<size_t>(r);
    while (first < pieces.size() && left >= pieces[first].iov_len) {
      left -= pieces[first].iov_len;
      ++first;
    }
    if (left > 0) {
      pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + left;
      pieces[first].iov_len -= left;
    }
  }
  return true;
}

// The opens of this process, for the flushes that concern them all and for
// telling an open that another one of its file has appeared.
std::vector<PosixStorage*>& Opens() {
  static std::vector<PosixStorage*>* opens = [] {
    // A forked child has copies of the parent's opens, whose descriptors it
    // does not own: it starts with none.
    ::pthread_atfork(nullptr, nullptr, [] { Opens().clear(); });
    return new std::vector<PosixStorage*>();
  }();
  return *opens;
}

// The earliest moment at which an open's held puts are due.
int64_t next_due = kNever;

}  // namespace

std::unique_ptr<PosixStorage> PosixStorage::Open(const std::string& path,
                                                 std::source_location where,
                                                 RunJournal* journal) {
  int fd;
  std::shared_ptr<RunJournal::File> created;
  for (;;) {
    fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0 || errno == EINTR) {
      if (fd >= 0) break;
      continue;
    }
    if (errno != ENOENT) break;
    // A restore removes what this run created: said before it is done.
    if (journal != nullptr && !created) {
      try {
        created = journal->WillCreate(path);
      } catch (RunTimeError& error) {
        error.set_where(where);
        throw;
      }
    }
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) break;
    // Made by another program in between: not ours to remove.
    if (created) journal->KeepSize(*created);
    created.reset();
  }
  if (fd < 0 && created) {
    journal->KeepSize(*created);
    created.reset();
  }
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
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    throw RunTimeError(kPathFileAccess, "Path/File access error", where);
  }
  // The other opens of the file write what they hold before this one reads.
  try {
    for (PosixStorage* other : Opens()) {
      if (other->device_ == st.st_dev && other->inode_ == st.st_ino) {
        other->Flush();
        other->last_probe_ = 0;
      }
    }
  } catch (RunTimeError& error) {
    ::close(fd);
    error.set_where(where);
    throw;
  }
  return std::unique_ptr<PosixStorage>(new PosixStorage(fd, path, std::move(created), journal));
}

PosixStorage::PosixStorage(int fd, const std::string& path,
                           std::shared_ptr<RunJournal::File> created, RunJournal* journal)
    : fd_(fd),
      journal_(journal),
      save_old_([this](int64_t offset, const char* old, size_t n) { SaveOld(offset, old, n); }),
      cache_(
          kBlockSize, kMaxBlocks, [this](int64_t offset, char* block) { Fill(offset, block); },
          [this](int64_t) { Flush(); }) {
  struct stat st;
  if (::fstat(fd_, &st) == 0) {
    device_ = st.st_dev;
    inode_ = st.st_ino;
  }
  if (journal_ != nullptr) {
    journal_file_ = journal_->Opened(device_, inode_, path, std::move(created));
  }
  struct flock marker = Range(F_RDLCK, kPresenceOffset, 1);
  if (::fcntl(fd_, F_OFD_SETLK, &marker) != 0) always_shared_ = true;
  Opens().push_back(this);
  Probe();
}

PosixStorage::~PosixStorage() {
  try {
    Close();
  } catch (...) {
    Abandon();
  }
}

void PosixStorage::CheckOpen() const {
  if (fd_ < 0) throw RunTimeError(kBadFileNumber, "Bad file number");
}

void PosixStorage::Tick() {
  int64_t now = MonotonicNanoseconds();
  if (now - last_probe_ >= kShareProbeNanoseconds) Probe();
  if (holding() && now >= hold_deadline_) Flush();
  if (now >= next_due) {
    // The other opens' due puts; this one's own failures were raised above.
    next_due = kNever;
    for (PosixStorage* other : Opens()) {
      if (!other->holding()) continue;
      if (other != this && now >= other->hold_deadline_) other->TryFlush();
      if (other->holding()) next_due = std::min(next_due, other->hold_deadline_);
    }
  }
}

void PosixStorage::Probe() {
  bool other = true;
  struct flock probe = Range(F_WRLCK, 0, 0);
  if (!always_shared_ && ::fcntl(fd_, F_OFD_GETLK, &probe) == 0) other = probe.l_type != F_UNLCK;
  // A program that writes without taking locks is not seen by the probe;
  // a change of length or time still drops what the cache holds. Our own
  // writes leave the time they made behind, so they drop nothing.
  struct stat st;
  bool changed = false;
  if (::fstat(fd_, &st) == 0) {
    changed = st.st_size != disk_size_ || ChangeTime(st) != seen_change_;
  }
  if (other || changed) {
    if (holding()) Flush();  // raises with the puts still held
    cache_.Clear();
    if (::fstat(fd_, &st) == 0) {
      disk_size_ = size_ = st.st_size;
      seen_change_ = ChangeTime(st);
    }
  }
  shared_ = other;
  // Only a probe that went through counts: one whose flush failed is made
  // again at the next operation.
  last_probe_ = MonotonicNanoseconds();
}

bool PosixStorage::CanHold() const { return !shared_ && !always_shared_ && held_.empty(); }

void PosixStorage::CheckRange(short type, int64_t offset, int64_t n) const {
  if (n <= 0) return;
  struct flock range = Range(type, offset, n);
  if (::fcntl(fd_, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK) Locked();
}

// One query over the whole span of the batch; only when the lock it meets
// lies between two held ranges are the ranges asked one by one.
void PosixStorage::CheckBatchLocks(const std::vector<std::pair<int64_t, int64_t>>& held) const {
  struct flock range = Range(F_WRLCK, held.front().first, held.back().second - held.front().first);
  if (::fcntl(fd_, F_OFD_GETLK, &range) != 0 || range.l_type == F_UNLCK) return;
  int64_t end = range.l_len == 0 ? kNever : range.l_start + range.l_len;
  // The first held range that ends past the lock's start.
  auto it = std::upper_bound(held.begin(), held.end(), range.l_start,
                             [](int64_t start, const auto& r) { return start < r.second; });
  if (it != held.end() && it->first < end) Locked();
  for (auto [from, to] : held) CheckRange(F_WRLCK, from, to - from);
}

bool PosixStorage::Journaled(int64_t offset, int64_t n) const {
  return journal_file_ != nullptr && !held_.Covers(offset, offset + n);
}

void PosixStorage::Fill(int64_t offset, char* block) {
  size_t got = ReadDisk(offset, block, kBlockSize);
  std::memset(block + got, 0, kBlockSize - got);
}

size_t PosixStorage::ReadDisk(int64_t offset, char* buffer, size_t n) const {
  ++disk_reads_;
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
  Tick();
  if (shared_) {
    struct stat st;
    if (::fstat(fd_, &st) == 0) disk_size_ = size_ = st.st_size;
  }
  return size_;
}

size_t PosixStorage::Read(int64_t offset, char* buffer, size_t n) {
  CheckOpen();
  Tick();
  if (shared_) {
    CheckRange(F_RDLCK, offset, static_cast<int64_t>(n));
    return ReadDisk(offset, buffer, n);
  }
  // A record read under this open's lock must be fresh.
  if (!held_.empty() && held_.Overlaps(offset, offset + static_cast<int64_t>(n))) {
    return ReadDisk(offset, buffer, n);
  }
  size_t available = static_cast<size_t>(std::clamp<int64_t>(size_ - offset, 0, n));
  cache_.Read(offset, buffer, available);
  return available;
}

const char* PosixStorage::View(int64_t offset, size_t n) {
  CheckOpen();
  Tick();
  const int64_t end = offset + static_cast<int64_t>(n);
  if (shared_ || n == 0 || end > size_) return nullptr;
  if (!held_.empty() && held_.Overlaps(offset, end)) return nullptr;
  const int64_t block = static_cast<int64_t>(kBlockSize);
  if (offset / block != (end - 1) / block) return nullptr;
  return cache_.Load(offset / block) + offset % block;
}

void PosixStorage::Write(int64_t offset, const char* bytes, size_t n) {
  CheckOpen();
  Tick();
  if (n == 0) return;
  if (CanHold()) {
    WriteBack(offset, bytes, n);
  } else {
    if (holding()) Flush();
    WriteThrough(offset, bytes, n);
  }
}

void PosixStorage::WriteParts(int64_t offset, size_t length, std::span<const RecordPart> parts) {
  CheckOpen();
  Tick();
  if (!CanHold() || offset + static_cast<int64_t>(length) > size_) {
    return RecordStorage::WriteParts(offset, length, parts);
  }
  for (const RecordPart& part : parts) {
    WriteBack(offset + part.position - 1, part.bytes.data(), part.bytes.size());
  }
}

void PosixStorage::WriteBack(int64_t offset, const char* bytes, size_t n) {
  const int64_t end = offset + static_cast<int64_t>(n);
  const bool was_holding = holding();
  // Inside the file's length only the bytes that change are held; past it
  // every byte makes the file longer.
  const int64_t inside = std::clamp(size_, offset, end);
  if (inside > offset) {
    cache_.Hold(offset, bytes, static_cast<size_t>(inside - offset), true, save_old_);
  }
  if (end > inside) {
    cache_.Hold(inside, bytes + (inside - offset), static_cast<size_t>(end - inside), false,
                save_old_);
  }
  size_ = std::max(size_, end);
  if (!was_holding && holding()) {
    hold_deadline_ = MonotonicNanoseconds() + kHoldNanoseconds;
    next_due = std::min(next_due, hold_deadline_);
  }
}

void PosixStorage::SaveOld(int64_t offset, const char* old, size_t n) {
  int64_t length = std::min(offset + static_cast<int64_t>(n), disk_size_) - offset;
  if (length <= 0) return;
  saved_.push_back({offset, static_cast<size_t>(length), old_bytes_.size()});
  old_bytes_.append(old, static_cast<size_t>(length));
}

void PosixStorage::WriteThrough(int64_t offset, const char* bytes, size_t n) {
  const int64_t end = offset + static_cast<int64_t>(n);
  // The old bytes inside the file, for the journal and for putting the
  // record back when the write fails half way.
  int64_t inside = std::clamp<int64_t>(disk_size_ - offset, 0, n);
  scratch_.assign(static_cast<size_t>(inside), '\0');
  if (inside > 0) scratch_.resize(ReadDisk(offset, scratch_.data(), inside));
  if (Journaled(offset, static_cast<int64_t>(n))) {
    journal_->Protect(*journal_file_, offset, static_cast<int64_t>(n), disk_size_,
                      [&](int64_t from, char* out, size_t length) {
                        size_t at = static_cast<size_t>(from - offset);
                        std::memset(out, 0, length);
                        if (at < scratch_.size()) {
                          std::memcpy(out, scratch_.data() + at,
                                      std::min(length, scratch_.size() - at));
                        }
                      });
    journal_->Sync();
  } else if (journal_file_ != nullptr && end > disk_size_) {
    journal_->KeepSize(*journal_file_);
  }
  // Every put asks the host about the range, whatever the last probe
  // found: a lock taken by an open that came after that probe must still
  // refuse it.
  CheckRange(F_WRLCK, offset, static_cast<int64_t>(n));
  std::vector<iovec> piece = {{const_cast<char*>(bytes), n}};
  if (!WriteGathered(fd_, piece, offset)) {
    int error = errno;
    saved_.push_back({offset, scratch_.size(), 0});
    old_bytes_ = scratch_;
    Repair(disk_size_);
    saved_.clear();
    old_bytes_.clear();
    WriteFailed(error);
  }
  unsynced_ = true;
  disk_size_ = std::max(disk_size_, end);
  size_ = std::max(size_, end);
  cache_.Update(offset, bytes, n);
  if (cache_.blocks_held() > 0) NoteChange();
}

// Our own write moved the file's time: the probe must not take it for
// another program's.
void PosixStorage::NoteChange() {
  struct stat st;
  if (::fstat(fd_, &st) == 0) seen_change_ = ChangeTime(st);
}

void PosixStorage::KeepOutOfJournal() {
  if (journal_file_ == nullptr) return;
  ProtectHeld();  // what is held already was put while the file was journaled
  journal_->KeepSize(*journal_file_);
  journal_file_.reset();
}

void PosixStorage::Flush() {
  if (!holding()) return;
  CheckOpen();
  try {
    WriteBatch();
  } catch (const RunTimeError& error) {
    // A full disk or an I/O error ends the run (its journal puts back the
    // rest); only a lock elsewhere is waited out with the puts held.
    if (error.code() != kPermissionDenied) DropHeld();
    throw;
  }
}

void PosixStorage::Sync() {
  CheckOpen();
  Flush();
  if (!unsynced_) return;
  if (::fdatasync(fd_) != 0) throw RunTimeError(kDeviceIoError, "Device I/O error");
  unsynced_ = false;
}

bool PosixStorage::TryFlush() {
  if (!holding() || fd_ < 0) return true;
  try {
    WriteBatch();
    return true;
  } catch (const RunTimeError&) {
    hold_deadline_ = MonotonicNanoseconds() + kHoldNanoseconds;
    return false;
  }
}

void PosixStorage::DropHeld() {
  saved_.clear();
  old_bytes_.clear();
  cache_.Clear();
  size_ = disk_size_;
  hold_deadline_ = kNever;
}

void PosixStorage::WriteBatch() {
  std::vector<std::pair<int64_t, int64_t>> held;
  cache_.ForEachHeld([&](int64_t from, int64_t to) { held.emplace_back(from, to); });
  ProtectHeld();
  if (journal_ != nullptr) journal_->Sync();
  CheckBatchLocks(held);
  struct stat st;
  bool foreign = false;
  int64_t old_size = disk_size_;
  if (::fstat(fd_, &st) == 0) {
    foreign = st.st_size != disk_size_ || ChangeTime(st) != seen_change_;
    old_size = st.st_size;
  }
  const int64_t block = static_cast<int64_t>(kBlockSize);
  // Held ranges a few bytes apart go out as one write with the bytes
  // between them, which the cache holds as the file has them (unless
  // another program changed the file since our last look).
  auto cached = [&](int64_t from, int64_t to) {
    for (int64_t index = from / block; index * block < to; ++index) {
      if (cache_.Peek(index) == nullptr) return false;
    }
    return true;
  };
  std::vector<std::pair<int64_t, int64_t>> spans;
  for (auto [from, to] : held) {
    if (!spans.empty() && !foreign && from - spans.back().second <= kGapWritten &&
        cached(spans.back().second, from)) {
      spans.back().second = to;
    } else {
      spans.emplace_back(from, to);
    }
  }
  std::vector<iovec> pieces;
  for (auto [from, to] : spans) {
    pieces.clear();
    for (int64_t at = from; at < to;) {
      int64_t index = at / block;
      int64_t in_block = at % block;
      int64_t take = std::min(to - at, block - in_block);
      const char* data = cache_.Peek(index);
      pieces.push_back({const_cast<char*>(data + in_block), static_cast<size_t>(take)});
      at += take;
    }
    if (!WriteGathered(fd_, pieces, from)) {
      int error = errno;
      Repair(old_size);
      WriteFailed(error);  // the puts stay held for the statement tried again
    }
  }
  cache_.Written();
  saved_.clear();
  old_bytes_.clear();
  hold_deadline_ = kNever;
  unsynced_ = true;
  if (::fstat(fd_, &st) == 0) {
    disk_size_ = st.st_size;
    seen_change_ = ChangeTime(st);
  }
  disk_size_ = std::max(disk_size_, size_);
  size_ = disk_size_;
  if (foreign) cache_.Clear();
}

// The old bytes of every range first held in this batch, before any of it
// reaches the file; the journal keeps those it does not have yet.
void PosixStorage::ProtectHeld() {
  if (journal_file_ == nullptr || !holding()) return;
  journal_->WillWrite(*journal_file_, disk_size_);
  for (const SavedRange& range : saved_) {
    journal_->Protect(*journal_file_, range.offset, static_cast<int64_t>(range.length), disk_size_,
                      [&](int64_t from, char* out, size_t length) {
                        std::memcpy(out, old_bytes_.data() + range.at + (from - range.offset),
                                    length);
                      });
  }
}

void PosixStorage::Repair(int64_t old_size) {
  struct stat st;
  if (::fstat(fd_, &st) == 0 && st.st_size > old_size) (void)::ftruncate(fd_, old_size);
  for (const SavedRange& range : saved_) {
    std::vector<iovec> piece = {{old_bytes_.data() + range.at, range.length}};
    (void)WriteGathered(fd_, piece, range.offset);
  }
}

void PosixStorage::Lock(int64_t offset, int64_t n) {
  CheckOpen();
  if (n <= 0) return;
  Tick();
  Flush();
  struct flock range = Range(F_WRLCK, offset, n);
  if (::fcntl(fd_, F_OFD_SETLK, &range) != 0) {
    if (errno == EAGAIN || errno == EACCES) Locked();
    throw RunTimeError(kPathFileAccess, "Path/File access error");
  }
  held_.Add(offset, offset + n);
  cache_.Clear();
  Probe();
}

void PosixStorage::Unlock(int64_t offset, int64_t n) {
  CheckOpen();
  if (n <= 0) return;
  Tick();
  Flush();
  struct flock range = Range(F_UNLCK, offset, n);
  if (::fcntl(fd_, F_OFD_SETLK, &range) != 0) {
    throw RunTimeError(kPathFileAccess, "Path/File access error");
  }
  held_.Remove(offset, offset + n);
  cache_.Clear();
  Probe();
}

void PosixStorage::Close() {
  if (fd_ < 0) return;
  std::optional<RunTimeError> failure;
  try {
    Flush();
  } catch (const RunTimeError& error) {
    if (error.code() == kPermissionDenied) throw;
    failure = error;
  }
  if (!failure && unsynced_ && journal_file_ != nullptr && journal_->has_entries() &&
      ::fdatasync(fd_) != 0) {
    failure = RunTimeError(kDeviceIoError, "Device I/O error");
  }
  Abandon();
  if (failure) throw *failure;
}

// Closes without writing anything (drops this open's locks and its
// presence marker).
void PosixStorage::Abandon() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  held_.clear();
  saved_.clear();
  old_bytes_.clear();
  cache_.Release();
  auto& opens = Opens();
  opens.erase(std::remove(opens.begin(), opens.end(), this), opens.end());
}

void PosixStorage::FlushAll() {
  std::optional<RunTimeError> failure;
  for (PosixStorage* open : std::vector<PosixStorage*>(Opens())) {
    try {
      open->Flush();
    } catch (const RunTimeError& error) {
      if (!failure) failure = error;
    }
  }
  if (failure) throw *failure;
}

void PosixStorage::FlushQuietly(bool only_due) {
  int64_t now = MonotonicNanoseconds();
  if (only_due && now < next_due) return;
  next_due = kNever;
  for (PosixStorage* open : std::vector<PosixStorage*>(Opens())) {
    if (!open->holding()) continue;
    if (!only_due || now >= open->hold_deadline_) open->TryFlush();
    if (open->holding()) next_due = std::min(next_due, open->hold_deadline_);
  }
}

void PosixStorage::ForgetCaches() {
  for (PosixStorage* open : Opens()) {
    if (!open->TryFlush()) continue;  // nothing held may be lost
    open->cache_.Clear();
    open->last_probe_ = 0;
  }
}

void PosixStorage::SyncAll() {
  for (PosixStorage* open : Opens()) {
    if (!open->unsynced_ || open->journal_file_ == nullptr) continue;
    if (::fdatasync(open->fd_) != 0) throw RunTimeError(kDeviceIoError, "Device I/O error");
    open->unsynced_ = false;
  }
}

}  // namespace platform
