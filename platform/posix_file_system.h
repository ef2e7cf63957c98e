// The host's files behind DOS names: random files on PosixStorage, text
// files read line by line, deleting and looking up files.
#ifndef PLATFORM_POSIX_FILE_SYSTEM_H_
#define PLATFORM_POSIX_FILE_SYSTEM_H_

#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/dos_names.h"
#include "platform/file_system.h"
#include "platform/run_journal.h"

namespace platform {

// Failures raise RunTimeError with the where of the call (they are not
// passed to the error handler here, as with FakeFileSystem): the name
// errors of DosNames (64, 68, 76), 70 for a record locked through another
// open, 75 for any other failure to open or delete a file (the host
// refusing access included).
//
// With a run journal, every write and delete of the run is journaled
// (run_journal.h) and CompleteRun removes the journal; without one (tests)
// nothing is.
class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(DosNames names, std::unique_ptr<RunJournal> journal = nullptr);
  ~PosixFileSystem() override;

  std::unique_ptr<RandomFile> OpenRandom(
      std::string_view dos_name, int record_length,
      std::source_location where = std::source_location::current()) override;
  std::unique_ptr<RandomFile> OpenRandomShared(
      std::string_view dos_name, int record_length,
      std::source_location where = std::source_location::current()) override;
  // Lines end at CR LF, LF or CR; a Ctrl-Z byte ends the text, as DOS
  // text files did.
  std::unique_ptr<TextReader> OpenText(
      std::string_view dos_name,
      std::source_location where = std::source_location::current()) override;
  void Delete(std::string_view dos_name,
              std::source_location where = std::source_location::current()) override;
  // False also for a name that does not map (blank, unmapped drive, missing
  // directory) and for a directory.
  bool Exists(std::string_view dos_name) override;
  // Raises the name errors of DosNames.
  std::string HostPath(std::string_view dos_name) override;
  void CloseAll(std::source_location where = std::source_location::current()) override;

  void Flush(std::source_location where = std::source_location::current()) override;
  void FlushQuietly(bool only_due) override;
  std::vector<std::string> PrepareChild() override;
  void AfterChild() override;
  void CompleteRun(std::source_location where = std::source_location::current()) override;

  const DosNames& names() const { return names_; }
  RunJournal* journal() const { return journal_.get(); }

 private:
  std::unique_ptr<RandomFile> OpenRandomWith(std::string_view dos_name, int record_length,
                                             std::source_location where, RunJournal* journal);
  std::unique_ptr<TextReader> OpenTextAt(const std::string& path, std::source_location where);
  void DeleteAt(const std::string& path, std::source_location where);

  DosNames names_;
  std::unique_ptr<RunJournal> journal_;
  std::shared_ptr<OpenFileRegistry> open_ = std::make_shared<OpenFileRegistry>();
};

}  // namespace platform

#endif  // PLATFORM_POSIX_FILE_SYSTEM_H_
