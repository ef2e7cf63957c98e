/*
 * Turns a DOS file name into a path on the host. Drive letters stand for directories, read from
 * the environment or given to the constructor, and C: falls back to the working directory.
 * HostPath checks the name, splits it at the separators, picks the starting directory and walks
 * down from there, matching each component to a directory entry without regard to case.
 * Directories on the way must exist, but the last component need not, so that a file yet to be
 * created can be named too.
 */
#include "platform/dos_names.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/coding.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

// toupper is undefined for negative values other than EOF, so a char above 0x7F must pass through
// unsigned char.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool SameWithoutCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

bool IsDirectory(const std::string& path) {
  struct stat st;
  // stat follows symbolic links, so a link to a directory counts as a directory.
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Join(const std::string& directory, std::string_view name) {
  std::string path = directory;
  if (path.empty() || path.back() != '/') path.push_back('/');
  path.append(name);
  return path;
}

// The host spelling of name in directory: the name itself when it exists,
// else the entry equal to it without case (the lowest in byte order when
// several are, so that the choice does not depend on the directory order).
std::optional<std::string> FindEntry(const std::string& directory, std::string_view name) {
  struct stat st;
  // lstat does not follow links, so a link whose target is gone still counts as an entry.
  if (::lstat(Join(directory, name).c_str(), &st) == 0) return std::string(name);
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (const dirent* entry = ::readdir(dir)) {
    std::string_view entry_name(entry->d_name);
    // For "a.dat" with the entries "A.dat" and "A.DAT" the result is "A.DAT", as 'D' sorts before
    // 'd'.
    if (SameWithoutCase(entry_name, name) && (!found || entry_name < *found)) {
      // Copied, since the next readdir may overwrite the entry that the view points into.
      found = std::string(entry_name);
    }
  }
  ::closedir(dir);
  return found;
}

std::string CurrentDirectory() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // ERANGE means that the path did not fit, and the buffer is doubled for another try; any other
    // error gives up.
    if (errno != ERANGE) return ".";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

}  // namespace

DosNames::DosNames(std::map<char, std::string> drives, std::string working_directory)
    : drives_(std::move(drives)), working_directory_(std::move(working_directory)) {}

DosNames DosNames::FromEnvironment() {
  std::string working_directory = CurrentDirectory();
  std::map<char, std::string> drives;
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    std::string setting = std::string("VELOR_DRIVE_") + letter;
    const char* value = std::getenv(setting.c_str());
    if (value == nullptr || *value == '\0') continue;
    std::string directory = value;
    // A relative setting "data" under the working directory /home/u becomes /home/u/data.
    if (directory[0] != '/') directory = Join(working_directory, directory);
    drives[letter] = directory;
  }
  return DosNames(std::move(drives), std::move(working_directory));
}

// A setting for C: wins over the working directory. The pointer leads into this object and must
// not outlive it; null means that the drive has no directory.
const std::string* DosNames::DriveRoot(char letter) const {
  letter = Upper(letter);
  auto it = drives_.find(letter);
  if (it != drives_.end()) return &it->second;
  if (letter == 'C') return &working_directory_;
  return nullptr;
}

std::string DosNames::HostPath(std::string_view dos_name, std::source_location where) const {
  std::string_view name = TrimRight(dos_name);
  auto bad_name = [&](const char* reason) {
    return RunTimeError(kBadFileName, "Bad file name", where).Because(reason);
  };
  auto missing_directory = [&](const std::string& directory) {
    return RunTimeError(kPathNotFound, "Path not found", where)
        .Because("the directory " + directory + " does not exist");
  };
  if (name.empty()) throw bad_name("the name is blank");

  char drive = 'C';
  bool drive_given = false;
  if (name.size() >= 2 && name[1] == ':') {
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) {
      throw bad_name("the drive is not a letter");
    }
    drive = Upper(name[0]);
    drive_given = true;
    name.remove_prefix(2);
  }
  // The colon of the drive has been removed by now, so one found here is misplaced. A zero byte
  // would cut the path short when it goes to the host as a C string.
  for (char c : name) {
    if (c == ':' || c == '*' || c == '?' || c == '\0') {
      throw bad_name("the name holds a character that no file name may hold");
    }
  }

  std::vector<std::string_view> components;
  size_t start = 0;
  // The index runs one past the last character so that the end closes a component as a separator
  // does. Empty components are dropped: \A\\B gives A and B.
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == '\\' || name[i] == '/') {
      if (i > start) components.push_back(name.substr(start, i - start));
      start = i + 1;
    }
  }
  if (components.empty()) throw bad_name("the name has no file in it");

  const std::string* root = DriveRoot(drive);
  if (root == nullptr) {
    throw RunTimeError(kDeviceUnavailable, "Device unavailable", where)
        .Because(std::string("drive ") + drive + ": has no directory (VELOR_DRIVE_" + drive +
                 " is not set)");
  }
  // At least one component was found, so name has a first character.
  bool from_root = name[0] == '\\' || name[0] == '/';
  // The current directory of C: is the working directory; every other
  // drive is only ever at its root.
  bool from_working = !from_root && !(drive_given && drive != 'C');
  // X and C:X start in the working directory, C:\X at the root of C:, and D:X as well as D:\X at
  // the root of D:.
  std::string base = from_working ? working_directory_ : *root;
  if (!IsDirectory(base)) throw missing_directory(base);

  // As in DOS, ".." at the root of a drive stays at the root: the path is
  // the drive's directory and the components below it, and ".." takes one
  // of them off when there is one. The working directory counts as below
  // the drive's directory when it lies inside it, else as its own root.
  std::string floor = base;
  std::vector<std::string> below;
  // With C: at /srv and the working directory /srv/a/b, floor becomes /srv and below holds a and
  // b, so ..\..\..\X gives /srv/X.
  if (from_working && *root != working_directory_) {
    std::string prefix = *root;
    // The closing slash keeps /srv from matching /srvdata.
    if (prefix.empty() || prefix.back() != '/') prefix.push_back('/');
    if (working_directory_.starts_with(prefix)) {
      floor = *root;
      std::string_view rest = std::string_view(working_directory_).substr(prefix.size());
      size_t at = 0;
      while (at < rest.size()) {
        size_t slash = rest.find('/', at);
        if (slash == std::string_view::npos) slash = rest.size();
        if (slash > at) below.emplace_back(rest.substr(at, slash - at));
        at = slash + 1;
      }
    }
  }
  auto current = [&] {
    std::string path = floor;
    for (const std::string& component : below) path = Join(path, component);
    return path;
  };

  std::string path = current();
  for (size_t i = 0; i < components.size(); ++i) {
    std::string_view component = components[i];
    bool last = i + 1 == components.size();
    if (component == "." || component == "..") {
      if (component == ".." && !below.empty()) below.pop_back();
      path = current();
      // If this was the last component, the result is the directory itself.
      continue;
    }
    std::optional<std::string> entry = FindEntry(path, component);
    if (last) {
      // Without a match the name keeps the spelling that was given.
      path = Join(path, entry ? *entry : std::string(component));
    } else {
      if (!entry) throw missing_directory(Join(path, std::string(component)));
      below.push_back(*entry);
      path = current();
      // The entry may be a plain file, which cannot hold the next component.
      if (!IsDirectory(path)) throw missing_directory(path);
    }
  }
  return path;
}

}  // namespace platform
