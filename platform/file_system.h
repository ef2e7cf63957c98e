// Files by their DOS names: random files, comma-separated text files,
// deleting, and the host path that a name stands for.
#ifndef PLATFORM_FILE_SYSTEM_H_
#define PLATFORM_FILE_SYSTEM_H_

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random_file.h"

namespace platform {

// A text file read line by line as comma-separated fields.
class TextReader {
 public:
  virtual ~TextReader() = default;
  // The next line without its line end; false at the end of the file.
  virtual bool ReadLine(std::string* line) = 0;
  virtual void Close() = 0;
};

// Splits a line into its comma-separated fields: a field in double quotes
// is taken without them (commas inside it included).
std::vector<std::string> SplitFields(std::string_view line);
// Field i (from 0) of a line, or empty text when the line has fewer.
std::string Field(const std::vector<std::string>& fields, size_t i);

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens (creating a missing file, as DOS did) for reading and writing.
  // A blank or empty name raises 64, a drive without a mapping 68, a
  // missing directory 76.
  virtual std::unique_ptr<RandomFile> OpenRandom(
      std::string_view dos_name, int record_length,
      std::source_location where = std::source_location::current()) = 0;
  // The same for a file shared with other stations that may write it (or
  // create it) after this run: the run's journal keeps nothing of it, not
  // even that this run created it (RandomFile::KeepOutOfJournal from the
  // start).
  virtual std::unique_ptr<RandomFile> OpenRandomShared(
      std::string_view dos_name, int record_length,
      std::source_location where = std::source_location::current()) {
    auto file = OpenRandom(dos_name, record_length, where);
    file->KeepOutOfJournal(where);
    return file;
  }
  // Opens a text file for reading; a missing file raises 53.
  virtual std::unique_ptr<TextReader> OpenText(
      std::string_view dos_name, std::source_location where = std::source_location::current()) = 0;
  // Deletes a file; a missing file raises 53.
  virtual void Delete(std::string_view dos_name,
                      std::source_location where = std::source_location::current()) = 0;
  virtual bool Exists(std::string_view dos_name) = 0;
  // The host path that a DOS name maps to (for the sort kit and programs).
  virtual std::string HostPath(std::string_view dos_name) = 0;
  // Closes every random file this file system opened ("all files closed"),
  // writing what they hold first (OpenFileRegistry::CloseAll).
  virtual void CloseAll(std::source_location where = std::source_location::current()) = 0;

  // The moments at which puts held back (posix_storage.h) reach the files
  // and the run's journal (run_journal.h) does its part; nothing to do for
  // files that hold nothing back.
  //
  // A flush point (the sort kit, before a child or a replacement): every
  // held put is written; raises the first failure.
  virtual void Flush(std::source_location where = std::source_location::current()) {}
  // A key wait (every held put) or a keyboard poll (only those due): a
  // failure keeps the puts held and is raised at their file's next use.
  virtual void FlushQuietly(bool only_due) {}
  // Before a child program starts, after Flush: the entries that its
  // environment gets.
  virtual std::vector<std::string> PrepareChild() { return {}; }
  // After it ended: what it may have changed is read anew, and what a cut
  // run of it changed is put back (said on standard error).
  virtual void AfterChild() {}
  // The run's own end (exit 0, or just before the program replaces itself):
  // everything written and durable, the journal removed. Raises; the
  // journal then stays for the next start.
  virtual void CompleteRun(std::source_location where = std::source_location::current()) {}
};

// Files in memory, for unit tests. A file is known by its upper-case DOS
// name with the drive "C:" dropped.
class FakeFileSystem : public FileSystem {
 public:
  FakeFileSystem();
  ~FakeFileSystem() override;

  std::unique_ptr<RandomFile> OpenRandom(std::string_view dos_name, int record_length,
                                         std::source_location where) override;
  std::unique_ptr<TextReader> OpenText(std::string_view dos_name,
                                       std::source_location where) override;
  void Delete(std::string_view dos_name, std::source_location where) override;
  bool Exists(std::string_view dos_name) override;
  std::string HostPath(std::string_view dos_name) override;
  void CloseAll(std::source_location where = std::source_location::current()) override;

  // The bytes of a file, created empty when missing.
  std::string& Contents(std::string_view dos_name);
  // Marks bytes [offset, offset + n) of a file as locked by another computer
  // (every get, put or lock touching them raises 70) or frees them.
  void LockForeign(std::string_view dos_name, int64_t offset, int64_t n);
  void UnlockForeign(std::string_view dos_name, int64_t offset, int64_t n);
  // Names of the files opened so far, in order.
  std::vector<std::string> opened;

  struct File;

 private:
  std::string Key(std::string_view dos_name) const;
  std::map<std::string, std::shared_ptr<File>> files_;
  std::shared_ptr<OpenFileRegistry> open_ = std::make_shared<OpenFileRegistry>();
  friend class MemoryStorage;
};

}  // namespace platform

#endif  // PLATFORM_FILE_SYSTEM_H_
