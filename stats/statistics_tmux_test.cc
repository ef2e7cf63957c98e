// The statistics day driven in tmux at 80 x 25 as a person would: WSRQTX
// on the demo site starts PLRQTX, which starts the installation's batch
// file on the terminal; a P typed while the batch file ends pauses the PLU
// statistics' first ranking build, and C cancels it. The screen is read
// back with capture-pane.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/print_decoder.h"
#include "tests/support/site_builder.h"
#include "tests/support/tmux_session.h"

namespace stats {
namespace {

using test_support::FindLine;
using test_support::Line;
using test_support::PaneCells;
using test_support::ShellQuoted;
using test_support::TerminalRun;
using test_support::TmuxSession;

class StatisticsTmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  }

  test_support::Site site;
  TmuxSession tmux;
};

TEST_F(StatisticsTmuxTest, ThePluStatisticsPauseAndCancelOnTheTerminalOfTheChain) {
  std::string make =
      std::string(VELOR_BIN_DIR) + "/MAKE_DEMO_SITE " + ShellQuoted(site.path()) + " >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  // The batch file has the terminal while it runs: it asks for a line.
  site.WriteText("PLUDWK.BAT", "echo 'PLUDWK.BAT: listo'\nread answer\n");
  std::string said;
  ASSERT_TRUE(tmux.Start(
      TerminalRun(site.path(), std::string(VELOR_BIN_DIR) + "/WSRQTX",
                  {"VELOR_NOW=2026-03-07 06:30", "VELOR_PRINTER=" + site.PathOf("REPORT.PRN")}),
      &said))
      << said;
  ASSERT_TRUE(tmux.WaitFor("PLUDWK.BAT: listo")) << tmux.Capture();

  // The line ends the batch file; the P waits for PLRQTX's first poll.
  tmux.SendKeys("Enter");
  tmux.Type("P");
  ASSERT_TRUE(tmux.WaitFor("<C > para cancelar")) << tmux.Capture();
  std::string paused = tmux.Capture();
  EXPECT_EQ(PaneCells(paused, 23, 1, 43), " <CR> para continuar    <C > para cancelar ");
  EXPECT_EQ(paused.find("ended with status"), std::string::npos) << paused;

  tmux.Type("C");
  ASSERT_TRUE(tmux.WaitFor("WSRQTX ended with status 0")) << tmux.Capture();
  std::string end = tmux.Capture();
  EXPECT_NE(end.find(" EL PROCESO TERMINO, GRACIAS..."), std::string::npos) << end;

  // The waiters' report whole; the PLUs' food section without its year
  // ranking, whose build was cancelled; the beverages whole.
  std::vector<test_support::Page> pages = test_support::DecodePrintout(site.ReadFile("REPORT.PRN"));
  const Line* waiter_row = FindLine(pages, "  1 0004");
  ASSERT_NE(waiter_row, nullptr) << test_support::RenderAsText(pages);
  EXPECT_EQ(waiter_row->At(90, 4), "0004");
  int page = 0, line = 0;
  ASSERT_NE(FindLine(pages, "ALIMENTOS", &page, &line), nullptr);
  const Line& food_row = pages[page].lines[line + 1];
  EXPECT_EQ(food_row.At(3, 3), "  1");
  EXPECT_NE(food_row.At(46, 5), "     ");
  EXPECT_EQ(food_row.At(89, 5), "     ");
  ASSERT_NE(FindLine(pages, "BEBIDAS", &page, &line), nullptr);
  EXPECT_NE(pages[page].lines[line + 1].At(89, 5), "     ");
}

TEST_F(StatisticsTmuxTest, AMissingBatchFileIsToldBelowTheLastScreenNotOverTheRun) {
  std::string make =
      std::string(VELOR_BIN_DIR) + "/MAKE_DEMO_SITE " + ShellQuoted(site.path()) + " >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  std::remove(site.PathOf("PLUDWK.BAT").c_str());
  std::string said;
  ASSERT_TRUE(tmux.Start(
      TerminalRun(site.path(), std::string(VELOR_BIN_DIR) + "/PLRQTX",
                  {"VELOR_NOW=2026-03-07 06:30", "VELOR_PRINTER=" + site.PathOf("REPORT.PRN")}),
      &said))
      << said;
  // The first poll pauses the run: the screen is the program's alone.
  tmux.Type("P");
  ASSERT_TRUE(tmux.WaitFor("<C > para cancelar")) << tmux.Capture();
  std::string paused = tmux.Capture();
  EXPECT_EQ(paused.find("going on without it"), std::string::npos) << paused;

  tmux.Type("C");
  ASSERT_TRUE(tmux.WaitFor("PLRQTX ended with status 0")) << tmux.Capture();
  std::string end = tmux.Capture(true);
  EXPECT_NE(end.find("PLRQTX: no PLUDWK.BAT to run; going on without it"), std::string::npos)
      << end;
}

}  // namespace
}  // namespace stats
