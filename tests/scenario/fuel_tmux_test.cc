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
using test_support::TerminalRun;
using test_support::TmuxSession;

class FuelTmuxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  }
  // The program in directory, on the terminal (no key script).
  void Start(const std::string& program, const std::string& directory) {
    std::string said;
    ASSERT_TRUE(tmux.Start(TerminalRun(directory, std::string(VELOR_BIN_DIR) + "/" + program,
                                       {"VELOR_NOW=2026-03-16 08:00"}),
                           &said))
        << said;
  }
  // After the end: the program's last screen as the terminal keeps it, from
  // the row that starts with top_row_start on, as a capture of its own.
  std::string LastScreen(const std::string& top_row_start) {
    std::string capture = "\n" + tmux.Capture(/*with_history=*/true);
    size_t top = capture.rfind("\n" + top_row_start);
    return top == std::string::npos ? std::string() : capture.substr(top + 1);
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
  std::string end = LastScreen("01     * 20025");
  ASSERT_FALSE(end.empty()) << tmux.Capture(true);
  EXPECT_EQ(PaneCells(end, 2, 1, 80), std::string(80, ' '));
  EXPECT_EQ(PaneCells(end, 3, 1, 30), "EL PROCESO TERMINO, GRACIAS...");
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

  // The last screen stays: the title, the work area shaded over columns 2
  // to 78, the end message on row 23.
  std::string screen = LastScreen("┌───");
  ASSERT_FALSE(screen.empty()) << tmux.Capture(true);
  EXPECT_EQ(PaneCells(screen, 2, 33, 15), "INTERFASE TORVE");
  std::string shade;
  for (int i = 0; i < 77; ++i) shade += "░";
  for (int row : {5, 13, 21}) {
    EXPECT_EQ(PaneCells(screen, row, 1, 80), "│" + shade + " │") << "row " << row;
  }
  EXPECT_EQ(PaneCells(screen, 23, 1, 31), " EL PROCESO TERMINO, GRACIAS...");

  std::vector<test_support::Page> pages =
      test_support::DecodePrintout(site.ReadFile("ESTACION/LPT1.PRN"));
  EXPECT_NE(test_support::FindLine(pages, "VENTAS POR CDC"), nullptr);
  EXPECT_NE(test_support::FindLine(pages, "ANALISIS DE LA VENTA"), nullptr);
  EXPECT_NE(test_support::FindLine(pages, "TOTAL GLOBAL"), nullptr);
}

}  // namespace
