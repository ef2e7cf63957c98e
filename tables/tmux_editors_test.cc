// IGTQTX and HPEQTX driven in tmux at 80 x 25 as a person would use them:
// arrows and function keys where the field does not take them, entries,
// the confirmation, and the screen read back with capture-pane. And ADRQTX,
// which has no screen, run from a shell on the terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/cp437.h"
#include "tests/support/site_builder.h"
#include "tests/support/tmux_session.h"

namespace tables_test {
namespace {

using test_support::PaneCells;
using test_support::ShellQuoted;
using test_support::TmuxSession;

class TmuxEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  }
  void Start(const std::string& program) {
    std::string path = std::string(VELOR_BIN_DIR) + "/" + program;
    std::string command = "cd " + ShellQuoted(site.path()) +
                          " && env -u VELOR_KEYS -u VELOR_SCREEN -u VELOR_SCREEN_LOG"
                          " VELOR_DRIVE_C=" +
                          ShellQuoted(site.path()) + " LANG=C.UTF-8 " + ShellQuoted(path) +
                          "; echo \"" + program + " ended with status $?\"; exec sleep 300";
    std::string said;
    ASSERT_TRUE(tmux.Start(command, &said)) << said;
  }
  // Waits (a few seconds at most) until the cells show the text.
  bool WaitForCells(int row, int col, const std::string& text) {
    int width = 0;
    for (size_t pos = 0; pos < text.size(); ++width) platform::NextUtf8(text, &pos);
    for (int i = 0; i < 200; ++i) {
      if (PaneCells(tmux.Capture(), row, col, width) == text) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
  }

  test_support::Site site;
  TmuxSession tmux;
};

TEST_F(TmuxEditorTest, IgtqtxRefusesArrowsAndFunctionKeysInItsNumberFields) {
  site.WriteText("TITULO.QUE", "BAR DEL PUERTO      ");
  site.WriteText("TERMPOS.QUE", "11121314151617181920");
  Start("IGTQTX");
  ASSERT_TRUE(tmux.WaitFor("TABLA DE TERMINALES POS")) << tmux.Capture();
  std::string screen = tmux.Capture();
  EXPECT_EQ(PaneCells(screen, 3, 33, 14), "BAR DEL PUERTO");
  EXPECT_EQ(PaneCells(screen, 8, 10, 6), " 1░░11");
  EXPECT_EQ(PaneCells(screen, 23, 2, 35), " Tabla de terminales POS a ignorar.");

  // Arrows and F1 come as two bytes that a field of digits refuses with
  // the bell: slot 1 takes the digits typed after them.
  for (const char* key : {"Up", "Left", "Down", "F1", "End"}) tmux.SendKeys(key);
  tmux.Type("07");
  ASSERT_TRUE(WaitForCells(8, 14, "07")) << tmux.Capture();
  // F9 is a command key of this edition: it ends slot 2 with nothing typed,
  // which keeps the stored value.
  tmux.SendKeys("F9");
  tmux.Type("5");
  tmux.SendKeys("Enter");
  // Slot 3 holds "5 " now; the screen still shows the 3 of "13" after the 5.
  ASSERT_TRUE(WaitForCells(10, 14, "53")) << tmux.Capture();
  for (int i = 0; i < 7; ++i) tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("<1> para transmitir")) << tmux.Capture();
  tmux.Type("1");
  // After the transmission the screen shows what was written.
  ASSERT_TRUE(WaitForCells(10, 14, "5 ")) << tmux.Capture();
  EXPECT_EQ(PaneCells(tmux.Capture(), 9, 14, 2), "12");
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitFor("IGTQTX ended with status 0")) << tmux.Capture();
  EXPECT_NE(tmux.Capture().find("FIN DE PROCESO..."), std::string::npos) << tmux.Capture();
  EXPECT_EQ(site.ReadFile("TERMPOS.QUE"), "07125 14151617181920");
}

TEST_F(TmuxEditorTest, HpeqtxRefusesFunctionKeysAndWrongTimes) {
  site.WriteText("POSPRM.QUE", "22000600051");
  Start("HPEQTX");
  ASSERT_TRUE(tmux.WaitFor("Versión 14-Feb-96")) << tmux.Capture();
  // Enter ends each wait of the start-up screens: one on the first, two on
  // the second.
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("Oprima <Enter>")) << tmux.Capture();
  tmux.SendKeys("Enter");
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("Hora a partir de la cual")) << tmux.Capture();
  EXPECT_EQ(PaneCells(tmux.Capture(), 6, 2, 9), "HORA░2200");
  EXPECT_EQ(PaneCells(tmux.Capture(), 7, 2, 9), "FIN ░0600");

  // This edition has no command keys: F9 and the arrows are refused.
  for (const char* key : {"F9", "Up", "Right"}) tmux.SendKeys(key);
  tmux.Type("2400");
  ASSERT_TRUE(tmux.WaitFor("Invalido...")) << tmux.Capture();
  tmux.SendKeys("Right");  // any key ends the notice
  ASSERT_TRUE(tmux.WaitFor("Hora a partir de la cual")) << tmux.Capture();
  tmux.Type("2330");
  ASSERT_TRUE(tmux.WaitFor("Hora hasta la cual")) << tmux.Capture();
  tmux.Type("9");
  tmux.SendKeys("Enter");
  ASSERT_TRUE(tmux.WaitFor("Invalido...")) << tmux.Capture();
  tmux.Type("x");
  ASSERT_TRUE(tmux.WaitFor("Hora hasta la cual")) << tmux.Capture();
  tmux.Type("0130");
  tmux.Type("09");
  tmux.Type("2");
  ASSERT_TRUE(tmux.WaitFor("<1> para transmitir")) << tmux.Capture();
  tmux.Type("1");
  ASSERT_TRUE(tmux.WaitFor("Hora a partir de la cual")) << tmux.Capture();
  EXPECT_EQ(PaneCells(tmux.Capture(), 8, 2, 7), "POS ░09");
  tmux.SendKeys("Escape");
  ASSERT_TRUE(tmux.WaitFor("HPEQTX ended with status 0")) << tmux.Capture();
  // The last screen stays on the terminal after the program.
  EXPECT_NE(tmux.Capture().find("EL PROCESO TERMINO, GRACIAS..."), std::string::npos)
      << tmux.Capture();
  EXPECT_EQ(site.ReadFile("POSPRM.QUE"), "23300130092");
}

TEST_F(TmuxEditorTest, AdrqtxLeavesTheTerminalAsItWas) {
  std::string command =
      "echo 'TEXT OF THE SHELL'; " +
      test_support::TerminalRun(site.path(), std::string(VELOR_BIN_DIR) + "/ADRQTX");
  std::string said;
  ASSERT_TRUE(tmux.Start(command, &said)) << said;
  ASSERT_TRUE(tmux.WaitFor("ADRQTX ended with status 0")) << tmux.Capture();
  // No screen was drawn over the shell's lines.
  std::string screen = tmux.Capture();
  EXPECT_EQ(PaneCells(screen, 1, 1, 17), "TEXT OF THE SHELL") << screen;
  EXPECT_EQ(PaneCells(screen, 2, 1, 26), "ADRQTX ended with status 0") << screen;
  EXPECT_EQ(site.ReadFile("AJUSTEAB.QUE").size(), 15u * 52);
}

}  // namespace
}  // namespace tables_test
