// `cmake --install` of this build into a prefix: the programs and the
// helpers for people under bin, the README under the documentation
// directory, and nothing built for the tests.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/temp_dir.h"
#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"
#include "tests/support/tmux_session.h"

namespace {

// Runs the command through the shell with its error output merged into the returned text. The
// status is the exit code, or -1 when a signal ended the command. If the pipe cannot be opened,
// status is left untouched, so the caller must set it to a failing value first.
std::string Output(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  // Called after the output has been read to its end; it waits for the command and gives its wait
  // status.
  int result = ::pclose(pipe);
  *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return out;
}

TEST(InstallTest, PutsTheProgramsAndTheReadmeUnderThePrefix) {
  platform::TempDir prefix;
  int status = -1;
  std::string said = Output(std::string(VELOR_CMAKE_COMMAND) + " --install " +
                                test_support::ShellQuoted(VELOR_BUILD_DIR) + " --prefix " +
                                test_support::ShellQuoted(prefix.path()),
                            &status);
  ASSERT_EQ(status, 0) << said;
  for (const char* program : {"DCPQTX3", "RANQTX", "DCPQTX50", "DCPQTX100", "DCPQTX2", "QINQTX",
                              "KDXQTX", "MAKE_DEMO_SITE", "SHOW_REPORT"}) {
    // Checks for execute permission, not just presence, since an install rule can copy a file
    // without it.
    EXPECT_EQ(::access((prefix / "bin/" + program).c_str(), X_OK), 0) << program;
  }
  for (const char* test_only : {"SCREEN_DEMO", "LIBRARY_DEMO", "DAYCLOSE_BENCH"}) {
    EXPECT_FALSE(prefix.Exists(std::string("bin/") + test_only)) << test_only;
  }
  ASSERT_TRUE(prefix.Exists("share/doc/velor/README.md"));
  std::ifstream source(std::string(VELOR_SOURCE_DIR) + "/README.md", std::ios::binary);
  // Compares byte for byte, with the source opened in binary mode.
  EXPECT_EQ(prefix.Read("share/doc/velor/README.md"),
            std::string(std::istreambuf_iterator<char>(source), {}));

  // An installed program says where its README is.
  test_support::Site site;
  test_support::RunOptions options;
  // Starts the copy under the prefix; the one in the build directory would not prove where an
  // installed program looks for its README.
  options.bin_dir = prefix / "bin";
  options.arguments = {"--help"};
  test_support::RunResult result = test_support::RunProgramWith("QINQTX", site, "", options);
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_TRUE(
      result.stderr_text.ends_with("; see " + (prefix / "share/doc/velor/README.md") + "\n"))
      << result.stderr_text;
}

}  // namespace
