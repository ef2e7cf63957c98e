#include "platform/system_programs.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/host_reason.h"
#include "platform/runtime_error.h"

extern char** environ;

namespace platform {

namespace {

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool IsBatch(std::string_view name) {
  if (name.size() < 4) return false;
  std::string_view tail = name.substr(name.size() - 4);
  return tail[0] == '.' && (tail[1] | 0x20) == 'b' && (tail[2] | 0x20) == 'a' &&
         (tail[3] | 0x20) == 't';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A batch file needs only to be read (by the shell); anything else must be
// executable.
bool Startable(const std::string& path, bool batch) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return ::access(path.c_str(), batch ? R_OK : X_OK) == 0;
}

// The file of that name in a directory: written so, or else the one entry
// that matches without case.
std::optional<std::string> InDirectory(const std::string& directory, std::string_view name,
                                       bool batch) {
  std::string exact = directory + "/" + std::string(name);
  if (Startable(exact, batch)) return exact;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = ::readdir(dir)) {
    if (EqualsIgnoringCase(entry->d_name, name)) {
      std::string path = directory + "/" + entry->d_name;
      if (Startable(path, batch)) {
        found = path;
        break;
      }
    }
  }
  ::closedir(dir);
  return found;
}

// The environment for a new program: this one's, with the key script (and
// the file for its remainder) set or removed, and the extra entries in
// place of those of their names.
std::vector<std::string> ChildEnvironment(const std::optional<std::string>& keys,
                                          const std::optional<std::string>& keys_return,
                                          const std::vector<std::string>& extra = {}) {
  std::vector<std::string> out;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string_view text = *entry;
    if (text.starts_with("VELOR_KEYS=") ||
        text.starts_with(std::string(kKeysReturnVariable) + "=")) {
      continue;
    }
    bool replaced = false;
    for (const std::string& added : extra) {
      if (text.starts_with(added.substr(0, added.find('=') + 1))) replaced = true;
    }
    if (!replaced) out.emplace_back(text);
  }
  out.insert(out.end(), extra.begin(), extra.end());
  if (keys) out.push_back("VELOR_KEYS=" + *keys);
  if (keys_return) out.push_back(std::string(kKeysReturnVariable) + "=" + *keys_return);
  return out;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& text : texts) out.push_back(text.data());
  out.push_back(nullptr);
  return out;
}

// The interpreter that a "#!" line names, when the file starts with one.
std::optional<std::string> Interpreter(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char head[256];
  ssize_t n;
  do {
    n = ::read(fd, head, sizeof head);
  } while (n < 0 && errno == EINTR);
  ::close(fd);
  if (n < 2 || head[0] != '#' || head[1] != '!') return std::nullopt;
  std::string_view line(head + 2, static_cast<size_t>(n) - 2);
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::string();
  size_t end = line.find_first_of(" \t\n", start);
  return std::string(line.substr(start, end == std::string_view::npos ? end : end - start));
}

// What can be known before an exec about whether it will start: a batch
// file needs the shell, a "#!" script its interpreter. FindProgram has
// already made sure the file itself may be run. Returns the one that is
// missing, or empty text.
std::string MissingInterpreter(const std::string& path, bool batch) {
  std::string needed = "/bin/sh";
  if (!batch) {
    std::optional<std::string> interpreter = Interpreter(path);
    // A file without one (or with an empty "#!") is run by the kernel or
    // handed to the shell.
    if (!interpreter || interpreter->empty()) return "";
    needed = *interpreter;
  }
  return ::access(needed.c_str(), X_OK) == 0 ? "" : needed;
}

// execve of a program; a file the kernel does not take as a program (a
// script without "#!") is given to the shell, as a shell would. Returns
// only on failure.
void Execute(const std::string& path, bool batch, std::vector<std::string>& environment) {
  std::vector<char*> envp = Pointers(environment);
  std::string shell = "/bin/sh";
  std::string sh_name = "sh";
  std::string program = path;
  if (!batch) {
    std::vector<char*> argv = {program.data(), nullptr};
    ::execve(path.c_str(), argv.data(), envp.data());
    if (errno != ENOEXEC) return;
  }
  std::vector<char*> argv = {sh_name.data(), program.data(), nullptr};
  ::execve(shell.c_str(), argv.data(), envp.data());
}

// Error 53 for a program that cannot be started, with what and why.
RunTimeError NotFound(std::string_view dos_name, const std::string& path, std::string_view reason,
                      const std::source_location& where) {
  return RunTimeError(kFileNotFound, "File not found", where)
      .Involving("program", TrimRight(dos_name), path)
      .Because(reason);
}

// A private directory for the file in which a child hands back the rest
// of the key script.
class KeysReturnFile {
 public:
  KeysReturnFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velor-keys-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) directory_ = pattern;
  }
  ~KeysReturnFile() {
    if (directory_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  bool ok() const { return !directory_.empty(); }
  std::string path() const { return directory_ + "/keys"; }
  // What the child left, or no value when it wrote nothing.
  std::optional<std::string> Read() const {
    int fd = ::open(path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
  }

 private:
  std::string directory_;
};

// The parent does not take the keyboard signals meant for the child while
// it waits (as system() does).
class IgnoredSignals {
 public:
  IgnoredSignals() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGINT, &ignore, &old_int_);
    ::sigaction(SIGQUIT, &ignore, &old_quit_);
  }
  ~IgnoredSignals() { Restore(); }
  void Restore() {
    ::sigaction(SIGINT, &old_int_, nullptr);
    ::sigaction(SIGQUIT, &old_quit_, nullptr);
  }

 private:
  struct sigaction old_int_ = {};
  struct sigaction old_quit_ = {};
};

}  // namespace

void WriteKeysForParent(const KeySource& keys) {
  const char* path = std::getenv(kKeysReturnVariable);
  if (path == nullptr || *path == '\0') return;
  std::optional<std::string> rest = keys.RemainingScript();
  if (!rest) return;
  int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  size_t done = 0;
  while (done < rest->size()) {
    ssize_t n = ::write(fd, rest->data() + done, rest->size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
}

SystemProgramStarter::SystemProgramStarter(FileSystem& files, KeySource& keys, ProgramHooks hooks)
    : files_(files), keys_(keys), hooks_(std::move(hooks)) {}

std::optional<std::string> SystemProgramStarter::FindProgram(std::string_view dos_name) {
  std::string_view name = TrimRight(dos_name);
  if (name.empty()) return std::nullopt;
  bool batch = IsBatch(name);
  try {
    std::string path = files_.HostPath(name);
    if (Startable(path, batch)) return path;
  } catch (const RunTimeError&) {
    // A name that maps to no host file may still be on PATH.
  }
  bool plain = name.find_first_of("\\/:") == std::string_view::npos;
  if (!plain) return std::nullopt;
  const char* search = std::getenv("PATH");
  std::string_view rest = search != nullptr ? search : "/usr/local/bin:/usr/bin:/bin";
  for (;;) {
    size_t colon = rest.find(':');
    std::string directory(rest.substr(0, colon));
    if (directory.empty()) directory = ".";
    if (std::optional<std::string> found = InDirectory(directory, name, batch)) return found;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

// Why FindProgram found nothing, and the host path it looked at.
RunTimeError SystemProgramStarter::Missing(std::string_view dos_name,
                                           const std::source_location& where) {
  std::string_view name = TrimRight(dos_name);
  std::string path;
  try {
    path = files_.HostPath(name);
  } catch (const RunTimeError& error) {
    return NotFound(name, "", error.reason(), where);
  }
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    return NotFound(name, path, S_ISDIR(st.st_mode) ? "it is a directory" : "it may not be run",
                    where);
  }
  bool plain = name.find_first_of("\\/:") == std::string_view::npos;
  return NotFound(
      name, path,
      plain ? "it is neither in the working directory nor on PATH" : "there is no such program",
      where);
}

int SystemProgramStarter::RunChild(std::string_view dos_name, std::source_location where) {
  std::optional<std::string> path = FindProgram(dos_name);
  if (!path) throw Missing(dos_name, where);
  bool batch = IsBatch(TrimRight(dos_name));

  if (hooks_.prepare_for_child) hooks_.prepare_for_child();
  std::vector<std::string> extra;
  try {
    extra = files_.PrepareChild();
  } catch (...) {
    if (hooks_.recover_from_child) hooks_.recover_from_child();
    throw;
  }
  std::optional<std::string> keys = keys_.RemainingScript();
  std::optional<KeysReturnFile> keys_return;
  if (keys) keys_return.emplace();
  std::vector<std::string> environment = ChildEnvironment(
      keys, keys_return && keys_return->ok() ? std::optional(keys_return->path()) : std::nullopt,
      extra);
  std::fflush(nullptr);

  // The child reports a failed exec through a pipe that a successful one
  // closes.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    int error = errno;
    if (hooks_.recover_from_child) hooks_.recover_from_child();
    throw NotFound(dos_name, *path, ErrorText(error), where);
  }
  IgnoredSignals ignored;
  pid_t pid = ::fork();
  if (pid == 0) {
    ignored.Restore();
    ::close(report[0]);
    Execute(*path, batch, environment);
    int error = errno;
    (void)!::write(report[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(report[1]);
  int exec_error = 0;
  bool exec_failed = false;
  if (pid > 0) {
    ssize_t n;
    do {
      n = ::read(report[0], &exec_error, sizeof exec_error);
    } while (n < 0 && errno == EINTR);
    exec_failed = n > 0;
  }
  ::close(report[0]);
  int fork_error = pid < 0 ? errno : 0;
  int status = 0;
  if (pid > 0) {
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  ignored.Restore();

  if (keys_return && !exec_failed) {
    if (std::optional<std::string> rest = keys_return->Read()) keys_.SetRemainingScript(*rest);
  }
  try {
    files_.AfterChild();
  } catch (...) {
    if (hooks_.recover_from_child) hooks_.recover_from_child();
    throw;
  }
  if (hooks_.recover_from_child) hooks_.recover_from_child();
  if (pid < 0) throw NotFound(dos_name, *path, ErrorText(fork_error), where);
  if (exec_failed) throw NotFound(dos_name, *path, ErrorText(exec_error), where);
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return status;
}

void SystemProgramStarter::Replace(std::string_view dos_name, std::source_location where) {
  // Nothing is handed over before the program is known to exist and to be
  // startable, so that the error handler can still show the failure on
  // this screen.
  std::optional<std::string> path = FindProgram(dos_name);
  if (!path) throw Missing(dos_name, where);
  bool batch = IsBatch(TrimRight(dos_name));
  if (std::string missing = MissingInterpreter(*path, batch); !missing.empty()) {
    throw NotFound(dos_name, *path, "it needs " + missing + ", which is missing", where);
  }

  std::optional<std::string> keys = keys_.RemainingScript();
  if (hooks_.complete_run) hooks_.complete_run();
  if (hooks_.end_run) hooks_.end_run();
  // The replacing program answers to this one's parent, so the file for
  // the rest of the script (if any) stays as it is.
  const char* keys_return = std::getenv(kKeysReturnVariable);
  std::vector<std::string> environment =
      ChildEnvironment(keys, keys_return ? std::optional<std::string>(keys_return) : std::nullopt);
  std::fflush(nullptr);
  Execute(*path, batch, environment);
  // The exec failed after all (the file busy, a loader missing, a key
  // script longer than the host passes on): this run goes on, so it takes
  // the terminal back and is no longer ended, and the handler's notice and
  // the real end are shown.
  int error = errno;
  if (hooks_.recover_from_child) hooks_.recover_from_child();
  throw NotFound(dos_name, *path, ErrorText(error), where);
}

}  // namespace platform
