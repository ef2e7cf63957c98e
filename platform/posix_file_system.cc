/*
 * Opens, deletes and looks up host files under their DOS names, turning host failures into
 * run-time errors that name the file and the calling place. Random files go through cached
 * storage, so those caches are flushed before a file is read by name or deleted. When there is a
 * journal, it takes part in ordinary random files, in deletions and in the hand-over to a child
 * program. The end of a run flushes the caches and, with a journal, syncs them before it commits.
 */
#include "platform/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/coding.h"
#include "platform/host_reason.h"
#include "platform/operator_messages.h"
#include "platform/posix_storage.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

constexpr char kEndOfText = 0x1A;  // Ctrl-Z

// Reads a host text file in large chunks and hands it out line by line.
class PosixTextReader : public TextReader {
 public:
  explicit PosixTextReader(int fd) : fd_(fd), buffer_(64 * 1024) {}
  ~PosixTextReader() override { Close(); }

  // Returns true for a line ended by LF or CR, even an empty one, and for a last line without an
  // ending. False means that the end was reached with nothing read.
  bool ReadLine(std::string* line) override {
    if (fd_ < 0) throw RunTimeError(kBadFileNumber, "Bad file number");
    line->clear();
    // The LF of a CR LF that ended the previous line.
    if (after_cr_) {
      after_cr_ = false;
      // The LF is looked for only now because the CR may have been the last byte of its chunk. A
      // lone CR therefore ends a line as well, and the byte after it is kept.
      if ((pos_ < end_ || Fill()) && buffer_[pos_] == '\n') ++pos_;
    }
    bool any = false;
    for (;;) {
      if (pos_ == end_ && !Fill()) return any;
      size_t start = pos_;
      while (pos_ < end_ && !IsStop(buffer_[pos_])) ++pos_;
      if (pos_ > start) {
        line->append(buffer_.data() + start, pos_ - start);
        any = true;
      }
      // The chunk ran out in the middle of a line; the next one is appended to what has been
      // gathered.
      if (pos_ == end_) continue;
      char stop = buffer_[pos_++];
      if (stop == '\n') return true;
      if (stop == '\r') {
        after_cr_ = true;
        return true;
      }
      ended_ = true;  // Ctrl-Z: nothing after it counts
      pos_ = end_;
      return any;
    }
  }

  void Close() override {
    if (fd_ >= 0) ::close(fd_);
    // Marks the file as closed, so the destructor's second call does nothing and a later read
    // raises an error.
    fd_ = -1;
  }

 private:
  static bool IsStop(char c) { return c == '\n' || c == '\r' || c == kEndOfText; }

  // Called only when the buffer is used up, since it overwrites it from the start. Once the end or
  // a Ctrl-Z has been met, it does not read again.
  bool Fill() {
    if (ended_) return false;
    ssize_t got;
    do {
      got = ::read(fd_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) throw RunTimeError(kDeviceIoError, "Device I/O error");
    if (got == 0) {
      ended_ = true;
      return false;
    }
    pos_ = 0;
    end_ = static_cast<size_t>(got);
    return true;
  }

  int fd_;
  std::vector<char> buffer_;
  size_t pos_ = 0;
  size_t end_ = 0;
  bool ended_ = false;
  bool after_cr_ = false;
};

// Runs f; a failure names the file and, when the host refused it, why.
template <class F>
auto NamingTheFile(std::string_view dos_name, const std::string& path, F f) -> decltype(f()) {
  // The path is held by reference, so the handler sees a value that f assigned before it failed.
  // An empty path means the DOS name was never resolved, and then no host reason is looked for.
  try {
    return f();
  } catch (RunTimeError& error) {
    error.Involving("file", TrimRight(dos_name), path);
    if (!path.empty()) error.Because(OpenFailureReason(path, 0));
    // Rethrows the same error object with the details just added.
    throw;
  }
}

}  // namespace

PosixFileSystem::PosixFileSystem(DosNames names, std::unique_ptr<RunJournal> journal)
    : names_(std::move(names)), journal_(std::move(journal)) {}

PosixFileSystem::~PosixFileSystem() = default;

std::unique_ptr<RandomFile> PosixFileSystem::OpenRandom(std::string_view dos_name,
                                                        int record_length,
                                                        std::source_location where) {
  return OpenRandomWith(dos_name, record_length, where, journal_.get());
}

std::unique_ptr<RandomFile> PosixFileSystem::OpenRandomShared(std::string_view dos_name,
                                                              int record_length,
                                                              std::source_location where) {
  // Without a journal, changes to a shared file stay outside the run's commit.
  return OpenRandomWith(dos_name, record_length, where, nullptr);
}

std::unique_ptr<RandomFile> PosixFileSystem::OpenRandomWith(std::string_view dos_name,
                                                            int record_length,
                                                            std::source_location where,
                                                            RunJournal* journal) {
  // Declared outside the lambda so that a failure after the name is resolved can still report the
  // host path.
  std::string path;
  return NamingTheFile(dos_name, path, [&] {
    path = names_.HostPath(dos_name, where);
    auto file = std::make_unique<RandomFile>(std::string(TrimRight(dos_name)), record_length,
                                             PosixStorage::Open(path, where, journal), open_);
    file->set_host_path(path);
    return file;
  });
}

std::unique_ptr<TextReader> PosixFileSystem::OpenText(std::string_view dos_name,
                                                      std::source_location where) {
  // Resolving, flushing and opening are separate steps. The flush covers all storage, so its
  // failure is not put down to this file.
  std::string path = NamingTheFile(dos_name, "", [&] { return names_.HostPath(dos_name, where); });
  // The reader uses its own descriptor and would miss records still held in a cache.
  Flush(where);
  return NamingTheFile(dos_name, path, [&] { return OpenTextAt(path, where); });
}

std::unique_ptr<TextReader> PosixFileSystem::OpenTextAt(const std::string& path,
                                                        std::source_location where) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    switch (errno) {
      case ENOENT:
        throw RunTimeError(kFileNotFound, "File not found", where).Because("there is no such file");
      case ENOTDIR:
        throw RunTimeError(kPathNotFound, "Path not found", where);
      default:  // EACCES and EPERM too: not a lock, so not tried again
        throw RunTimeError(kPathFileAccess, "Path/File access error", where);
    }
  }
  struct stat st;
  // The host lets a directory be opened for reading, so it has to be turned away here.
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw RunTimeError(kPathFileAccess, "Path/File access error", where);
  }
  // From here on the reader owns the descriptor and closes it.
  return std::make_unique<PosixTextReader>(fd);
}

void PosixFileSystem::Delete(std::string_view dos_name, std::source_location where) {
  std::string path = NamingTheFile(dos_name, "", [&] { return names_.HostPath(dos_name, where); });
  Flush(where);
  NamingTheFile(dos_name, path, [&] { DeleteAt(path, where); });
}

void PosixFileSystem::DeleteAt(const std::string& path, std::source_location where) {
  // With a journal the deletion is left to it, and the file is not unlinked here. The journal is
  // not given the calling place, so that is added to its errors.
  if (journal_) {
    try {
      journal_->Delete(path);
    } catch (RunTimeError& error) {
      error.set_where(where);
      throw;
    }
    return;
  }
  if (::unlink(path.c_str()) == 0) return;
  switch (errno) {
    case ENOENT:
      throw RunTimeError(kFileNotFound, "File not found", where).Because("there is no such file");
    case ENOTDIR:
      throw RunTimeError(kPathNotFound, "Path not found", where);
    default:
      throw RunTimeError(kPathFileAccess, "Path/File access error", where);
  }
}

bool PosixFileSystem::Exists(std::string_view dos_name) {
  std::string path;
  try {
    path = names_.HostPath(dos_name);
  } catch (const RunTimeError&) {
    // A name that cannot be resolved counts as a file that does not exist.
    return false;
  }
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::string PosixFileSystem::HostPath(std::string_view dos_name) {
  std::string path = names_.HostPath(dos_name);
  Flush();  // the caller is about to read the file by its name
  return path;
}

void PosixFileSystem::CloseAll(std::source_location where) {
  Attempt(where, [&] { open_->CloseAll(); });
}

void PosixFileSystem::Flush(std::source_location where) {
  try {
    PosixStorage::FlushAll();
  } catch (RunTimeError& error) {
    error.set_where(where);
    throw;
  }
}

void PosixFileSystem::FlushQuietly(bool only_due) { PosixStorage::FlushQuietly(only_due); }

std::vector<std::string> PosixFileSystem::PrepareChild() {
  // With a journal the result is one NAME=value entry for the child; without one it is empty.
  if (!journal_) return {};
  return {std::string(kJournalVariable) + "=" + journal_->PrepareChild()};
}

void PosixFileSystem::AfterChild() {
  // The child may have changed the files, so cached contents are dropped first, with or without a
  // journal.
  PosixStorage::ForgetCaches();
  if (!journal_) return;
  std::string message = journal_->AfterChild();
  if (!message.empty()) TellOperator(message);
}

void PosixFileSystem::CompleteRun(std::source_location where) {
  try {
    // The order matters: cached data is written out, earlier failures are raised, files and
    // directories are synced, and only then is the run committed. An error thrown on the way
    // leaves the commit undone.
    PosixStorage::FlushAll();
    // A failure that was not reported when it happened must surface here, or the run would be
    // committed despite it.
    if (int failure = RandomFile::TakeUnreportedFailure()) {
      throw RunTimeError(failure, failure == kDiskFull ? "Disk full" : "Device I/O error");
    }
    if (!journal_) return;
    // Committing before the data is on disk could leave a run marked complete after a crash with
    // its contents lost.
    PosixStorage::SyncAll();
    // Syncing a file does not ensure that its directory entry is on disk; that takes an fsync of
    // the directory.
    for (const std::string& directory : journal_->CreatedDirectories()) {
      int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
      }
    }
    journal_->Commit();
  } catch (RunTimeError& error) {
    error.set_where(where);
    throw;
  }
}

}  // namespace platform
