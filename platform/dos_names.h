// DOS file names ("C:NAME.EXT", "\CORPOS\PSMENU", "NAME") to host paths:
// each drive letter stands for a host directory, the current drive is C:,
// and the names, written in upper case, match host files of any case.
#ifndef PLATFORM_DOS_NAMES_H_
#define PLATFORM_DOS_NAMES_H_

#include <map>
#include <source_location>
#include <string>
#include <string_view>

namespace platform {

class DosNames {
 public:
  // drives maps an upper-case drive letter to the host directory of that
  // drive's root; C: is working_directory when it has no entry.
  DosNames(std::map<char, std::string> drives, std::string working_directory);

  // The drives from VELOR_DRIVE_C ... VELOR_DRIVE_Z (a relative directory is
  // taken from the working directory; an empty value is unset) and the
  // working directory of the process.
  static DosNames FromEnvironment();

  // The host path of a DOS name. Trailing blanks are dropped; "\" and "/"
  // separate components; a name with a drive but no "\" after it is in the
  // working directory on C: and in the root on another drive; a name that
  // starts with "\" is from the root of its drive (C: when it names none).
  // Each existing component is taken with its host spelling (matched
  // without case); a missing last component stays as written. Raises 64
  // for a blank, empty or malformed name, 68 for a drive without a mapping,
  // 76 for a missing directory.
  std::string HostPath(std::string_view dos_name,
                       std::source_location where = std::source_location::current()) const;

  const std::string& working_directory() const { return working_directory_; }
  // The host directory of a drive's root, or nullptr when it has none.
  const std::string* DriveRoot(char letter) const;

 private:
  std::map<char, std::string> drives_;
  std::string working_directory_;
};

}  // namespace platform

#endif  // PLATFORM_DOS_NAMES_H_
