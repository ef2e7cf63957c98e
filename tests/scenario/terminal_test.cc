// The day programs on a real terminal (tmux), as the person at the site
// meets them: the last screen stays after the end, also when the program
// hands over to the point-of-sale menu; a failure is told below it; the
// same screen is drawn under any locale; a window smaller than the screen
// says so until it is large enough.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenario/day_site.h"
#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"
#include "tests/support/tmux_session.h"

namespace {

using test_support::RunResult;
using test_support::Site;
using test_support::TerminalRun;
using test_support::TmuxSession;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The index of the first line that starts with prefix, or -1.
int LineStarting(const std::vector<std::string>& lines, const std::string& prefix) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(prefix)) return static_cast<int>(i);
  }
  return -1;
}

class TerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  }

  static void WriteDay(const Site& site) {
    day_site::WriteStandardSite(site);
    day_site::WriteNormalDay(site);
  }

  // Starts the program on the site in a window of cols x rows, with the
  // settings of a headless scenario run but the key script.
  void Start(const std::string& program, const Site& site, int cols, int rows,
             std::vector<std::string> settings = {}) {
    settings.insert(settings.begin(), {"VELOR_NOW=2026-03-07 21:45", "VELOR_DRIVE_C=" + site.path(),
                                       "VELOR_PRINTER=" + site.PathOf("PRINTED.PRN")});
    std::string said;
    ASSERT_TRUE(
        tmux_->Start(TerminalRun(site.path(), std::string(VELOR_BIN_DIR) + "/" + program, settings),
                     cols, rows, &said))
        << said;
  }
  // Waits for the end and returns the terminal, the rows scrolled off
  // included, one trimmed line per row.
  std::vector<std::string> Ended(const std::string& program, int status) {
    std::string end = program + " ended with status " + std::to_string(status);
    EXPECT_TRUE(tmux_->WaitFor(end)) << tmux_->Capture(true);
    return Lines(tmux_->Capture(true));
  }

  std::unique_ptr<TmuxSession> tmux_ = std::make_unique<TmuxSession>();
};

// The close of a normal day, on a terminal under a UTF-8 locale and under
// LC_ALL=C: the 25 rows left on the terminal are the screen that the same
// run writes headless, frames, shading and accents included, and the
// shell's next line comes right under them.
TEST_F(TerminalTest, TheLastScreenStaysAsTheHeadlessRunSawIt) {
  Site headless_site;
  WriteDay(headless_site);
  RunResult headless = test_support::RunProgram("DCPQTX3", headless_site, "");
  ASSERT_EQ(headless.exit_status, 0) << headless.Describe();
  ASSERT_TRUE(headless.has_screen);
  ASSERT_TRUE(headless.screen.Contains("EL PROCESO TERMINO, GRACIAS..."));

  for (const char* locale : {"LANG=C.UTF-8", "LC_ALL=C"}) {
    SCOPED_TRACE(locale);
    Site site;
    WriteDay(site);
    tmux_ = std::make_unique<TmuxSession>();
    Start("DCPQTX3", site, 90, 30, {locale});
    std::vector<std::string> shown = Ended("DCPQTX3", 0);
    int top = LineStarting(shown, RightTrimmed(headless.screen.Row(1)));
    ASSERT_GE(top, 0) << tmux_->Capture(true);
    ASSERT_GE(shown.size(), static_cast<size_t>(top + 26));
    for (int row = 1; row <= 25; ++row) {
      EXPECT_EQ(shown[top + row - 1], RightTrimmed(headless.screen.Row(row))) << "row " << row;
    }
    EXPECT_EQ(shown[top + 25], "DCPQTX3 ended with status 0");
  }
}

// A day already closed: DCPQTX3 hands over to the point-of-sale menu, here
// a stand-in that says so; DCPQTX3's screen stays above what the menu
// writes.
TEST_F(TerminalTest, TheLastScreenStaysWhenTheProgramHandsOver) {
  Site site;
  WriteDay(site);
  site.WriteRecord(day_site::kClosing, 1, "260315260315 08:00");
  site.WriteText("CORPOS/PSMENU", "#!/bin/sh\necho 'the point-of-sale menu starts here'\n");
  ::chmod(site.PathOf("CORPOS/PSMENU").c_str(), 0755);
  Start("DCPQTX3", site, 90, 30);
  std::vector<std::string> shown = Ended("DCPQTX3", 0);
  int menu = LineStarting(shown, "the point-of-sale menu starts here");
  int frame = LineStarting(shown, "┌────");
  ASSERT_GE(menu, 0) << tmux_->Capture(true);
  ASSERT_GE(frame, 0) << tmux_->Capture(true);
  EXPECT_EQ(menu, frame + 25) << tmux_->Capture(true);
  EXPECT_TRUE(shown[frame + 1].find("INTERFASE VELOR") != std::string::npos)
      << tmux_->Capture(true);
}

// The error handler ends the run (a master file on a drive without a
// directory): the screen keeps the error as the handler wrote it, and the
// line for standard error comes below it, once the terminal is handed
// back.
TEST_F(TerminalTest, AnEndThroughTheErrorHandlerIsToldBelowTheLastScreen) {
  Site site;
  WriteDay(site);
  std::string config = site.ReadRecord("CORVAN.DWK", 1, 72);
  config.replace(48, 12, "D:PARABC.DAT");
  site.WriteRecord("CORVAN.DWK", 1, config);
  Start("DCPQTX3", site, 100, 30);
  std::vector<std::string> shown = Ended("DCPQTX3", 1);
  int error = LineStarting(shown, " ERROR  68  LINEA");
  int call = LineStarting(shown, ".. LLAME A CORVAN...");
  int told = LineStarting(shown,
                          "DCPQTX3: error 68 (device unavailable): file D:PARABC.DAT: drive D: "
                          "has no directory (VELOR_DRIVE_D is not set); at ");
  ASSERT_GE(error, 0) << tmux_->Capture(true);
  EXPECT_EQ(call, error + 1);
  EXPECT_GT(told, call) << tmux_->Capture(true);
  EXPECT_EQ(LineStarting(shown, "DCPQTX3 ended with status 1"), told + 1) << tmux_->Capture(true);
}

// RANQTX in a window of 60 x 20: a notice instead of a screen whose only
// prompt (row 23) would be off it, keys not taken; once the window is
// large enough the prompt is there at once, without a key.
TEST_F(TerminalTest, ASmallWindowSaysSoUntilItIsLargeEnough) {
  Site site;
  WriteDay(site);
  Start("RANQTX", site, 60, 20);
  ASSERT_TRUE(tmux_->WaitFor("The window is 60 x 20; the program needs 80 x 25."))
      << tmux_->Capture();
  EXPECT_EQ(tmux_->Capture().find("para calcular"), std::string::npos) << tmux_->Capture();
  tmux_->SendKeys("C");
  tmux_->Resize(70, 24);
  ASSERT_TRUE(tmux_->WaitFor("The window is 70 x 24;")) << tmux_->Capture();
  tmux_->Resize(80, 25);
  ASSERT_TRUE(tmux_->WaitFor("<1> para calcular  <C> para cancelar")) << tmux_->Capture();
  EXPECT_EQ(tmux_->Capture().find("The window is"), std::string::npos) << tmux_->Capture();
  EXPECT_EQ(tmux_->Capture().find("RANQTX ended"), std::string::npos)
      << "a key typed while the notice was shown was taken\n"
      << tmux_->Capture();
  tmux_->SendKeys("C");
  Ended("RANQTX", 0);
}

}  // namespace
