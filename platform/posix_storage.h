// Record storage in a host file, shared with other programs the way DOS
// file sharing did it: byte-range write locks that every other open of the
// file sees, and a get or put on a range locked elsewhere fails with 70.
//
// Locks are open-file-description locks, so two opens in one process
// conflict as two programs do, and closing one descriptor does not drop
// the locks of another. While no other open of the file holds any lock,
// reads come from a block cache; writes always go through to the file, and
// each one is checked against the other opens' locks.
// Every open holds a read lock on one byte far past any record, so that
// others can tell the file is in use; the file counts as shared while a
// probe for a write lock over the whole file meets a lock of another open.
#ifndef PLATFORM_POSIX_STORAGE_H_
#define PLATFORM_POSIX_STORAGE_H_

#include <cstdint>
#include <map>
#include <memory>
#include <source_location>
#include <string>

#include "platform/block_cache.h"
#include "platform/random_file.h"

namespace platform {

class PosixStorage : public RecordStorage {
 public:
  // How long the finding "no other open holds a lock" is trusted before the
  // file is probed again.
  static constexpr int64_t kShareProbeNanoseconds = 20'000'000;
  // The byte whose read lock marks an open of the file.
  static constexpr int64_t kPresenceOffset = int64_t{1} << 62;
  static constexpr size_t kBlockSize = 64 * 1024;
  // 4 MiB a file: the accumulator of a site of 3,000 concepts fits whole.
  static constexpr size_t kMaxBlocks = 64;

  // Opens the host file for reading and writing, creating it when missing.
  // Raises 76 when its directory is gone, 75 for any other failure (the
  // host refusing access included; 70 is only for locks).
  static std::unique_ptr<PosixStorage> Open(
      const std::string& path, std::source_location where = std::source_location::current());
  ~PosixStorage() override;
  PosixStorage(const PosixStorage&) = delete;
  PosixStorage& operator=(const PosixStorage&) = delete;

  int64_t Size() override;
  size_t Read(int64_t offset, char* buffer, size_t n) override;
  void Write(int64_t offset, const char* bytes, size_t n) override;
  void Lock(int64_t offset, int64_t n) override;
  void Unlock(int64_t offset, int64_t n) override;
  void Close() override;

  // Whether the last probe found another open of the file holding a lock.
  bool shared() const { return shared_; }

 private:
  explicit PosixStorage(int fd);

  void CheckOpen() const;
  void ProbeIfDue();
  void Probe();
  // Raises 70 when another open holds a lock that conflicts with a lock of
  // type (F_RDLCK to read, F_WRLCK to write) on the range.
  void CheckRange(short type, int64_t offset, int64_t n);
  bool HeldHere(int64_t offset, int64_t n) const;
  size_t ReadDisk(int64_t offset, char* buffer, size_t n);

  int fd_;
  // No presence marker could be taken: never trust the cache.
  bool always_shared_ = false;
  bool shared_ = true;
  int64_t last_probe_ = 0;
  // The file's length and change time as the last probe or our writes left them.
  int64_t size_ = 0;
  int64_t seen_change_ = 0;
  // The ranges this open holds locked, [start, end) by start, disjoint.
  std::map<int64_t, int64_t> held_;
  BlockCache cache_;
};

}  // namespace platform

#endif  // PLATFORM_POSIX_STORAGE_H_
