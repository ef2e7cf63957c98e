/*
 * Keeps an undo journal on disk, so that the file changes of a run cut short can be put back.
 * Protect, WillCreate and Delete queue entries through Append, and Sync writes them out; an entry
 * has to be on disk before the change it describes is made. Commit ends a run by removing its
 * journal or, for a child run, by first appending its entries to the parent's. A living run holds
 * a lock on its journal, so one that can be locked belongs to a run that is gone: RestoreCutRuns,
 * AfterChild and Create hand such journals to RestoreFamily.
 */
#include "platform/run_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "platform/runtime_error.h"

namespace platform {

namespace {

// The journal file: a header, then entries
//   [type: 1][0: 3][payload length: 4][payload][checksum: 8]
// with little-endian numbers. An entry whose checksum fails ends the
// journal (a torn append at a power cut; nothing it protects was written).
//   'F' a file's first write: id 8, created 4 (1 or 0), old length 8, path
//   'B' old bytes: id 8, offset 8, the bytes
//   'K' a file whose length a restore keeps: id 8
//   'D' a deleted file: length of the path 4, path, backup path
constexpr char kMagic[8] = {'V', 'L', 'R', 'J', 'N', 'L', '0', '1'};
// The 8 magic bytes, the process id (4), a zero (4) and the start time in nanoseconds (8), as
// Create writes them.
constexpr size_t kHeaderLength = 24;
// Type 1, padding 3, length 4 and checksum 8: what an entry takes besides its payload.
constexpr size_t kEntryOverhead = 16;

// Shifting gives the same byte order on any host: 300 becomes 2c 01 00 00.
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
void PutU64(std::string& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}
// The cast to uint8_t keeps a byte such as 0x80 from being sign-extended into the higher bits
// where char is signed. The caller must make sure that four bytes exist from `at` on.
uint32_t GetU32(std::string_view in, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= uint32_t{static_cast<uint8_t>(in[at + i])} << (8 * i);
  return v;
}
uint64_t GetU64(std::string_view in, size_t at) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= uint64_t{static_cast<uint8_t>(in[at + i])} << (8 * i);
  return v;
}

// This is 64-bit FNV-1a, which detects torn entries. Its result is stored in journals, so changing
// it would make entries already on disk count as torn.
uint64_t Checksum(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (char c : bytes) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// The payload points into the bytes that were parsed, so that string must outlive the entry and
// stay unmodified.
struct Entry {
  char type;
  std::string_view payload;
};

// The whole entries from `from`; *end is where the last one ends.
std::vector<Entry> ParseEntries(std::string_view bytes, size_t from, size_t* end) {
  std::vector<Entry> entries;
  size_t at = from;
  // `from` must not exceed the size, or this unsigned subtraction wraps around.
  while (bytes.size() - at >= kEntryOverhead) {
    uint32_t length = GetU32(bytes, at + 4);
    // The length may be garbage from a torn write, so it is compared with what is left rather than
    // added to `at`.
    if (bytes.size() - at - kEntryOverhead < length) break;
    // The checksum covers type, padding, length and payload. An entry with an 8-byte payload is 24
    // bytes long: 16 are summed and the sum sits at at + 16.
    std::string_view body = bytes.substr(at, 8 + length);
    if (GetU64(bytes, at + 8 + length) != Checksum(body)) break;
    entries.push_back({bytes[at], bytes.substr(at + 8, length)});
    at += kEntryOverhead + length;
  }
  *end = at;
  return entries;
}

[[noreturn]] void WriteFailed(int error) {
  if (error == ENOSPC || error == EDQUOT || error == EFBIG) {
    throw RunTimeError(kDiskFull, "Disk full");
  }
  throw RunTimeError(kDeviceIoError, "Device I/O error");
}

// A write may take fewer bytes than asked, so the loop goes on from where it stopped and repeats
// calls broken by a signal. On failure errno tells the reason; a write of zero bytes sets none, so
// EIO is filled in for WriteFailed.
bool WriteAllAt(int fd, const char* data, size_t n, int64_t offset) {
  while (n > 0) {
    ssize_t r = ::pwrite(fd, data, n, offset);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      if (r == 0) errno = EIO;
      return false;
    }
    data += r;
    n -= static_cast<size_t>(r);
    offset += r;
  }
  return true;
}

// Reads by offset and so leaves the descriptor's position alone. If the file shrinks meanwhile,
// the string is cut to what was really read.
bool ReadAll(int fd, std::string* out) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return false;
  out->resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  while (got < out->size()) {
    ssize_t r = ::pread(fd, out->data() + got, out->size() - got, static_cast<off_t>(got));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) break;
    got += static_cast<size_t>(r);
  }
  out->resize(got);
  return true;
}

// "A.DAT" gives ".", "/A.DAT" gives "/" and "/x/A.DAT" gives "/x".
std::string DirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A rename or removal reaches the disk with its directory.
void SyncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// An open-file-description lock belongs to this open, not to the process, so a second open of the
// journal conflicts even within one program. The system drops it when the last descriptor closes,
// also when the run is killed. The call returns at once instead of waiting.
bool LockJournal(int fd) {
  struct flock range = {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = 0;
  range.l_len = 1;
  return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

// Wall-clock time, because the start times of different processes are compared when cut runs are
// put in order.
int64_t RealNanoseconds() {
  timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// Accepts the prefix, at least one digit and then nothing but '+' signs, one for each level of
// child run. That shuts out ".new" files and the "deleted-" backups, which carry the same prefix.
bool IsJournalName(std::string_view name) {
  if (!name.starts_with(kJournalPrefix)) return false;
  name.remove_prefix(std::strlen(kJournalPrefix));
  size_t digits = 0;
  while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
  if (digits == 0) return false;
  for (char c : name.substr(digits)) {
    if (c != '+') return false;
  }
  return true;
}

std::string Plural(int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Puts back what one journal holds, last entry first. Throws
// std::runtime_error when a file cannot be written.
std::string RestoreJournal(int journal_fd, const std::string& journal_path) {
  std::string bytes;
  if (!ReadAll(journal_fd, &bytes)) {
    throw std::runtime_error("cannot read the journal " + journal_path);
  }
  if (bytes.size() < kHeaderLength || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    return "";  // made but never written to: nothing to put back
  }
  size_t end;
  std::vector<Entry> entries = ParseEntries(bytes, kHeaderLength, &end);
  uint32_t pid = GetU32(bytes, 8);

  struct FileInfo {
    std::string path;
    bool created = false;
    int64_t old_size = 0;
    bool keep_size = false;
  };
  // The walk below goes backwards and meets a file's 'B' entries before the 'F' entry holding its
  // path, so a forward pass collects the paths and flags first.
  std::map<uint64_t, FileInfo> files;
  for (const Entry& entry : entries) {
    if (entry.type == 'F' && entry.payload.size() >= 20) {
      FileInfo& info = files[GetU64(entry.payload, 0)];
      info.created = GetU32(entry.payload, 8) != 0;
      info.old_size = static_cast<int64_t>(GetU64(entry.payload, 12));
      info.path = std::string(entry.payload.substr(20));
    } else if (entry.type == 'K' && entry.payload.size() >= 8) {
      files[GetU64(entry.payload, 0)].keep_size = true;
    }
  }

  std::map<std::string, int> open;  // host path -> descriptor
  std::set<std::string> directories;
  auto fail = [&](const std::string& what, const std::string& path) {
    for (auto& [p, fd] : open) ::close(fd);
    throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
  };
  // Opens each path once. A missing file is remembered as -1 and its entries are skipped, while
  // any other failure to open ends the restore.
  auto descriptor = [&](const std::string& path) -> int {
    auto it = open.find(path);
    if (it != open.end()) return it->second;
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno != ENOENT) fail("cannot open", path);
    open[path] = fd;
    return fd;
  };
  // Must run before a path is removed or renamed over: a cached descriptor would still refer to
  // the old file, and a cached -1 would hide the one brought back. Entries handled afterwards open
  // the path anew.
  auto forget = [&](const std::string& path) {
    auto it = open.find(path);
    if (it == open.end()) return;
    if (it->second >= 0) {
      ::fdatasync(it->second);
      ::close(it->second);
    }
    open.erase(it);
  };

  int64_t records = 0;
  std::set<std::string> paths;
  // Backwards, so that the oldest bytes are written last and win. If a parent saved 1 and wrote 2,
  // and its child then saved 2 and wrote 3, the walk writes 2 and then 1.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    std::string_view payload = it->payload;
    if (it->type == 'B' && payload.size() >= 16) {
      auto info = files.find(GetU64(payload, 0));
      if (info == files.end()) continue;
      int fd = descriptor(info->second.path);
      if (fd < 0) continue;  // gone since: nothing to put back into
      std::string_view old = payload.substr(16);
      if (!WriteAllAt(fd, old.data(), old.size(), static_cast<int64_t>(GetU64(payload, 8)))) {
        fail("cannot write", info->second.path);
      }
      ++records;
      paths.insert(info->second.path);
    } else if (it->type == 'F' && payload.size() >= 20) {
      const FileInfo& info = files[GetU64(payload, 0)];
      paths.insert(info.path);
      // A created file goes altogether, unless a 'K' entry says to keep it. One already missing
      // counts as removed.
      if (info.created && !info.keep_size) {
        forget(info.path);
        if (::unlink(info.path.c_str()) != 0 && errno != ENOENT) fail("cannot remove", info.path);
        directories.insert(DirectoryOf(info.path));
      } else if (!info.created && !info.keep_size) {
        int fd = descriptor(info.path);
        struct stat st;
        // Reached after the file's 'B' entries, since 'F' was written before them. The file is cut
        // if it grew beyond its old length.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > info.old_size &&
            ::ftruncate(fd, info.old_size) != 0) {
          fail("cannot cut back", info.path);
        }
      }
    } else if (it->type == 'D' && payload.size() >= 4) {
      uint32_t length = GetU32(payload, 0);
      if (payload.size() < 4 + length) continue;
      std::string original(payload.substr(4, length));
      std::string backup(payload.substr(4 + length));
      // A restore that was itself cut short can be repeated: a backup already renamed back is no
      // longer there, and its entry is passed over.
      struct stat st;
      if (::lstat(backup.c_str(), &st) != 0) continue;  // the delete never happened
      forget(original);
      if (::rename(backup.c_str(), original.c_str()) != 0) fail("cannot bring back", original);
      directories.insert(DirectoryOf(original));
      paths.insert(original);
    }
  }
  // The restored data must reach the disk before RestoreFamily removes the journal, or a power cut
  // in between could lose both.
  for (auto& [path, fd] : open) {
    if (fd < 0) continue;
    if (::fdatasync(fd) != 0) fail("cannot write", path);
    ::close(fd);
  }
  open.clear();
  for (const std::string& directory : directories) SyncDirectory(directory);
  return "put back " + Plural(records, "record", "records") + " in " +
         Plural(static_cast<int64_t>(paths.size()), "file", "files") +
         " changed by a run cut short (process " + std::to_string(pid) + ")";
}

// Restores the journals of one family, deepest (newest) first, and removes
// them. The caller holds their locks.
std::vector<std::string> RestoreFamily(std::vector<std::pair<std::string, int>> members) {
  // Names within a family differ in their count of '+', so the longest path is the innermost
  // child. Its changes lie on top of its parent's and must be undone first.
  std::sort(members.begin(), members.end(),
            [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  std::vector<std::string> messages;
  for (auto& [path, fd] : members) {
    // If this throws, this journal and those not yet handled stay on disk and can be tried again.
    std::string message = RestoreJournal(fd, path);
    if (!message.empty()) messages.push_back(message);
    ::unlink(path.c_str());
    SyncDirectory(DirectoryOf(path));
  }
  return messages;
}

std::vector<std::string> JournalNames(const std::string& directory) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    if (IsJournalName(entry->d_name)) names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return names;
}

// A journal still being made under a name (killed before its rename)
// holds no entry: it is removed once it is unlocked and a minute old (a
// living run names it within moments of making it).
void RemoveUnfinishedJournals(const std::string& directory) {
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return;
  // Names are gathered first and removed after the directory is closed, so the listing is not
  // changed while it is read.
  std::vector<std::string> unfinished;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name.ends_with(".new") && IsJournalName(name.substr(0, name.size() - 4))) {
      unfinished.emplace_back(name);
    }
  }
  ::closedir(dir);
  for (const std::string& name : unfinished) {
    std::string path = directory + "/" + name;
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st;
    bool old = ::fstat(fd, &st) == 0 && st.st_mtime < ::time(nullptr) - 60;
    if (old && LockJournal(fd)) ::unlink(path.c_str());
    ::close(fd);
  }
}

}  // namespace

// No file is made here. Create runs at the first Sync with something to write or at PrepareChild,
// so a run that changes nothing leaves no journal.
RunJournal::RunJournal(std::string path) : path_(std::move(path)) {}

// Closing the descriptor also drops the lock, which is what marks the journal as that of a cut
// run.
RunJournal::~RunJournal() {
  // A run that ends without Commit leaves its journal for the next start.
  if (fd_ >= 0) ::close(fd_);
}

// A path found in the environment is taken as it stands. One that ends in '+', as PrepareChild
// returns it, makes Commit merge into the parent's journal.
std::unique_ptr<RunJournal> RunJournal::ForThisProcess(const std::string& working_directory) {
  const char* inherited = std::getenv(kJournalVariable);
  if (inherited != nullptr && *inherited != '\0') return std::make_unique<RunJournal>(inherited);
  return std::make_unique<RunJournal>(working_directory + "/" + kJournalPrefix +
                                      std::to_string(::getpid()));
}

// Call this before making the file: the entry is on disk on return, so a cut right after the
// creation still removes it. The inode is not known yet, so the result has to be passed to Opened
// as `created`.
std::shared_ptr<RunJournal::File> RunJournal::WillCreate(const std::string& path) {
  auto file = std::make_shared<File>();
  // Process id in the upper half, counter in the lower: process 5 with counter 1 gives
  // 0x0000000500000001. A child's entries can end up in its parent's journal, where plain counters
  // would clash.
  file->id = (uint64_t{static_cast<uint32_t>(::getpid())} << 32) | next_id_++;
  file->path = path;
  file->created = true;
  Describe(*file, 0);
  Sync();
  return file;
}

std::shared_ptr<RunJournal::File> RunJournal::Opened(dev_t device, ino_t inode,
                                                     const std::string& path,
                                                     std::shared_ptr<File> created) {
  // A reference into the map, so the assignments below update the stored entry, which starts out
  // null for a new inode.
  auto& file = files_[{device, inode}];
  if (created) {
    file = std::move(created);
    return file;
  }
  // The same inode under another name is another file that reused it.
  if (file && file->path != path) file.reset();
  if (!file) {
    file = std::make_shared<File>();
    file->id = (uint64_t{static_cast<uint32_t>(::getpid())} << 32) | next_id_++;
    file->path = path;
  }
  return file;
}

// Works in memory only; the entry protects nothing until Sync returns. The checksum starts at this
// entry, not at the beginning of the pending bytes.
void RunJournal::Append(uint8_t type, const std::string& payload) {
  size_t start = pending_.size();
  pending_.push_back(static_cast<char>(type));
  pending_.append(3, '\0');
  PutU32(pending_, static_cast<uint32_t>(payload.size()));
  pending_ += payload;
  PutU64(pending_, Checksum(std::string_view(pending_).substr(start)));
  entries_made_ = true;
}

// Has to come before the file's first change, since `size` becomes the length that a restore cuts
// back to. A created file counts as empty before the run.
void RunJournal::Describe(File& file, int64_t size) {
  file.old_size = file.created ? 0 : size;
  std::string payload;
  PutU64(payload, file.id);
  PutU32(payload, file.created ? 1 : 0);
  PutU64(payload, static_cast<uint64_t>(file.old_size));
  payload += file.path;
  Append('F', payload);
  file.described = true;
}

void RunJournal::Protect(File& file, int64_t offset, int64_t n, int64_t size,
                         const ReadOld& read_old) {
  // Bytes beyond the old length need no saving, because a restore cuts them off. With an old
  // length of 100, a write of 20 bytes at 90 saves 90 to 100. The entries are only queued here, so
  // the caller must Sync before it overwrites anything.
  if (!file.described) Describe(file, size);
  int64_t limit = std::min(offset + n, file.old_size);
  if (offset >= limit || file.kept.Covers(offset, limit)) return;
  // Bytes already saved are left out, since by now they may hold the run's own data. With 10-20
  // kept, a write over 5-30 adds entries for 5-10 and 20-30.
  file.kept.ForEachGap(offset, limit, [&](int64_t from, int64_t to) {
    std::string payload;
    PutU64(payload, file.id);
    PutU64(payload, static_cast<uint64_t>(from));
    size_t at = payload.size();
    payload.resize(at + static_cast<size_t>(to - from));
    read_old(from, payload.data() + at, static_cast<size_t>(to - from));
    Append('B', payload);
  });
  // Marked after the reads, so a range whose read_old throws does not count as saved.
  file.kept.Add(offset, limit);
}

void RunJournal::KeepSize(File& file) {
  // A file without an 'F' entry has no length to go back to, so nothing needs recording.
  if (!file.described || file.size_kept) return;
  std::string payload;
  PutU64(payload, file.id);
  Append('K', payload);
  file.size_kept = true;
  Sync();
}

void RunJournal::Create() {
  int old;
  do {
    old = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
  } while (old < 0 && errno == EINTR);
  if (old >= 0) {
    // Left by a run of this name that is gone: put back first.
    if (!LockJournal(old)) {
      ::close(old);
      throw RunTimeError(kPathFileAccess, "Path/File access error");
    }
    try {
      // This also unlinks the old journal. That frees the name for linkat below, which fails on an
      // existing one.
      RestoreFamily({{path_, old}});
    } catch (const std::runtime_error&) {
      ::close(old);
      throw RunTimeError(kPathFileAccess, "Path/File access error");
    }
    ::close(old);
  }
  // The journal is made nameless (or, where the file system cannot, under
  // a name that no start takes for a journal), locked and with its header
  // on disk, and only then named: another program starting meanwhile never
  // finds this living run's journal unlocked and puts it back.
  std::string fresh;
  int fd;
  do {
    fd = ::open(DirectoryOf(path_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
  } while (fd < 0 && errno == EINTR);
  // These errors mean that nameless files are not supported here; any other one is reported below.
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    fresh = path_ + ".new";
    do {
      fd = ::open(fresh.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
  }
  if (fd < 0) {
    if (errno == ENOSPC || errno == EDQUOT) throw RunTimeError(kDiskFull, "Disk full");
    throw RunTimeError(kPathFileAccess, "Path/File access error");
  }
  if (!LockJournal(fd)) {
    ::close(fd);
    throw RunTimeError(kPathFileAccess, "Path/File access error");
  }
  std::string header(kMagic, sizeof kMagic);
  PutU32(header, static_cast<uint32_t>(::getpid()));
  PutU32(header, 0);
  PutU64(header, static_cast<uint64_t>(RealNanoseconds()));
  bool named = WriteAllAt(fd, header.data(), header.size(), 0) && ::fdatasync(fd) == 0;
  if (named && fresh.empty()) {
    // Linking through /proc with AT_SYMLINK_FOLLOW gives the nameless file its name.
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    named = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path_.c_str(), AT_SYMLINK_FOLLOW) == 0;
  } else if (named) {
    named = ::rename(fresh.c_str(), path_.c_str()) == 0;
  }
  if (!named) {
    // Saved first, because unlink and close may change errno.
    int error = errno;
    if (!fresh.empty()) ::unlink(fresh.c_str());
    ::close(fd);
    WriteFailed(error);
  }
  SyncDirectory(DirectoryOf(path_));
  // Set once everything has succeeded. After a throw fd_ is still negative and the queued entries
  // remain, so the next Sync starts over.
  fd_ = fd;
  synced_size_ = static_cast<int64_t>(header.size());
}

void RunJournal::Sync() {
  if (pending_.empty()) return;
  if (fd_ < 0) Create();
  // Writes at the tracked end of the journal and flushes. On failure the file is cut back and the
  // entries stay queued, so another Sync writes them again at the same offset.
  if (!WriteAllAt(fd_, pending_.data(), pending_.size(), synced_size_) || ::fdatasync(fd_) != 0) {
    int error = errno;
    (void)::ftruncate(fd_, synced_size_);
    WriteFailed(error);
  }
  synced_size_ += static_cast<int64_t>(pending_.size());
  pending_.clear();
}

void RunJournal::Delete(const std::string& host_path) {
  struct stat st;
  if (::lstat(host_path.c_str(), &st) != 0) {
    throw RunTimeError(errno == ENOTDIR ? kPathNotFound : kFileNotFound, "File not found");
  }
  // Counts over the whole process, so that together with the process id each backup name is new,
  // even when the same file is deleted twice.
  static int deleted = 0;
  std::string backup = DirectoryOf(host_path) + "/" + kJournalPrefix + "deleted-" +
                       std::to_string(::getpid()) + "-" + std::to_string(++deleted) + "-" +
                       BaseName(host_path);
  std::string payload;
  PutU32(payload, static_cast<uint32_t>(host_path.size()));
  payload += host_path;
  payload += backup;
  // The entry is on disk before the rename. If the rename then fails or is not reached, no backup
  // exists and a restore skips the entry. The backup stays in the same directory, so the rename
  // does not cross file systems.
  Append('D', payload);
  Sync();
  if (::rename(host_path.c_str(), backup.c_str()) != 0) {
    throw RunTimeError(errno == ENOENT ? kFileNotFound : kPathFileAccess, "Path/File access error");
  }
  backups_.push_back(backup);
}

std::string RunJournal::PrepareChild() {
  // The journal must exist even when nothing is queued, because the child's Commit opens it by
  // name. The savepoint marks where the child's entries will start.
  if (fd_ < 0) Create();
  Sync();
  savepoint_ = synced_size_;
  return path_ + "+";
}

std::string RunJournal::AfterChild() {
  // Call this after the child ends and before the next Sync: the child appends through its own
  // descriptor, so until then synced_size_ is out of date and a Sync would overwrite its entries.
  // A child journal still on disk means the child was cut; none means that it committed or made
  // none.
  if (fd_ < 0) return "";
  std::string child = BaseName(path_) + "+";
  std::vector<std::pair<std::string, int>> left;
  for (const std::string& name : JournalNames(DirectoryOf(path_))) {
    if (!name.starts_with(child)) continue;
    std::string path = DirectoryOf(path_) + "/" + name;
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) continue;
    if (!LockJournal(fd)) {  // a grandchild that still runs: not ours to touch
      ::close(fd);
      continue;
    }
    left.emplace_back(path, fd);
  }
  std::string message;
  if (!left.empty()) {
    std::vector<std::string> messages;
    try {
      messages = RestoreFamily(left);
    } catch (const std::runtime_error& error) {
      for (auto& [path, fd] : left) ::close(fd);
      throw RunTimeError(kDeviceIoError, error.what());
    }
    for (auto& [path, fd] : left) ::close(fd);
    for (const std::string& m : messages) message += (message.empty() ? "" : "\n") + m;
    // What the cut child may have begun to append goes too.
    if (::ftruncate(fd_, savepoint_) == 0) ::fdatasync(fd_);
    synced_size_ = savepoint_;
    return message;
  }
  // The child ended well and appended its entries: the backups of the
  // files it deleted are this run's to remove at its end.
  std::string bytes;
  if (!ReadAll(fd_, &bytes)) return "";
  size_t end;
  // Reads just what was added since PrepareChild. The minimum keeps the start inside the file if
  // it is shorter than expected.
  std::vector<Entry> entries =
      ParseEntries(bytes, static_cast<size_t>(std::min<int64_t>(savepoint_, bytes.size())), &end);
  for (const Entry& entry : entries) {
    entries_made_ = true;
    if (entry.type == 'D' && entry.payload.size() >= 4) {
      uint32_t length = GetU32(entry.payload, 0);
      if (entry.payload.size() >= 4 + length) {
        backups_.emplace_back(entry.payload.substr(4 + length));
      }
    }
  }
  // Drops an incomplete tail, so that the next Sync continues right behind the last whole entry.
  if (end < bytes.size()) (void)::ftruncate(fd_, static_cast<off_t>(end));
  synced_size_ = static_cast<int64_t>(end);
  return "";
}

// Commit clears both flags, so this covers files created since the last Commit.
std::set<std::string> RunJournal::CreatedDirectories() const {
  std::set<std::string> directories;
  for (const auto& [key, file] : files_) {
    if (file->created && file->described) directories.insert(DirectoryOf(file->path));
  }
  return directories;
}

void RunJournal::Commit() {
  Sync();
  if (fd_ >= 0) {
    bool merged = false;
    if (path_.ends_with('+')) {
      std::string parent = path_.substr(0, path_.size() - 1);
      // If the parent's journal cannot be opened, the run is finished like one without a parent.
      int out = ::open(parent.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      if (out >= 0) {
        std::string bytes;
        bool ok = ReadAll(fd_, &bytes) && bytes.size() >= kHeaderLength;
        std::string_view body = ok ? std::string_view(bytes).substr(kHeaderLength) : "";
        size_t done = 0;
        while (ok && done < body.size()) {
          ssize_t r = ::write(out, body.data() + done, body.size() - done);
          if (r < 0 && errno == EINTR) continue;
          if (r <= 0) ok = false;
          else done += static_cast<size_t>(r);
        }
        if (ok && ::fdatasync(out) != 0) ok = false;
        // A failed merge throws before this run's own journal is removed, so its changes can still
        // be put back.
        int error = errno;
        ::close(out);
        if (!ok) WriteFailed(error);
        merged = true;
      }
    }
    // After a merge the backups must stay, since the parent may yet be cut and need them; its
    // AfterChild takes them over.
    if (!merged) {
      for (const std::string& backup : backups_) ::unlink(backup.c_str());
      for (const std::string& backup : backups_) SyncDirectory(DirectoryOf(backup));
    }
    ::unlink(path_.c_str());
    // With the journal gone, nothing puts the run's changes back any more. The lock is held until
    // the name is removed, so no other start can take the journal for a cut one.
    SyncDirectory(DirectoryOf(path_));
    ::close(fd_);
    fd_ = -1;
  } else {
    for (const std::string& backup : backups_) ::unlink(backup.c_str());
  }
  backups_.clear();
  synced_size_ = 0;
  savepoint_ = 0;
  entries_made_ = false;
  // The present contents are the new starting point: a later write describes the file again and
  // saves its bytes afresh.
  for (auto& [key, file] : files_) {
    file->created = false;
    file->described = false;
    file->size_kept = false;
    file->kept.clear();
  }
}

std::vector<std::string> RestoreCutRuns(const std::string& directory) {
  RemoveUnfinishedJournals(directory);
  std::map<std::string, std::vector<std::string>> families;
  for (const std::string& name : JournalNames(directory)) {
    // Dropping the '+' signs groups a run with its children: names ending in 12, 12+ and 12++ form
    // one family.
    std::string top = name;
    while (top.ends_with('+')) top.pop_back();
    families[top].push_back(directory + "/" + name);
  }
  struct Family {
    int64_t started = 0;
    std::vector<std::pair<std::string, int>> members;
  };
  std::vector<Family> cut;
  for (auto& [top, paths] : families) {
    Family family;
    bool living = false;
    for (const std::string& path : paths) {
      int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
      if (fd < 0) continue;
      if (!LockJournal(fd)) {
        ::close(fd);
        // One living member spares the whole family, since a running parent deals with its
        // children's journals in AfterChild.
        living = true;
        break;
      }
      char header[kHeaderLength];
      if (::pread(fd, header, sizeof header, 0) == static_cast<ssize_t>(sizeof header)) {
        int64_t started = static_cast<int64_t>(GetU64(std::string_view(header, sizeof header), 16));
        // The earliest start among the members stands for the family.
        if (family.members.empty() || started < family.started) family.started = started;
      }
      family.members.emplace_back(path, fd);
    }
    if (living) {
      for (auto& [path, fd] : family.members) ::close(fd);
      continue;
    }
    if (!family.members.empty()) cut.push_back(std::move(family));
  }
  // Newest first: a later run saved bytes that an earlier cut run may have written, so its changes
  // have to be undone before the earlier one's.
  std::sort(cut.begin(), cut.end(),
            [](const Family& a, const Family& b) { return a.started > b.started; });
  std::vector<std::string> messages;
  for (size_t i = 0; i < cut.size(); ++i) {
    try {
      for (std::string& message : RestoreFamily(cut[i].members)) {
        messages.push_back(std::move(message));
      }
    } catch (...) {
      // Families before i are closed already. Closing the rest drops their locks, and the journals
      // still on disk wait for another start.
      for (size_t j = i; j < cut.size(); ++j) {
        for (auto& [path, fd] : cut[j].members) ::close(fd);
      }
      throw;
    }
    for (auto& [path, fd] : cut[i].members) ::close(fd);
  }
  return messages;
}

}  // namespace platform
