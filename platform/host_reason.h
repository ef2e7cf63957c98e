// The host's reason for a failure, in words for the person running the
// program ("the directory /data/d does not exist").
#ifndef PLATFORM_HOST_REASON_H_
#define PLATFORM_HOST_REASON_H_

#include <string>

namespace platform {

// Why path could not be opened (or created): what can be seen of the path
// now, else the text of error (an errno value; 0 when not known).
std::string OpenFailureReason(const std::string& path, int error);

// The text of an errno value, in lower case ("no such file or directory").
std::string ErrorText(int error);

// path as an absolute path (from the working directory when relative).
std::string AbsolutePath(const std::string& path);

}  // namespace platform

#endif  // PLATFORM_HOST_REASON_H_
