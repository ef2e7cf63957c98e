// A day closing cut short and run again leaves the site's files exactly as
// one clean run does: the rerun first puts back what the cut run changed.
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

namespace {

using test_support::EnvSetting;
using test_support::RunOptions;
using test_support::RunProgram;
using test_support::RunProgramWith;
using test_support::RunResult;
using test_support::Site;

void MakeDemoSite(const Site& site) {
  std::string make =
      std::string(VELOR_BIN_DIR) + "/MAKE_DEMO_SITE '" + site.path() + "' >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
}

// Every file of the site by name, with its bytes.
std::map<std::string, std::string> Files(const Site& site) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(site.path())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), site.path()).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

std::vector<std::string> Differences(const std::map<std::string, std::string>& expected,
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

// A directory with a "DCPQTX3" that runs the real one under a file size
// limit, with SIGXFSZ ignored, so that a write past it fails as on a full
// disk (error 61).
class LimitedBin {
 public:
  explicit LimitedBin(int blocks) {
    std::filesystem::create_directories(dir_.path() + "/bin");
    std::string script = dir_.path() + "/bin/DCPQTX3";
    std::ofstream(script) << "#!/bin/sh\ntrap '' XFSZ\nulimit -f " << blocks << "\nexec '"
                          << VELOR_BIN_DIR << "/DCPQTX3'\n";
    ::chmod(script.c_str(), 0755);
  }
  std::string path() const { return dir_.path() + "/bin"; }

 private:
  Site dir_;
};

TEST(CutRunTest, ARerunAfterACutDayClosingEqualsACleanRun) {
  Site clean;
  MakeDemoSite(clean);
  RunResult run = RunProgram("DCPQTX3", clean, "");
  ASSERT_EQ(run.exit_status, 0) << run.Describe();
  const std::map<std::string, std::string> expected = Files(clean);

  struct Cut {
    const char* name;
    std::vector<EnvSetting> env;
    int file_blocks = 0;  // a file size limit, in blocks of 512 bytes
  };
  const Cut cuts[] = {
      {"killed at the first printed byte, in the reports", {{"VELOR_PRINTER", "|kill -9 $PPID"}}},
      {"a printer fault that the operator does not clear", {{"VELOR_PRINTER", "/dev/full"}}},
      {"a full disk at the first writes", {}, 1},
      {"a full disk in the posting", {}, 16},
      {"a full disk later", {}, 96},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.name);
    Site site;
    MakeDemoSite(site);
    RunOptions options;
    options.bin_dir = VELOR_BIN_DIR;
    options.env = cut.env;
    std::optional<LimitedBin> limited;
    if (cut.file_blocks > 0) {
      limited.emplace(cut.file_blocks);
      options.bin_dir = limited->path();
    }
    RunResult cut_run = RunProgramWith("DCPQTX3", site, "", options);
    EXPECT_NE(cut_run.exit_status, 0) << cut_run.Describe();
    RunResult rerun = RunProgram("DCPQTX3", site, "");
    ASSERT_EQ(rerun.exit_status, 0) << rerun.Describe();
    EXPECT_NE(rerun.stderr_text.find("changed by a run cut short"), std::string::npos)
        << rerun.stderr_text;
    EXPECT_EQ(Differences(expected, Files(site)), std::vector<std::string>{});
  }
}

}  // namespace
