// RLVQTX and FWPQTX driven in tmux at 80 x 25 as a person would use them:
// the list waiting for a key between screens, and the fuel station's day
// closed from its start-up screens on; the screen read back with
// capture-pane.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/scenario/fuel_site.h"
#include "tests/support/print_decoder.h"
#include "tests/support/site_builder.h"
#include "tests/support/tmux_session.h"

namespace {

using test_support::PaneCells;
using test_support::ShellQuoted;
using test_support::TmuxSession;

class FuelTmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  }
  // The program in directory, on the terminal (no key script).
  void Start(const std::string& program, const std::string& directory) {
    std::string path = std::string(VELOR_BIN_DIR) + "/" + program;
    std::string command = "cd " + ShellQuoted(directory) +
                          " && env -u VELOR_KEYS -u VELOR_SCREEN -u VELOR_SCREEN_LOG"
                          " VELOR_NOW='2026-03-16 08:00' LANG=C.UTF-8 " +
                          ShellQuoted(path) + "; echo \"" + program +
                          " ended with status $?\"; exec sleep 300";
    std::string said;
    ASSERT_TRUE(tmux.Start(command, &said)) << said;
  }

  test_support::Site site;
  TmuxSession tmux;
};

TEST_F(FuelTmuxTest, RlvqtxShowsTwentyTwoArticlesAndWaitsForAKey) {
  std::vector<fuel_site::Article> articles;
  for (int i = 1; i <= 25; ++i) {
    articles.push_back({"01    ", std::to_string(20000 + i) + "       ", double(i), 1.5});
  }
  fuel_site::WriteRetailExport(site, "26", "260315", articles);
  Start("RLVQTX", site.path());
  ASSERT_TRUE(tmux.WaitFor("REGISTROS DEL DIA")) << tmux.Capture();
  ASSERT_TRUE(tmux.WaitFor("20022")) << tmux.Capture();
  std::string screen = tmux.Capture();
  EXPECT_EQ(PaneCells(screen, 1, 1, 29), "  25 REGISTROS DEL DIA 260315");
  EXPECT_EQ(PaneCells(screen, 2, 1, 51), "01     * 20001        * CAN:     1.00  PRE:    1.50");
  EXPECT_EQ(PaneCells(screen, 23, 1, 14), "01     * 20022");
  EXPECT_EQ(PaneCells(screen, 24, 1, 80), std::string(80, ' '));
  EXPECT_EQ(screen.find("ended with status"), std::string::npos) << screen;

  // Any key goes on: the last three articles and the end message.
  tmux.Type("x");
  ASSERT_TRUE(tmux.WaitFor("RLVQTX ended with status 0")) << tmux.Capture();
}

TEST_F(FuelTmuxTest, FwpqtxClosesTheStationsDayFromItsStartUpScreens) {
  std::string make = std::string(VELOR_BIN_DIR) + "/MAKE_DEMO_SITE " + ShellQuoted(site.path()) +
                     " >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  std::string station = site.path() + "/ESTACION";
  Start("FWPQTX", station);
  ASSERT_TRUE(tmux.WaitFor("Versión 13-Mar-95")) << tmux.Capture();
  EXPECT_EQ(PaneCells(tmux.Capture(), 17, 31, 19), " Versión 13-Mar-95 ");
  // Enter on the version screen, then on the second screen and its wait.
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("Oprima <Enter> para continuar")) << tmux.Capture();
  tmux.SendKeys("Enter");
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("FWPQTX ended with status 0")) << tmux.Capture();

  std::vector<test_support::Page> pages =
      test_support::DecodePrintout(site.ReadFile("ESTACION/LPT1.PRN"));
  EXPECT_NE(test_support::FindLine(pages, "VENTAS POR CDC"), nullptr);
  EXPECT_NE(test_support::FindLine(pages, "ANALISIS DE LA VENTA"), nullptr);
  EXPECT_NE(test_support::FindLine(pages, "TOTAL GLOBAL"), nullptr);
}

}  // namespace
