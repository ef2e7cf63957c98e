// The fixture of the scenario tests of the table programs: a site in a
// temporary directory, a headless run of one executable on it with a key
// script, and the screens it logged at each wait.
#ifndef TABLES_TABLE_PROGRAM_TEST_H_
#define TABLES_TABLE_PROGRAM_TEST_H_

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/program_runner.h"
#include "tests/support/screen_file.h"
#include "tests/support/site_builder.h"

namespace tables_test {

using test_support::RecordBuilder;
using test_support::RunResult;
using test_support::Screen;

// The colours of the PC screen that the tests name.
enum Colour {
  kBlack = 0,
  kBlue = 1,
  kRed = 4,
  kGrey = 7,
  kYellow = 14,
  kWhite = 15,
  kBlinkingYellow = 30,
};

// A site and the headless runs of the table programs on it.
struct TableSite {
  RunResult RunWith(const std::string& program, const std::string& keys,
                    std::vector<test_support::EnvSetting> env = {}) {
    RunResult result = test_support::RunProgram(program, site, keys, std::move(env));
    EXPECT_TRUE(result.problems.empty()) << result.problems.front();
    return result;
  }

  test_support::Site site;
};

// The fixture of a test on one site.
class TableProgramTest : public ::testing::Test, public TableSite {};

// The screen of wait n (from 1) of a run. In a program without timed
// waits, wait n is where the n-th key of the script is read.
inline const Screen& Wait(const RunResult& result, int n) {
  for (const Screen& screen : result.screen_log) {
    if (screen.wait == n) return screen;
  }
  ADD_FAILURE() << "no wait " << n << " in\n" << result.Describe();
  static const Screen kNone;
  return kNone;
}

// The last screen logged before the end.
inline const Screen& LastWait(const RunResult& result) {
  for (auto it = result.screen_log.rbegin(); it != result.screen_log.rend(); ++it) {
    if (!it->is_end()) return *it;
  }
  ADD_FAILURE() << "no wait in\n" << result.Describe();
  static const Screen kNone;
  return kNone;
}

// How many waits showed the text on row 23.
inline int WaitsShowing(const RunResult& result, const std::string& text) {
  int count = 0;
  for (const Screen& screen : result.screen_log) {
    if (!screen.is_end() && screen.Row(23).find(text) != std::string::npos) ++count;
  }
  return count;
}

// A slot number as the editors show it: right-aligned in two columns.
inline std::string SlotNumber(int n) { return (n < 10 ? " " : "") + std::to_string(n); }

// UTF-8 text padded with blanks to width characters.
inline std::string Padded(std::string text, size_t width) {
  size_t characters = 0;
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  if (characters < width) text.append(width - characters, ' ');
  return text;
}

// Each cell of width cells from (row, col) has these colours.
inline ::testing::AssertionResult Coloured(const Screen& screen, int row, int col, int width,
                                           int fg, int bg) {
  for (int c = col; c < col + width; ++c) {
    if (screen.Foreground(row, c) != fg || screen.Background(row, c) != bg) {
      return ::testing::AssertionFailure()
             << "cell " << row << "," << c << " is " << screen.Foreground(row, c) << " on "
             << screen.Background(row, c) << ", not " << fg << " on " << bg << "\n"
             << screen.Dump();
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tables_test

#endif  // TABLES_TABLE_PROGRAM_TEST_H_
