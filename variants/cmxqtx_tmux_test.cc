// CMXQTX driven in tmux as a person would use it: the box of the closing
// and its messages on a terminal, a key pressed where the run waits.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/day_site.h"
#include "tests/support/site_builder.h"
#include "tests/support/tmux_session.h"

namespace {

using test_support::ShellQuoted;
using test_support::TmuxSession;

// Runs the real program end to end in a terminal, so it needs tmux and skips where there is none.
// Each WaitFor must succeed before the next key is typed.
TEST(CmxqtxTmuxTest, AConceptNotFoundWaitsForAKeyAndTheDayStaysOpen) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  test_support::Site site;
  day_site::WriteStandardSite(site);
  // Of the two sales, only the one with code 6010099 brings up the message awaited below.
  site.WriteText("VENTAS.CSV",
                 "TICKET,CODIGO,DESCRIPCION,GRUPO,LINEA,TIPO,CANTIDAD,IMPORTE,CENTRO,FECHA\r\n"
                 "1,6010002,FILETE,01,01,A,2,240.00,3,20260315\r\n"
                 "2,6010099,NUEVO,01,01,A,1,10.00,3,20260315\r\n");
  TmuxSession tmux;
  std::string program = std::string(VELOR_BIN_DIR) + "/CMXQTX";
  // The -u options keep values inherited from the test's own environment away from the program.
  // The final sleep holds the terminal open, so the status line can still be captured after the
  // program ends.
  std::string command = "cd " + ShellQuoted(site.path()) +
                        " && env -u VELOR_KEYS -u VELOR_SCREEN -u VELOR_SCREEN_LOG"
                        " VELOR_PRINTER=PRINTED.PRN LANG=C.UTF-8 " +
                        ShellQuoted(program) +
                        "; echo \"CMXQTX ended with status $?\"; exec sleep 300";
  std::string said;
  ASSERT_TRUE(tmux.Start(command, &said)) << said;

  ASSERT_TRUE(tmux.WaitFor("NO EXISTE LA RECETA:6010099")) << tmux.Capture();
  std::string screen = tmux.Capture();
  EXPECT_NE(screen.find("┌─────────────────┐"), std::string::npos) << screen;
  EXPECT_NE(screen.find("│ Registros     1 │"), std::string::npos) << screen;
  // The first key answers the message, the second the box with its error count.
  tmux.Type("x");
  ASSERT_TRUE(tmux.WaitFor(" Errores       1 ")) << tmux.Capture();
  tmux.Type("x");
  EXPECT_TRUE(tmux.WaitFor("CMXQTX ended with status 0")) << tmux.Capture();
  // The run ends with status 0 even though the day did not close without errors; only this file
  // tells the difference.
  EXPECT_EQ(site.ReadFile("STACIE2.QTX"), "0");
}

}  // namespace
