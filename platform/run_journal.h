// The rollback journal of one program run, so that a run cut short (the
// error handler's end, a failure without a handler, a signal, a power cut)
// leaves the data files as they were before it once the next program has
// started.
//
// The first write of a byte range of a file in a run keeps the range's old
// bytes in the journal, and the journal is on disk (fdatasync) before the
// range is overwritten. A file's first write also keeps its length; a file
// the run creates is journaled before it is made; a delete keeps the file
// under a backup name. The
// run's own end (exit 0, and before the program replaces itself) makes the
// data files durable and then removes the journal. A start that finds a
// journal of a run no longer running puts every range back, newest first,
// cuts the files back to their old lengths, removes the files the run
// created, brings deleted ones back, and says so on standard error.
//
// What stays out: puts made while the writing open holds a lock on the
// record (shared records that other stations change under the same locks,
// whose old bytes cannot simply be put back), and files opened with
// RandomFile::KeepOutOfJournal.
//
// A program started as a child journals into its own file, named from its
// parent's (the parent's name with "+" added, passed in VELOR_RUN_JOURNAL)
// and, at its own end, appends its entries to the parent's journal: the
// child's changes are then undone with the parent's if the parent is cut
// short. A child cut short leaves its journal, and the parent puts it back
// as soon as the child has ended. The journal file holds a lock while its
// run lives, and a start leaves alone every journal of a family (a parent
// and its children) of which one member is still locked.
#ifndef PLATFORM_RUN_JOURNAL_H_
#define PLATFORM_RUN_JOURNAL_H_

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/byte_set.h"

namespace platform {

// The environment variable through which a parent names its child's
// journal; the suite's own business between two of its programs.
inline constexpr char kJournalVariable[] = "VELOR_RUN_JOURNAL";
// Host file names of journals and of the backups of deleted files start so.
inline constexpr char kJournalPrefix[] = ".velor-journal-";

class RunJournal {
 public:
  // What the journal knows of one host file during the run.
  struct File {
    uint64_t id = 0;
    std::string path;
    bool created = false;  // an open of this run created it
    bool described = false;  // its first entry (length or creation) is made
    int64_t old_size = 0;
    bool size_kept = false;  // an excluded write made it longer
    ByteSet kept;            // bytes whose old values are in the journal
  };
  // Fills n old bytes of a file at offset.
  using ReadOld = std::function<void(int64_t offset, char* out, size_t n)>;

  // path: this run's journal (made at the first entry that must be
  // durable). A path whose name ends in "+" is a child's: its entries go to
  // the parent's journal (the name without that "+") at the run's end.
  explicit RunJournal(std::string path);
  ~RunJournal();
  RunJournal(const RunJournal&) = delete;
  RunJournal& operator=(const RunJournal&) = delete;

  // The journal of this process's run: VELOR_RUN_JOURNAL, or
  // ".velor-journal-PID" in the working directory.
  static std::unique_ptr<RunJournal> ForThisProcess(const std::string& working_directory);

  // Before a missing file is created: the entry that has a restore remove
  // it is made and on disk. Raises RunTimeError as Sync does.
  std::shared_ptr<File> WillCreate(const std::string& path);
  // The state of a host file (by device and inode) opened in this run;
  // created is what WillCreate returned when this open created it.
  std::shared_ptr<File> Opened(dev_t device, ino_t inode, const std::string& path,
                               std::shared_ptr<File> created);

  // Before the file is first changed in this run: its length (size, the
  // length now) is kept, so that a restore cuts it back.
  void WillWrite(File& file, int64_t size) {
    if (!file.described) Describe(file, size);
  }
  // Before [offset, offset + n) of the file is changed: the old bytes of
  // its part inside the file's length at the run's first write, where they
  // are not kept yet, become an entry. size: the file's length now.
  void Protect(File& file, int64_t offset, int64_t n, int64_t size, const ReadOld& read_old);
  // A write that stays out of the journal is making a journaled file longer,
  // or the file is kept out from now on: a restore keeps its length (and a
  // file the run created).
  void KeepSize(File& file);
  // Every entry made so far is written and on disk. Raises RunTimeError
  // (61 on a full disk, 57 for other failures); the entries stay pending.
  void Sync();
  bool has_entries() const { return entries_made_; }

  // Deletes a host file so that a restore brings it back (renamed to a
  // backup, removed at the run's end). Raises RunTimeError.
  void Delete(const std::string& host_path);

  // Before a child starts: the journal is made (so that the child's start
  // sees a living run) and its entries are on disk; returns the path of the
  // child's journal.
  std::string PrepareChild();
  // After the child ended: a journal it left (its run was cut short) is
  // put back and removed, and a message for standard error returned.
  std::string AfterChild();

  // The run's own end, once every data file is written and durable: the
  // journal is removed (a child's is appended to its parent's first). Raises
  // RunTimeError. Later writes start a new journal.
  void Commit();

  const std::string& path() const { return path_; }
  // The directories that files created in this run live in (made durable
  // by the caller before Commit).
  std::set<std::string> CreatedDirectories() const;

 private:
  void Append(uint8_t type, const std::string& payload);
  void Describe(File& file, int64_t size);
  void Create();

  std::string path_;
  int fd_ = -1;
  int64_t synced_size_ = 0;  // bytes of the journal file on disk
  int64_t savepoint_ = 0;    // its length when the last child started
  std::string pending_;      // entries not yet written
  bool entries_made_ = false;
  uint64_t next_id_ = 1;
  std::map<std::pair<dev_t, ino_t>, std::shared_ptr<File>> files_;
  std::vector<std::string> backups_;  // deleted files, to remove at the end
};

// Puts back every journal in the directory whose family has no living
// member, newest family first, and returns one message for each. Throws
// std::runtime_error when a journal cannot be put back (it is left).
std::vector<std::string> RestoreCutRuns(const std::string& directory);

}  // namespace platform

#endif  // PLATFORM_RUN_JOURNAL_H_
