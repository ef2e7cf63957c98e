// Random-access files of fixed-length records, as DOS kept them: get and
// put of record n (from 1), record locks, and the end-of-file condition.
#ifndef PLATFORM_RANDOM_FILE_H_
#define PLATFORM_RANDOM_FILE_H_

#include <cstdint>
#include <memory>
#include <set>
#include <source_location>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime_error.h"

namespace platform {

// Bytes to write over a record from its 1-based position.
struct RecordPart {
  int position;
  std::string_view bytes;
};

// What stores the bytes: a host file, or memory in tests. Offsets and
// lengths are in bytes. Operations raise RunTimeError (70 when another
// open of the file holds a lock on the range). A storage may hold puts
// back (posix_storage.h says when); Flush writes them.
class RecordStorage {
 public:
  virtual ~RecordStorage() = default;
  virtual int64_t Size() = 0;
  // Reads up to n bytes at offset; returns how many there were.
  virtual size_t Read(int64_t offset, char* buffer, size_t n) = 0;
  virtual void Write(int64_t offset, const char* bytes, size_t n) = 0;
  // Writes the parts over the record of length bytes at offset (the rest
  // of the record as the storage has it), as RandomFile::PutParts says.
  // This one reads the record and writes it whole.
  virtual void WriteParts(int64_t offset, size_t length, std::span<const RecordPart> parts);
  // The n bytes at offset where the storage keeps them in memory, valid
  // until its next operation; nullptr when it keeps them in no such place
  // (or must read them afresh), and the caller reads them.
  virtual const char* View(int64_t offset, size_t n) { return nullptr; }
  virtual void Lock(int64_t offset, int64_t n) = 0;
  virtual void Unlock(int64_t offset, int64_t n) = 0;
  virtual void Flush() {}
  // Flush, then every byte written is on the disk (a power cut keeps it).
  virtual void Sync() { Flush(); }
  virtual void KeepOutOfJournal() {}
  // Writes what is held and closes. A lock elsewhere that stops the held
  // puts (70) leaves the storage open with them; any other failure closes
  // it all the same and raises.
  virtual void Close() = 0;
};

class RandomFile;

// The random files a file system has open, so that "all files closed" can
// close them; a file leaves it when it is destroyed.
class OpenFileRegistry {
 public:
  void Add(RandomFile* file) { files_.insert(file); }
  void Remove(RandomFile* file) { files_.erase(file); }
  // Writes every file's held puts, then closes them all. A lock elsewhere
  // that stops a held put raises 70 before anything is closed (so the
  // statement can be tried again); any other failure is raised once every
  // file is closed.
  void CloseAll();

 private:
  std::set<RandomFile*> files_;
};

class RandomFile {
 public:
  RandomFile(std::string name, int record_length, std::unique_ptr<RecordStorage> storage,
             std::shared_ptr<OpenFileRegistry> registry = nullptr);
  ~RandomFile();
  RandomFile(const RandomFile&) = delete;
  RandomFile& operator=(const RandomFile&) = delete;

  const std::string& name() const { return name_; }
  int record_length() const { return record_length_; }
  // The host file behind the name, for the messages of its failures.
  void set_host_path(std::string path) { host_path_ = std::move(path); }
  const std::string& host_path() const { return host_path_; }

  // Reads record n into the file's buffer and returns it. A record past the
  // end reads as zero bytes and sets eof(); so does a short last record
  // (its missing bytes zero).
  const std::string& Get(int64_t n, std::source_location where = std::source_location::current());
  // Record n as Get reads it, where the storage keeps it when it can (else
  // in the file's buffer): valid until the next operation on the file. For a
  // step that reads a few fields of a long record, which then costs no copy.
  std::string_view View(int64_t n, std::source_location where = std::source_location::current());
  // The same read straight into `into` (record_length() bytes) instead of
  // the file's buffer, which stays as it was: for a caller that keeps the
  // record in a place of its own, so its bytes are copied once.
  void GetInto(int64_t n, char* into, std::source_location where = std::source_location::current());
  // Writes record n from bytes (cut or padded with zero bytes to the
  // record length); writing past the end extends the file.
  void Put(int64_t n, std::string_view bytes,
           std::source_location where = std::source_location::current());
  // Writes the parts over record n, the rest of it as the file has it: what
  // Get, a change of those bytes and Put would write. Where the storage
  // holds puts back and the record is whole in the file only the parts are
  // written, so that changing a field or two of a long record copies none
  // of the rest; otherwise the record is read and put whole (one write, as
  // a put).
  void PutParts(int64_t n, std::span<const RecordPart> parts,
                std::source_location where = std::source_location::current());
  // The write lock of record n: bytes (n - 1) L to n L - 1. A put made
  // while this open holds the lock of its record stays out of the run's
  // journal (run_journal.h): such shared records are changed by other
  // stations under the same locks, so their old bytes cannot be put back.
  void Lock(int64_t n, std::source_location where = std::source_location::current());
  void Unlock(int64_t n, std::source_location where = std::source_location::current());
  // The lock of record n when no other open holds it: false (and nothing
  // for the error handler) when one does.
  bool TryLock(int64_t n, std::source_location where = std::source_location::current());
  // Every put of this open so far is in the file (none held back), so that
  // a failure to write it is raised here.
  void Flush(std::source_location where = std::source_location::current());
  // The same, and on the disk: for records that must outlast a power cut
  // before the program goes on.
  void Sync(std::source_location where = std::source_location::current());

  // Keeps every later put of this open out of the run's journal: for
  // records that a program makes safe to run again by itself.
  void KeepOutOfJournal(std::source_location where = std::source_location::current());

  // The last Get went past the end of the file.
  bool eof() const { return eof_; }
  // Whole records in the file.
  int64_t RecordCount(std::source_location where = std::source_location::current());
  // The buffer of the last Get.
  const std::string& buffer() const { return buffer_; }
  // The same, for a statement that changes a field or two where they lie
  // and puts the record back (Put(n, *mutable_buffer())).
  std::string* mutable_buffer() { return &buffer_; }

  void Close(std::source_location where = std::source_location::current());
  bool is_open() const { return storage_ != nullptr; }

  // A failure to write held puts that no statement could be told of (a
  // file closed by its destructor), taken once: its error number, or 0.
  static int TakeUnreportedFailure();

 private:
  RecordStorage& storage(const std::source_location& where);
  // Names this file and record n (0: none) in a failure.
  auto Describer(int64_t n) {
    return
        [this, n](RunTimeError& error) { error.Involving("file", name_, host_path_).AtRecord(n); };
  }
  void CloseStorage();
  friend class OpenFileRegistry;

  std::string name_;
  std::string host_path_;
  int record_length_;
  std::unique_ptr<RecordStorage> storage_;
  std::shared_ptr<OpenFileRegistry> registry_;
  std::string buffer_;
  bool eof_ = false;
};

}  // namespace platform

#endif  // PLATFORM_RANDOM_FILE_H_
