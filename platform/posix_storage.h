// Record storage in a host file, shared with other programs the way DOS
// file sharing did it: byte-range write locks that every other open of the
// file sees, and a get or put on a range locked elsewhere fails with 70.
//
// Locks are open-file-description locks, so two opens in one process
// conflict as two programs do, and closing one descriptor does not drop
// the locks of another. Every open holds a read lock on one byte far past
// any record, so that others can tell the file is in use; the file counts
// as shared while a probe (at most kShareProbeNanoseconds old) for a write
// lock over the whole file meets a lock of another open.
//
// While the file is not shared and this open holds no lock, gets come from
// a block cache and puts are written back: the bytes of a put that differ
// from what the cache holds (every byte past the file's end) are kept in
// the cache and written in batches (one gathered write for each run of adjacent bytes, ranges a
// few KiB apart joined by the cached bytes between them, after one lock
// query for the whole batch) at every lock and unlock, at close, when
// another open of the file appears in this process, at a flush of the file
// system (before a child starts, before the program replaces itself,
// before the sort kit or another path reads a file by name, at every key
// wait), when a probe finds the file shared, and once the oldest held put
// is kHoldNanoseconds old (checked at every operation on any file of the
// process and at every keyboard poll). When another open holds a lock on a
// range of the batch, the flush raises 70 and the puts stay held, so that
// the error handler's retry writes them; a full disk or an I/O error
// raises 61 or 57 at the statement that meets it (a flush at a key wait or
// a poll keeps the puts for the file's next statement). Otherwise, and
// always under a lock of this open, a put is written through at once.
//
// What another program may therefore see late: a put of ours reaches the
// file up to kHoldNanoseconds after it was made while this program works
// with its files or polls the keyboard (a stretch of pure computation
// without either holds it until its next file operation), and at once at
// the flush points above. Another program that opens the file with locks
// is seen at our next probe (every kShareProbeNanoseconds while we work);
// one that writes without any lock is seen when the file's length or
// modification time moves, and a put of ours held in that window may land
// after its unlocked write of the same record (or, within the time stamp's
// few milliseconds, of a record between two of ours). A get inside a range that
// this open holds locked always reads the disk, and a lock or unlock drops
// the cache, so a shared counter read under its lock is always fresh.
//
// A write that fails (a full disk) leaves the file as it was before it:
// what it added past the file's end is cut off and the records it reached
// inside the file get their old bytes back. No file is mapped into memory,
// so a full disk or an I/O error stays a run-time error (61, 57).
//
// With a run journal (run_journal.h), every write first keeps the old bytes
// of what it changes there (for a batch, of the bytes it holds), and a
// batch is written only after its journal entries are on disk.
#ifndef PLATFORM_POSIX_STORAGE_H_
#define PLATFORM_POSIX_STORAGE_H_

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <source_location>
#include <string>
#include <utility>
#include <vector>

#include "platform/block_cache.h"
#include "platform/interval_set.h"
#include "platform/random_file.h"
#include "platform/run_journal.h"

namespace platform {

class PosixStorage : public RecordStorage {
 public:
  // How long the finding "no other open holds a lock" is trusted before the
  // file is probed again.
  static constexpr int64_t kShareProbeNanoseconds = 20'000'000;
  // How long a put is held back at most while the program works.
  static constexpr int64_t kHoldNanoseconds = 30'000'000;
  // The byte whose read lock marks an open of the file.
  static constexpr int64_t kPresenceOffset = int64_t{1} << 62;
  static constexpr size_t kBlockSize = 64 * 1024;
  // 4 MiB a file: the accumulator of a site of 3,000 concepts fits whole.
  static constexpr size_t kMaxBlocks = 64;
  // Held ranges at most this far apart are written as one.
  static constexpr int64_t kGapWritten = 4096;

  // Opens the host file for reading and writing, creating it when missing.
  // Raises 76 when its directory is gone, 75 for any other failure (the
  // host refusing access included; 70 is only for locks). Other opens of
  // the same file in this process write what they hold first and take the
  // file as shared from their next operation on. journal may be null.
  static std::unique_ptr<PosixStorage> Open(
      const std::string& path, std::source_location where = std::source_location::current(),
      RunJournal* journal = nullptr);
  ~PosixStorage() override;
  PosixStorage(const PosixStorage&) = delete;
  PosixStorage& operator=(const PosixStorage&) = delete;

  int64_t Size() override;
  size_t Read(int64_t offset, char* buffer, size_t n) override;
  void Write(int64_t offset, const char* bytes, size_t n) override;
  // Only the parts, held back, where puts are and the record is whole in
  // the file.
  void WriteParts(int64_t offset, size_t length, std::span<const RecordPart> parts) override;
  // In the cache while the file is not shared, outside the ranges this
  // open holds locked, inside the file and within one block.
  const char* View(int64_t offset, size_t n) override;
  void Lock(int64_t offset, int64_t n) override;
  void Unlock(int64_t offset, int64_t n) override;
  // Writes the held puts; raises 70 (they stay held for the statement
  // tried again) or 61, 57 (the file is left as it was before them and they
  // are dropped: the run ends there).
  void Flush() override;
  // Flush, then fdatasync (57 when it fails).
  void Sync() override;
  void KeepOutOfJournal() override;
  // Writes the held puts and closes. When a lock elsewhere stops them (70)
  // the file stays open with them held; any other failure closes it all
  // the same (they are lost) and raises.
  void Close() override;

  // Whether the last probe found another open of the file holding a lock.
  bool shared() const { return shared_; }
  // Whether puts are held back, not yet written.
  bool holding() const { return cache_.holding(); }
  // Reads from the disk so far (blocks filled and direct reads).
  int64_t disk_reads() const { return disk_reads_; }

  // The opens of this process, together:
  // every held put written (raises the first failure after trying all);
  static void FlushAll();
  // at a key wait (all) or a poll (only_due: those past kHoldNanoseconds);
  // a failure keeps the puts held for the file's own next operation;
  static void FlushQuietly(bool only_due);
  // another program ran: what the caches hold may be stale;
  static void ForgetCaches();
  // every journaled file written since its last sync is on disk (raises 57).
  static void SyncAll();

 private:
  PosixStorage(int fd, const std::string& path, std::shared_ptr<RunJournal::File> created,
               RunJournal* journal);

  void CheckOpen() const;
  // At every operation: a due probe, a due flush of this file and of the
  // others.
  void Tick();
  void Probe();
  bool CanHold() const;
  // Holds the bytes of the put that change what the file has (all of those
  // past its end).
  void WriteBack(int64_t offset, const char* bytes, size_t n);
  // The old bytes of a range first held, kept for Repair and the journal.
  void SaveOld(int64_t offset, const char* old, size_t n);
  void WriteThrough(int64_t offset, const char* bytes, size_t n);
  // Puts the held ranges on disk (the caller made sure there are some).
  void WriteBatch();
  // The journal entries of the held ranges (made before they are written).
  void ProtectHeld();
  // A flush that no statement waits for: a failure keeps the puts held
  // (for the file's next operation to raise) and returns false.
  bool TryFlush();
  void DropHeld();
  // held: the batch's ranges in order.
  void CheckBatchLocks(const std::vector<std::pair<int64_t, int64_t>>& held) const;
  // Raises 70 when another open holds a lock that conflicts with a lock of
  // type (F_RDLCK to read, F_WRLCK to write) on the range.
  void CheckRange(short type, int64_t offset, int64_t n) const;
  bool Journaled(int64_t offset, int64_t n) const;
  void Fill(int64_t offset, char* block);
  size_t ReadDisk(int64_t offset, char* buffer, size_t n) const;
  // After a failed write: bytes past old_size cut off, the saved old bytes
  // of the ranges inside the file put back.
  void Repair(int64_t old_size);
  void NoteChange();
  void Abandon();

  int fd_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  RunJournal* journal_;
  std::shared_ptr<RunJournal::File> journal_file_;
  // No presence marker could be taken: never trust the cache.
  bool always_shared_ = false;
  bool shared_ = true;
  int64_t last_probe_ = 0;
  // The file's length on disk and its modification time as the last probe
  // or our own writes left them, and its length with the held puts.
  int64_t disk_size_ = 0;
  int64_t size_ = 0;
  int64_t seen_change_ = 0;
  // The ranges this open holds locked.
  IntervalSet held_;
  // The held puts are in the cache (which knows them byte by byte), whose
  // blocks stay until the batch is written.
  int64_t hold_deadline_ = 0;
  // The old bytes of the held ranges inside the file, for Repair and for
  // the journal entries made when they are written: ranges (offset,
  // length, place in old_bytes_).
  struct SavedRange {
    int64_t offset;
    size_t length;
    size_t at;
  };
  std::vector<SavedRange> saved_;
  std::string old_bytes_;
  BlockCache::FirstHeldFunction save_old_;
  std::string scratch_;
  // Written since the last fdatasync (the run journal needs it on disk
  // before it is removed).
  bool unsynced_ = false;
  mutable int64_t disk_reads_ = 0;
  BlockCache cache_;
};

}  // namespace platform

#endif  // PLATFORM_POSIX_STORAGE_H_
