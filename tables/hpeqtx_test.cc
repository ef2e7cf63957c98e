// HPEQTX run headless: the start-up screens, the four fields of the window,
// the time check, and its confirmation ("1" writes, "C" reads the record
// again, Esc goes back to the last field).
#include <string>

#include "tables/table_program_test.h"

namespace tables_test {
namespace {

constexpr char kTable[] = "POSPRM.QUE";
constexpr char kStored[] = "22000600051";
// The three timed waits for Enter of the start-up screens.
constexpr char kStartup[] = "{Enter}{Enter}{Enter}";
constexpr int kStartupWaits = 3;

constexpr char kFromHelp[] =
    " Hora a partir de la cual se hace el cambio.  HHMM. ESC para terminar.";
constexpr char kToHelp[] = " Hora hasta la cual se hace el cambio.  HHMM. ESC para regresar.";
constexpr char kLocationHelp[] = " Número de localización a sustituir. x.  ESC para regresar.";

class HpeqtxTest : public TableProgramTest {
 protected:
  HpeqtxTest() { site.WriteText(kTable, kStored); }
  RunResult RunKeys(const std::string& keys) { return RunWith("HPEQTX", kStartup + keys); }
  // The wait that reads key n of the keys after the start-up.
  static const Screen& AtKey(const RunResult& result, int n) {
    return Wait(result, kStartupWaits + n);
  }
};

TEST_F(HpeqtxTest, ShowsTheVersionAndTheWindowFields) {
  RunResult result = RunKeys("{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  const Screen& startup = Wait(result, 1);
  EXPECT_EQ(startup.At(17, 31, 19), " Versión 14-Feb-96 ");
  EXPECT_TRUE(Coloured(startup, 17, 31, 19, kBlack, kGrey));

  const Screen& screen = AtKey(result, 1);
  EXPECT_EQ(screen.At(2, 3, 11), "07-Mar-2026");
  EXPECT_TRUE(Coloured(screen, 2, 3, 11, kBlack, kGrey));
  EXPECT_EQ(screen.At(2, 33, 15), "INTERFASE VELOR");
  EXPECT_EQ(screen.At(3, 3, 15), "Hora, Pos y Loc");
  // No site name: the company name is 30 blanks.
  EXPECT_EQ(screen.At(3, 25, 30), Padded("", 30));
  const struct {
    int row;
    const char* label;
    const char* value;
  } fields[] = {{6, "HORA", "2200"}, {7, "FIN ", "0600"}, {8, "POS ", "05"}, {10, "LOC ", "1"}};
  for (const auto& f : fields) {
    EXPECT_EQ(screen.At(f.row, 2, 4), f.label);
    EXPECT_TRUE(Coloured(screen, f.row, 2, 4, kGrey, kBlack));
    EXPECT_EQ(screen.At(f.row, 7, static_cast<int>(std::string(f.value).size())), f.value);
  }
  EXPECT_EQ(screen.At(23, 2, 78), Padded(kFromHelp, 78));
  EXPECT_TRUE(Coloured(screen, 23, 2, 70, kBlack, kGrey));
  EXPECT_TRUE(Coloured(screen, 23, 72, 8, kWhite, kBlack));
  EXPECT_EQ(screen.cursor_row, 6);
  EXPECT_EQ(screen.cursor_col, 7);

  // The end clears row 23 and writes its message in the colour the help
  // line of the start time left: bright text on grey.
  EXPECT_EQ(result.screen.At(23, 2, 78), Padded("EL PROCESO TERMINO, GRACIAS...", 78));
  EXPECT_TRUE(Coloured(result.screen, 23, 2, 78, kWhite, kGrey));
  EXPECT_EQ(site.ReadFile(kTable), kStored);
}

TEST_F(HpeqtxTest, RefusesTimesThatAreNotHhmm) {
  // Each refused entry, then a key for the notice; Enter then keeps the
  // stored time, and "1" writes the record unchanged.
  const std::string refused = "2400{Enter}1260{Enter}9{Enter}{Enter}-100{Enter}12{Enter}{Enter}";
  RunResult result = RunKeys(refused + "{Enter}" + refused + "{Enter}{Enter}{Enter}1{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(WaitsShowing(result, "Invalido..."), 10);
  EXPECT_EQ(site.ReadFile(kTable), kStored);
}

TEST_F(HpeqtxTest, OneWritesAllFourFields) {
  RunResult result = RunKeys("150016000731{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(site.ReadFile(kTable), "15001600073");
  // The screen shows what was written, from the start time again.
  const Screen& after = AtKey(result, 13);
  EXPECT_EQ(after.At(6, 7, 4), "1500");
  EXPECT_EQ(after.At(7, 7, 4), "1600");
  EXPECT_EQ(after.At(8, 7, 2), "07");
  EXPECT_EQ(after.At(10, 7, 1), "3");
  EXPECT_EQ(after.cursor_row, 6);
}

TEST_F(HpeqtxTest, ShortEntriesAreBlankPadded) {
  RunResult result = RunKeys("{Enter}{Enter}7{Enter}{Enter}1{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(site.ReadFile(kTable), "220006007 1");
}

TEST_F(HpeqtxTest, CReadsTheRecordAgain) {
  // Key 12 is "C" at the confirmation; key 13 the start time again.
  RunResult result = RunKeys("15001600073C{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(site.ReadFile(kTable), kStored);
  const Screen& confirmation = AtKey(result, 12);
  EXPECT_EQ(confirmation.At(23, 2, 21), " <1> para transmitir ");
  // Blinking yellow on the grey that the help lines left.
  EXPECT_TRUE(Coloured(confirmation, 23, 2, 21, kBlinkingYellow, kGrey));
  EXPECT_EQ(confirmation.cursor_col, 23);
  const Screen& again = AtKey(result, 13);
  EXPECT_EQ(again.At(6, 7, 4), "2200");
  EXPECT_EQ(again.At(7, 7, 4), "0600");
  EXPECT_EQ(again.At(8, 7, 2), "05");
  EXPECT_EQ(again.At(10, 7, 1), "1");
}

TEST_F(HpeqtxTest, EscStepsBackThroughTheFields) {
  // Four Enters reach the confirmation; Esc there goes back to the
  // location, and Esc from each field to the one before it.
  RunResult result = RunKeys("{Enter}{Enter}{Enter}{Enter}{Esc}{Esc}{Esc}{Esc}{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  const int rows[] = {10, 8, 7, 6};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(AtKey(result, 6 + i).cursor_row, rows[i]) << i;
  }
  EXPECT_EQ(AtKey(result, 6).At(23, 2, 78), Padded(kLocationHelp, 78));
  EXPECT_EQ(AtKey(result, 8).At(23, 2, 78), Padded(kToHelp, 78));
  EXPECT_EQ(site.ReadFile(kTable), kStored);
}

}  // namespace
}  // namespace tables_test
