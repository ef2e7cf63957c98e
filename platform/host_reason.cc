/*
 * Explains a failed open by looking at the path as it is now, from the path itself to its parent
 * directory and then to the access rights. The errno text is used only when none of these checks
 * finds a cause.
 */
#include "platform/host_reason.h"

#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace platform {

namespace {

bool IsDirectory(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string ErrorText(int error) {
  std::string text = ::strerror(error);
  // "No such file" becomes "no such file", but a slash in second place, as in "I/O error", keeps
  // its capital.
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && !(text.size() > 1 && text[1] == '/')) {
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  }
  return text;
}

std::string AbsolutePath(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  std::error_code ignored;
  std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  return absolute.empty() ? path : absolute.lexically_normal().string();
}

std::string OpenFailureReason(const std::string& path, int error) {
  std::filesystem::path parent_path = std::filesystem::path(path).parent_path();
  // A bare file name has no parent part; its directory is the working directory.
  const std::string parent = parent_path.empty() ? std::string(1, '.') : parent_path.string();
  if (IsDirectory(path)) return "it is a directory";
  if (!Exists(parent)) return "the directory " + parent + " does not exist";
  if (!IsDirectory(parent)) return parent + " is not a directory";
  if (Exists(path)) {
    if (::access(path.c_str(), R_OK | W_OK) != 0) return "the host refuses access to it";
  } else if (::access(parent.c_str(), W_OK | X_OK) != 0) {
    return "the host refuses to create a file in " + parent;
  }
  // An empty result means that no reason was found.
  return error != 0 ? ErrorText(error) : "";
}

}  // namespace platform
