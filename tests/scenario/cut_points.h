// Runs cut short at exact points (the preloaded cut-point library of
// tests/support/cut_point), and the files of a site compared byte for byte.
#ifndef TESTS_SCENARIO_CUT_POINTS_H_
#define TESTS_SCENARIO_CUT_POINTS_H_

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"

namespace test_support {

// Where a run is cut: just before its write number `write` (counted over
// the files whose name holds `file`, or every file of the site), or as it
// opens the file named `open`; by `signal`.
struct CutPoint {
  long write = 0;
  std::string file;
  std::string open;
  int signal = 9;
  // A file that receives the name of every counted file, one a line.
  std::string trace;
};

inline std::vector<EnvSetting> CutPointEnv(const CutPoint& cut) {
  std::vector<EnvSetting> env = {{"LD_PRELOAD", VELOR_CUT_POINT_LIBRARY},
                                 {"CUT_SIGNAL", std::to_string(cut.signal)}};
  if (cut.write > 0) env.push_back({"CUT_AT_WRITE", std::to_string(cut.write)});
  if (!cut.file.empty()) env.push_back({"CUT_FILE", cut.file});
  if (!cut.open.empty()) env.push_back({"CUT_AT_OPEN", cut.open});
  if (!cut.trace.empty()) env.push_back({"CUT_TRACE", cut.trace});
  // A build with AddressSanitizer accepts a library loaded before its own.
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::string options = asan != nullptr && *asan != '\0' ? std::string(asan) + ":" : "";
  env.push_back({"ASAN_OPTIONS", options + "verify_asan_link_order=0"});
  return env;
}

// The names of the files written by a run, one for each write, in order.
inline std::vector<std::string> ReadTrace(const std::string& path) {
  std::vector<std::string> names;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) names.push_back(line);
  return names;
}

inline void MakeDemoSite(const Site& site) {
  std::string make =
      std::string(VELOR_BIN_DIR) + "/MAKE_DEMO_SITE '" + site.path() + "' >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
}

// Every file under a directory by its relative name, with its bytes.
inline std::map<std::string, std::string> FilesUnder(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), directory).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// "NAME differs", "NAME missing" or "NAME left over" for each file in which
// two sets of files differ.
inline std::vector<std::string> FileDifferences(const std::map<std::string, std::string>& expected,
                                                const std::map<std::string, std::string>& found) {
  std::vector<std::string> differences;
  for (const auto& [name, bytes] : expected) {
    auto it = found.find(name);
    if (it == found.end())
      differences.push_back(name + " missing");
    else if (it->second != bytes)
      differences.push_back(name + " differs");
  }
  for (const auto& [name, bytes] : found) {
    if (!expected.count(name)) differences.push_back(name + " left over");
  }
  return differences;
}

// A directory with an executable of the given name that runs the real one
// under a file size limit, with SIGXFSZ ignored, so that a write past it
// fails as on a full disk (error 61).
class LimitedBin {
 public:
  LimitedBin(const std::string& program, int blocks) {
    std::filesystem::create_directories(dir_.path() + "/bin");
    std::string script = dir_.path() + "/bin/" + program;
    std::ofstream(script) << "#!/bin/sh\ntrap '' XFSZ\nulimit -f " << blocks << "\nexec '"
                          << VELOR_BIN_DIR << "/" << program << "'\n";
    ::chmod(script.c_str(), 0755);
  }
  std::string path() const { return dir_.path() + "/bin"; }

 private:
  Site dir_;
};

}  // namespace test_support

#endif  // TESTS_SCENARIO_CUT_POINTS_H_
