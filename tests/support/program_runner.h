// Runs one of the suite's executables headless on a site, the way the
// scenario tests drive them: the key script in VELOR_KEYS, the screens and
// the printer bytes caught in files of a private temporary directory, and
// read back (parsed and decoded) when the program ends.
#ifndef TESTS_SUPPORT_PROGRAM_RUNNER_H_
#define TESTS_SUPPORT_PROGRAM_RUNNER_H_

#include <optional>
#include <string>
#include <vector>

#include "tests/support/print_decoder.h"
#include "tests/support/screen_file.h"
#include "tests/support/site_builder.h"

namespace test_support {

// A variable of the program's environment; no value unsets it.
struct EnvSetting {
  std::string name;
  std::optional<std::string> value;
};

struct RunOptions {
  // The directory of the executables (VELOR_BIN_DIR of the test build).
  std::string bin_dir;
  // Applied after the defaults, in order: adds, overrides or (no value)
  // unsets a variable.
  std::vector<EnvSetting> env;
  // The program is killed (with every process it started) after this long.
  int timeout_seconds = 60;
  // Relative to the site; empty for the site itself.
  std::string working_directory;
  // Command-line arguments after the program's name (the programs take
  // none).
  std::vector<std::string> arguments;
};

struct RunResult {
  int exit_status = -1;  // the exit code; -1 when a signal or the timeout ended it
  int signal = 0;        // the signal that ended it, or 0
  bool timed_out = false;
  std::string stderr_text;
  std::string stdout_text;
  // The final screen (VELOR_SCREEN), when the program wrote one.
  bool has_screen = false;
  Screen screen;
  // Every screen of VELOR_SCREEN_LOG, with its "== wait N" / "== end" header.
  std::vector<Screen> screen_log;
  // The bytes sent to the printer (VELOR_PRINTER); printed is false when
  // the program opened no printer at all.
  bool printed = false;
  std::string printer_bytes;
  std::vector<Page> pages;
  // Faults of format found in the screen files.
  std::vector<std::string> problems;

  // Exit status, standard error and the final screen, for failure messages.
  std::string Describe() const;
};

// Runs options.bin_dir/executable_name with the site as working directory
// (unless told otherwise), standard input from /dev/null, and this
// environment: the caller's, without its VELOR_ variables, plus
// VELOR_KEYS = key_script, VELOR_SCREEN, VELOR_SCREEN_LOG and VELOR_PRINTER
// in a private temporary directory, VELOR_NOW = "2026-03-07 21:45" and
// VELOR_DRIVE_C = the site; then options.env.
RunResult RunProgramWith(const std::string& executable_name, const Site& site,
                         const std::string& key_script, const RunOptions& options);

// The same with the bin directory given and extra variables.
RunResult RunProgramIn(const std::string& bin_dir, const std::string& executable_name,
                       const Site& site, const std::string& key_script,
                       std::vector<EnvSetting> env = {});

#ifdef VELOR_BIN_DIR
// In test binaries, which know where the build put the executables.
inline RunResult RunProgram(const std::string& executable_name, const Site& site,
                            const std::string& key_script, std::vector<EnvSetting> env = {}) {
  return RunProgramIn(VELOR_BIN_DIR, executable_name, site, key_script, std::move(env));
}
#endif

}  // namespace test_support

#endif  // TESTS_SUPPORT_PROGRAM_RUNNER_H_
