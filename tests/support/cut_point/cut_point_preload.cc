// Preloaded into a program under test (LD_PRELOAD) to cut its run short at
// an exact point, as a kill or a power cut would:
//
//   CUT_AT_WRITE=n   the signal comes just before the n-th counted write
//   CUT_FILE=text    counts only writes to files whose name holds the text
//                    (any case); unset: every file under the working
//                    directory, the run journal's included
//   CUT_AT_OPEN=name the signal comes as the file of that name (any case)
//                    is opened
//   CUT_SIGNAL=n     the signal (9 unless set)
//   CUT_TRACE=path   appends the name of each counted file to path, one a
//                    line, so that a test learns the writes of a clean run
//
// Writes are counted at the system calls (pwrite, pwritev, write), so a
// write that the program batches counts once.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Settings {
  long cut_at_write = 0;
  std::string file_text;
  std::string open_name;
  int signal = SIGKILL;
  std::string trace;
  std::string working_directory;
};

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

const Settings& TheSettings() {
  static const Settings settings = [] {
    Settings s;
    if (const char* v = std::getenv("CUT_AT_WRITE")) s.cut_at_write = std::atol(v);
    if (const char* v = std::getenv("CUT_FILE")) s.file_text = Lower(v);
    if (const char* v = std::getenv("CUT_AT_OPEN")) s.open_name = Lower(v);
    if (const char* v = std::getenv("CUT_SIGNAL")) s.signal = std::atoi(v);
    if (const char* v = std::getenv("CUT_TRACE")) s.trace = v;
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) != nullptr) s.working_directory = std::string(cwd) + "/";
    return s;
  }();
  return settings;
}

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PathOf(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[PATH_MAX];
  ssize_t n = ::readlink(link, target, sizeof target - 1);
  if (n <= 0) return "";
  return std::string(target, static_cast<size_t>(n));
}

void BeforeWrite(int fd) {
  const Settings& s = TheSettings();
  if (s.cut_at_write <= 0 && s.trace.empty()) return;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
  std::string path = PathOf(fd);
  std::string name = Lower(BaseName(path));
  if (s.file_text.empty()) {
    if (path.compare(0, s.working_directory.size(), s.working_directory) != 0) return;
  } else if (name.find(s.file_text) == std::string::npos) {
    return;
  }
  static long counted = 0;
  ++counted;
  if (!s.trace.empty()) {
    FILE* out = std::fopen(s.trace.c_str(), "a");
    if (out != nullptr) {
      std::fprintf(out, "%s\n", name.c_str());
      std::fclose(out);
    }
  }
  if (counted == s.cut_at_write) ::kill(::getpid(), s.signal);
}

void AtOpen(const char* path) {
  const Settings& s = TheSettings();
  if (s.open_name.empty() || path == nullptr) return;
  if (Lower(BaseName(path)) == s.open_name) ::kill(::getpid(), s.signal);
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

mode_t ModeOf(int flags, va_list args) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t n) {
  static auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  BeforeWrite(fd);
  return next(fd, data, n);
}

ssize_t pwrite(int fd, const void* data, size_t n, off_t offset) {
  static auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  BeforeWrite(fd);
  return next(fd, data, n, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t n, off_t offset) {
  static auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
  BeforeWrite(fd);
  return next(fd, data, n, offset);
}

ssize_t pwritev(int fd, const struct iovec* pieces, int count, off_t offset) {
  static auto next = Next<ssize_t (*)(int, const struct iovec*, int, off_t)>("pwritev");
  BeforeWrite(fd);
  return next(fd, pieces, count, offset);
}

ssize_t pwritev64(int fd, const struct iovec* pieces, int count, off_t offset) {
  static auto next = Next<ssize_t (*)(int, const struct iovec*, int, off_t)>("pwritev64");
  BeforeWrite(fd);
  return next(fd, pieces, count, offset);
}

int open(const char* path, int flags, ...) {
  static auto next = Next<int (*)(const char*, int, ...)>("open");
  va_list args;
  va_start(args, flags);
  mode_t mode = ModeOf(flags, args);
  va_end(args);
  AtOpen(path);
  return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  static auto next = Next<int (*)(const char*, int, ...)>("open64");
  va_list args;
  va_start(args, flags);
  mode_t mode = ModeOf(flags, args);
  va_end(args);
  AtOpen(path);
  return next(path, flags, mode);
}

}  // extern "C"
