/*
 * Runs a small shell script through RunProgramIn and RunProgramWith and checks both directions of
 * the exchange. The script saves the settings and working directory it sees to "*.seen" files, and
 * copies any "*.src" files it finds to the screen, log and printer destinations. A test therefore
 * prepares the output by writing files into the site before the run, and reads back from the site
 * afterwards what the program was given. The remaining tests cover a bad screen file, a missing
 * program, a hang and another working directory.
 */
#include "tests/support/program_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {
namespace {

namespace fs = std::filesystem;

// A stand-in program: a shell script that reports what it was given and
// writes the screen files and printer bytes the test prepared.
constexpr const char* kScript = R"(#!/bin/sh
printf '%s' "$VELOR_KEYS" > keys.seen
printf '%s' "$VELOR_NOW" > now.seen
printf '%s' "$VELOR_DRIVE_C" > drive.seen
printf '%s' "${VELOR_EXTRA-unset}" > extra.seen
printf '%s' "${VELOR_DRIVE_Q-unset}" > inherited.seen
pwd -P > pwd.seen
read line && printf 'stdin not empty' >&2
[ -f screen.src ] && cat screen.src > "$VELOR_SCREEN"
[ -f log.src ] && cat log.src >> "$VELOR_SCREEN_LOG"
[ -f printer.src ] && cat printer.src >> "${VELOR_PRINTER:-LPT1.PRN}"
[ -n "$STALL" ] && exec sleep "$STALL"
echo "keys used up" >&2
echo "on stdout"
exit 3
)";

// Builds a screen file: 25 rows of 80 characters, 25 rows of "f", 25 rows of "0" and the cursor
// line. The first row is padded to 80, so "FINAL" gets 75 blanks. It must be at most 80 bytes
// long, because the unsigned subtraction would wrap round to a huge count.
std::string ScreenText(const std::string& first_row) {
  std::string text = first_row + std::string(80 - first_row.size(), ' ') + "\n";
  for (int r = 2; r <= 25; ++r) text += std::string(80, ' ') + "\n";
  text += "--\n";
  for (int r = 1; r <= 25; ++r) text += std::string(80, 'f') + "\n";
  text += "--\n";
  for (int r = 1; r <= 25; ++r) text += std::string(80, '0') + "\n";
  return text + "cursor 25 80\n";
}

class ProgramRunnerTest : public testing::Test {
 protected:
  void SetUp() override {
    bin_.WriteText("FAKEPGM", kScript);
    // execve refuses a file without execute permission. The option adds the owner's rights to
    // those the file already has.
    fs::permissions(bin_.PathOf("FAKEPGM"), fs::perms::owner_all, fs::perm_options::add);
  }
  RunResult Run(const std::string& keys, std::vector<EnvSetting> env = {}) {
    return RunProgramIn(bin_.path(), "FAKEPGM", site_, keys, std::move(env));
  }
  // The program and its site are kept apart, so the files checked in site_ come from the run or
  // the test and not from the directory of executables. googletest makes a new fixture for each
  // test, so nothing carries over.
  Site bin_;
  Site site_;
};

TEST_F(ProgramRunnerTest, GivesTheSettingsAndGathersTheResults) {
  site_.WriteText("screen.src", ScreenText("FINAL"));
  site_.WriteText("log.src",
                  "== wait 1\n" + ScreenText("WAITING") + "== end\n" + ScreenText("FINAL"));
  site_.WriteText("printer.src", "HEAD\r\n\x1b!\x04 X\r\n\f\r\n");
  // Braces, a line break and a letter outside ASCII must all arrive unchanged in VELOR_KEYS.
  RunResult result = Run("1{Enter}{{}\nñ");
  EXPECT_EQ(result.exit_status, 3) << result.Describe();
  EXPECT_FALSE(result.timed_out);
  // The exact match also proves that standard input was empty, since the script would otherwise
  // have written a message of its own.
  EXPECT_EQ(result.stderr_text, "keys used up\n");
  EXPECT_EQ(result.stdout_text, "on stdout\n");
  EXPECT_TRUE(result.problems.empty()) << result.Describe();

  EXPECT_EQ(site_.ReadFile("keys.seen"), "1{Enter}{{}\nñ");
  EXPECT_EQ(site_.ReadFile("now.seen"), "2026-03-07 21:45");
  EXPECT_EQ(site_.ReadFile("drive.seen"), site_.path());
  EXPECT_EQ(site_.ReadFile("extra.seen"), "unset");
  // pwd -P resolves symbolic links, so the expected path has to be made canonical as well.
  EXPECT_EQ(site_.ReadFile("pwd.seen"), fs::canonical(site_.path()).string() + "\n");

  ASSERT_TRUE(result.has_screen);
  EXPECT_EQ(result.screen.At(1, 1, 5), "FINAL");
  // The hex digit "f" of the second block reads back as 15.
  EXPECT_EQ(result.screen.Foreground(3, 3), 15);
  EXPECT_EQ(result.screen.cursor_row, 25);
  ASSERT_EQ(result.screen_log.size(), 2u);
  EXPECT_EQ(result.screen_log[0].wait, 1);
  EXPECT_EQ(result.screen_log[0].At(1, 1, 7), "WAITING");
  EXPECT_TRUE(result.screen_log[1].is_end());

  EXPECT_TRUE(result.printed);
  EXPECT_EQ(result.printer_bytes, "HEAD\r\n\x1b!\x04 X\r\n\f\r\n");
  // The closing form feed and its line end open no second page.
  ASSERT_EQ(result.pages.size(), 1u);
  ASSERT_EQ(result.pages[0].lines.size(), 2u);
  // The "!" takes position 1 and the mode byte 4 takes none, so the blank and the X stand at 2 and
  // 3.
  EXPECT_EQ(result.pages[0].lines[1].At(2, 2), " X");
  EXPECT_EQ(result.pages[0].lines[1].mode, 4);
}

TEST_F(ProgramRunnerTest, SettingsOverrideAddAndUnset) {
  site_.WriteText("printer.src", "P\r\n");
  setenv("VELOR_DRIVE_Q", "/somewhere", 1);  // the caller's own settings stay out
  RunResult result = Run(
      "",
      {{"VELOR_NOW", "2026-13-01 07:00"}, {"VELOR_EXTRA", "x y"}, {"VELOR_PRINTER", std::nullopt}});
  // Taken back at once, because the variable belongs to the whole test process and would still be
  // set for later tests.
  unsetenv("VELOR_DRIVE_Q");
  EXPECT_EQ(result.exit_status, 3) << result.Describe();
  EXPECT_EQ(site_.ReadFile("now.seen"), "2026-13-01 07:00");
  EXPECT_EQ(site_.ReadFile("extra.seen"), "x y");
  EXPECT_EQ(site_.ReadFile("inherited.seen"), "unset");
  EXPECT_EQ(site_.ReadFile("keys.seen"), "");
  // Without VELOR_PRINTER the bytes land in LPT1.PRN of the working directory.
  EXPECT_TRUE(site_.Exists("LPT1.PRN"));
  EXPECT_TRUE(result.printed);
  EXPECT_EQ(result.printer_bytes, "P\r\n");
  // No screen.src or log.src was prepared, so the script wrote neither file.
  EXPECT_FALSE(result.has_screen);
  EXPECT_TRUE(result.screen_log.empty());
}

TEST_F(ProgramRunnerTest, NothingPrintedNothingRead) {
  RunResult result = Run("");
  EXPECT_FALSE(result.printed);
  EXPECT_TRUE(result.pages.empty());
}

TEST_F(ProgramRunnerTest, BadScreenFileIsAProblem) {
  site_.WriteText("screen.src", "not a screen\n");
  RunResult result = Run("");
  EXPECT_FALSE(result.has_screen);
  // Exactly one problem: the log file is missing too, but a missing file is not reported.
  ASSERT_EQ(result.problems.size(), 1u);
  EXPECT_NE(result.problems[0].find("VELOR_SCREEN"), std::string::npos);
}

TEST_F(ProgramRunnerTest, MissingProgram) {
  RunResult result = RunProgramIn(bin_.path(), "NOSUCH", site_, "");
  // The fork succeeds and only the execve in the child fails, so the error arrives as an exit
  // status and a message rather than as an exception.
  EXPECT_EQ(result.exit_status, 127);
  EXPECT_NE(result.stderr_text.find("NOSUCH"), std::string::npos);
}

TEST_F(ProgramRunnerTest, HungProgramIsKilled) {
  RunOptions options;
  options.bin_dir = bin_.path();
  // The script replaces itself with a sleep of 60 seconds, far longer than the one-second limit
  // below, so the run can end in time only through the kill.
  options.env = {{"STALL", "60"}};
  options.timeout_seconds = 1;
  RunResult result = RunProgramWith("FAKEPGM", site_, "", options);
  EXPECT_TRUE(result.timed_out);
  // A killed program has no exit code, so the field keeps its initial value.
  EXPECT_EQ(result.exit_status, -1);
  EXPECT_NE(result.Describe().find("timed out"), std::string::npos);
}

TEST_F(ProgramRunnerTest, WorkingDirectoryInsideTheSite) {
  site_.MakeDirectory("SUB");
  RunOptions options;
  options.bin_dir = bin_.path();
  options.working_directory = "SUB";
  RunResult result = RunProgramWith("FAKEPGM", site_, "k", options);
  EXPECT_EQ(result.exit_status, 3);
  // The script writes to its current directory, so finding the file under SUB shows where it ran.
  EXPECT_EQ(site_.ReadFile("SUB/keys.seen"), "k");
  // VELOR_DRIVE_C stays at the root of the site and does not follow the working directory.
  EXPECT_EQ(site_.ReadFile("SUB/drive.seen"), site_.path());
}

}  // namespace
}  // namespace test_support
