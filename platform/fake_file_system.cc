/*
 * Keeps DOS files as byte strings in memory, with record locks, so that code using a FileSystem
 * can run without a disk. Each name is reduced to a key into one map of shared File objects. A
 * random open wraps the File in its own MemoryStorage, so all opens of a file see the same bytes
 * and each other's locks. A text open reads from a copy taken at that moment.
 */
#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

#include "platform/coding.h"
#include "platform/file_system.h"
#include "platform/runtime_error.h"

namespace platform {

// Shared by the map and by each open storage, so it lives until the last of them lets go.
struct FakeFileSystem::File {
  std::string bytes;
  // Locked ranges [offset, end): by another computer, and by any open of
  // this process (keyed by the storage that holds it).
  std::vector<std::pair<int64_t, int64_t>> foreign;
  std::vector<std::tuple<const void*, int64_t, int64_t>> held;
};

// One object per open; its address is the owner recorded with its locks, which is how two opens of
// one file in the same process can conflict.
class MemoryStorage : public RecordStorage {
 public:
  MemoryStorage(std::shared_ptr<FakeFileSystem::File> file) : file_(std::move(file)) {}
  int64_t Size() override { return static_cast<int64_t>(file_->bytes.size()); }
  size_t Read(int64_t offset, char* buffer, size_t n) override {
    CheckLocks(offset, n);
    if (offset >= Size()) return 0;
    // A read across the end is cut short: 8 bytes asked at offset 6 of a 10-byte file give 4. The
    // check above keeps this subtraction from going below zero.
    size_t got = std::min<size_t>(n, file_->bytes.size() - offset);
    std::memcpy(buffer, file_->bytes.data() + offset, got);
    return got;
  }
  void Write(int64_t offset, const char* bytes, size_t n) override {
    CheckLocks(offset, n);
    // Writing past the end fills the gap with zero bytes: 2 bytes at offset 10 of a 4-byte file
    // make it 12 long, with 4 to 9 zero. The lock check comes first, so a refused write changes
    // nothing.
    if (file_->bytes.size() < offset + n) file_->bytes.resize(offset + n, '\0');
    std::memcpy(file_->bytes.data() + offset, bytes, n);
  }
  void Lock(int64_t offset, int64_t n) override {
    CheckLocks(offset, n);
    file_->held.emplace_back(this, offset, offset + n);
  }
  // Frees only a range with the same owner, offset and length: after Lock(0, 128), Unlock(0, 64)
  // does nothing. A range locked twice by this open is freed by one call.
  void Unlock(int64_t offset, int64_t n) override {
    auto& held = file_->held;
    held.erase(std::remove(held.begin(), held.end(), std::make_tuple(static_cast<const void*>(this),
                                                                     offset, offset + n)),
               held.end());
  }
  void Close() override {
    // Drops the locks of this open only; the bytes and the locks of other opens stay.
    auto& held = file_->held;
    held.erase(std::remove_if(held.begin(), held.end(),
                              [this](const auto& h) { return std::get<0>(h) == this; }),
               held.end());
  }

 private:
  // A range locked by another computer or through another open conflicts.
  void CheckLocks(int64_t offset, int64_t n) {
    int64_t end = offset + n;
    for (auto [from, to] : file_->foreign) {
      // Ranges are half-open, so neighbours do not conflict: a lock on [0, 128) stops an access at
      // 127 but not one at 128.
      if (from < end && offset < to) throw RunTimeError(kPermissionDenied, "Permission denied");
    }
    for (auto& [owner, from, to] : file_->held) {
      if (owner != this && from < end && offset < to) {
        throw RunTimeError(kPermissionDenied, "Permission denied");
      }
    }
  }
  std::shared_ptr<FakeFileSystem::File> file_;
};

namespace {

class MemoryTextReader : public TextReader {
 public:
  explicit MemoryTextReader(std::string text) : stream_(std::move(text)) {}
  bool ReadLine(std::string* line) override {
    if (!std::getline(stream_, *line)) return false;
    // Accepts lines ending in CR LF as well as LF. An empty line is still a line and returns true.
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return true;
  }
  void Close() override {}

 private:
  std::istringstream stream_;
};

}  // namespace

FakeFileSystem::FakeFileSystem() = default;
FakeFileSystem::~FakeFileSystem() = default;

// "c:order1.que" and "ORDER1.QUE" share a key. Other drives stay in it, and so does a leading "\":
// "C:\X" becomes "\X", a different file from "X".
std::string FakeFileSystem::Key(std::string_view dos_name) const {
  std::string key(TrimRight(dos_name));
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (key.size() >= 2 && key.compare(0, 2, "C:") == 0) key.erase(0, 2);
  return key;
}

std::string& FakeFileSystem::Contents(std::string_view dos_name) {
  auto& file = files_[Key(dos_name)];
  if (!file) file = std::make_shared<File>();
  return file->bytes;
}

std::unique_ptr<RandomFile> FakeFileSystem::OpenRandom(std::string_view dos_name,
                                                        int record_length,
                                                        std::source_location where) {
  std::string key = Key(dos_name);
  // Tested before the map is indexed, which would add an entry for the empty name. "C:" alone ends
  // up here too.
  if (key.empty()) throw RunTimeError(kBadFileName, "Bad file name", where);
  auto& file = files_[key];
  if (!file) file = std::make_shared<File>();
  opened.push_back(key);
  return std::make_unique<RandomFile>(key, record_length, std::make_unique<MemoryStorage>(file),
                                      open_);
}

std::unique_ptr<TextReader> FakeFileSystem::OpenText(std::string_view dos_name,
                                                      std::source_location where) {
  auto it = files_.find(Key(dos_name));
  if (it == files_.end()) throw RunTimeError(kFileNotFound, "File not found", where);
  opened.push_back(it->first);
  return std::make_unique<MemoryTextReader>(it->second->bytes);
}

void FakeFileSystem::Delete(std::string_view dos_name, std::source_location where) {
  // Removes the name only: a storage still open keeps its File, and opening the name again starts
  // a new empty one.
  if (files_.erase(Key(dos_name)) == 0) throw RunTimeError(kFileNotFound, "File not found", where);
}

bool FakeFileSystem::Exists(std::string_view dos_name) { return files_.count(Key(dos_name)) > 0; }

std::string FakeFileSystem::HostPath(std::string_view dos_name) { return Key(dos_name); }

void FakeFileSystem::CloseAll(std::source_location where) {
  Attempt(where, [&] { open_->CloseAll(); });
}

void FakeFileSystem::LockForeign(std::string_view dos_name, int64_t offset, int64_t n) {
  // Called for its side effect: it creates the file when missing, so the pointer used next is set.
  Contents(dos_name);
  files_[Key(dos_name)]->foreign.emplace_back(offset, offset + n);
}

void FakeFileSystem::UnlockForeign(std::string_view dos_name, int64_t offset, int64_t n) {
  auto& foreign = files_[Key(dos_name)]->foreign;
  foreign.erase(std::remove(foreign.begin(), foreign.end(), std::make_pair(offset, offset + n)),
                foreign.end());
}

}  // namespace platform
