// A day closing cut short and run again leaves the site's files exactly as
// one clean run does: the rerun first puts back what the cut run changed.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/scenario/cut_points.h"
#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"

namespace test_support {
namespace {

class CutRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Site clean;
    MakeDemoSite(clean);
    RunResult run = RunProgram("DCPQTX3", clean, "");
    ASSERT_EQ(run.exit_status, 0) << run.Describe();
    clean_ = FilesUnder(clean.path());
  }

  // Cuts a run on a fresh demo site, runs it again and compares the files.
  // restored: the rerun must say that it put back a cut run's changes.
  void CutAndRunAgain(const RunOptions& options, const std::string& keys, bool restored) {
    Site site;
    MakeDemoSite(site);
    RunResult cut = RunProgramWith("DCPQTX3", site, keys, options);
    EXPECT_NE(cut.exit_status, 0) << cut.Describe();
    RunResult rerun = RunProgram("DCPQTX3", site, "");
    ASSERT_EQ(rerun.exit_status, 0) << rerun.Describe();
    if (restored) {
      EXPECT_NE(rerun.stderr_text.find("changed by a run cut short"), std::string::npos)
          << rerun.stderr_text;
    }
    EXPECT_EQ(FileDifferences(clean_, FilesUnder(site.path())), std::vector<std::string>{});
  }

  std::map<std::string, std::string> clean_;
};

TEST_F(CutRunTest, ARerunAfterACutDayClosingEqualsACleanRun) {
  struct Cut {
    const char* name;
    std::vector<EnvSetting> env;
    const char* keys = "";
    int file_blocks = 0;  // a file size limit, in blocks of 512 bytes
    bool restored = true;
  };
  const Cut cuts[] = {
      {"killed before the first write", CutPointEnv({.write = 1}), "", 0, false},
      // The demo's day block is clear already: clearing it writes nothing,
      // and the accumulator's first write is the posting's.
      {"killed in the middle of the posting (its write of the accumulator)",
       CutPointEnv({.write = 1, .file = "lcc"})},
      {"killed at the first printed byte, in the reports", {{"VELOR_PRINTER", "|kill -9 $PPID"}}},
      {"killed just before the closing record", CutPointEnv({.open = "CIERRE.DWK"})},
      {"a full disk at the first writes", {}, "", 1},
      {"a full disk in the posting", {}, "", 16},
      {"a full disk later", {}, "", 96},
      {"a printer fault that the operator tries twice, then leaves",
       {{"VELOR_PRINTER", "/dev/full"}},
       "{Enter}{Enter}"},
      {"a printer fault ended by the operator with Ctrl-C",
       {{"VELOR_PRINTER", "|kill -INT $PPID"}}},
  };
  for (const Cut& cut : cuts) {
    SCOPED_TRACE(cut.name);
    RunOptions options;
    options.bin_dir = VELOR_BIN_DIR;
    options.env = cut.env;
    std::optional<LimitedBin> limited;
    if (cut.file_blocks > 0) {
      limited.emplace("DCPQTX3", cut.file_blocks);
      options.bin_dir = limited->path();
    }
    CutAndRunAgain(options, cut.keys, cut.restored);
  }
}

// Every write of the run, the journal's included, as the cut point.
TEST_F(CutRunTest, ACutAtAnyWriteIsPutBack) {
  Site traced, scratch;
  MakeDemoSite(traced);
  const std::string trace = scratch.path() + "/trace";
  RunResult run = RunProgram("DCPQTX3", traced, "", CutPointEnv({.trace = trace}));
  ASSERT_EQ(run.exit_status, 0) << run.Describe();
  const size_t writes = ReadTrace(trace).size();
  ASSERT_GT(writes, 10u);
  for (size_t n = 1; n <= writes; ++n) {
    SCOPED_TRACE("killed before write " + std::to_string(n) + " of " + std::to_string(writes));
    RunOptions options;
    options.bin_dir = VELOR_BIN_DIR;
    options.env = CutPointEnv({.write = static_cast<long>(n)});
    CutAndRunAgain(options, "", false);
  }
}

}  // namespace
}  // namespace test_support
