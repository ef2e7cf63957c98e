// ADEQTX run headless on a site: the editing screen, rows written as they
// are accepted, the refused PLUs, Esc on the name, the redraw after row 14.
#include <string>
#include <vector>

#include "tables/table_program_test.h"
#include "tests/support/day_records.h"

namespace tables_test {
namespace {

constexpr char kTable[] = "AJUSTEAB.QUE";
constexpr char kPluHelp[] = " Plu de ajuste.  Debe iniciar con 94.  00000=baja. ESC para regresar.";
constexpr char kNameHelp[] = " Nombre del plu de ajuste.  Cortesía, descuento, etc.  ESC regresar.";

std::string AdjustmentRow(const std::string& plu, const std::string& name, double amount) {
  return test_support::AdjustmentBytes(plu, name, amount, amount + 1, amount + 2, amount + 3);
}

// A row as the editor writes it: blank-padded texts and four zero amounts.
std::string WrittenRow(const std::string& plu, const std::string& name) {
  return test_support::AdjustmentBytes(plu, name);
}

struct AdjustmentSite : TableSite {
  AdjustmentSite() {
    site.WriteText("TITULO.QUE", "HOTEL CENTRAL       ");
    for (int r = 1; r <= 15; ++r) {
      site.WriteRecord(kTable, r, AdjustmentRow("940" + std::to_string(10 + r), "AJUSTE", r));
    }
  }
  std::string Row(int r) { return site.ReadRecord(kTable, r, 52); }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int r = 1; r <= 15; ++r) rows.push_back(Row(r));
    return rows;
  }
};

class AdeqtxTest : public ::testing::Test, public AdjustmentSite {};

TEST_F(AdeqtxTest, ShowsTheTableWithItsTitleNumbersAndHelp) {
  RunResult result = RunWith("ADEQTX", "{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  const Screen& screen = Wait(result, 1);
  EXPECT_EQ(screen.At(2, 3, 11), "07-Mar-2026");
  EXPECT_EQ(screen.At(2, 34, 13), "SISTEMA VELOR");
  EXPECT_EQ(screen.At(3, 3, 13), "Tabla Ajustes");
  EXPECT_EQ(screen.At(3, 34, 13), "HOTEL CENTRAL");
  EXPECT_EQ(screen.At(6, 3, 23), "TABLA DE PLUS DE AJUSTE");
  EXPECT_TRUE(Coloured(screen, 6, 3, 23, kWhite, kRed));
  for (int r = 1; r <= 15; ++r) {
    EXPECT_EQ(screen.At(6 + r, 3, 2), SlotNumber(r));
    EXPECT_TRUE(Coloured(screen, 6 + r, 3, 2, kWhite, kBlue));
    EXPECT_EQ(screen.At(6 + r, 6, 5), "940" + std::to_string(10 + r));
    EXPECT_EQ(screen.At(6 + r, 12, 15), Padded("AJUSTE", 15));
  }
  const std::vector<std::string> help = {
      "Indique todos los plus de ajuste que   ", "utiliza (cortesias, descuentos, etc).  ",
      "El plu debe tener 5 dígitos e iniciar  ", "con 94.                                ",
      "Para dar de baja un plu, indique 00000.", "El sistema crea el archivo AJUSTEAB.QUE",
      "Si se tienen mas de 15 plus de ajuste, ", "el sistema los grabará en el plu 15.   ",
      "La 1ra vez, indique 00000 en plus.     "};
  for (size_t i = 0; i < help.size(); ++i) {
    EXPECT_EQ(screen.At(7 + static_cast<int>(i), 29, 39), help[i]);
    EXPECT_TRUE(Coloured(screen, 7 + static_cast<int>(i), 29, 39, kWhite, kBlue));
  }
  EXPECT_EQ(screen.At(21, 29, 39), "Campo reservado. Posición 15.          ");
  EXPECT_EQ(screen.At(23, 2, 78), Padded(kPluHelp, 78));
  EXPECT_TRUE(Coloured(screen, 23, 2, 78, kWhite, kRed));
  EXPECT_EQ(screen.cursor_row, 7);
  EXPECT_EQ(screen.cursor_col, 6);

  // The end message is written over the help line of row 1, which stays
  // behind it.
  EXPECT_EQ(result.screen.At(23, 2, 78),
            Padded("FIN DE PROCESO..." + std::string(kPluHelp).substr(17), 78));
  EXPECT_TRUE(Coloured(result.screen, 23, 2, 78, kWhite, kRed));
}

TEST_F(AdeqtxTest, WritesEachAcceptedRowAtOnce) {
  struct Case {
    const char* what;
    std::string keys;
    int row;
    std::string written;
  };
  const std::vector<Case> cases = {
      {"PLU and name", "{Enter}{Enter}94123CORTESIA{Enter}", 3, WrittenRow("94123", "CORTESIA")},
      {"a full name", "94123DESCUENTO EMPLE", 1, WrittenRow("94123", "DESCUENTO EMPLE")},
      {"no name", "{Enter}94999{Enter}", 2, WrittenRow("94999", "")},
      {"a freed row", "{Enter}00000", 2, WrittenRow("", "")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdjustmentSite fixture;
    std::vector<std::string> before = fixture.Rows();
    // The script ends while the editor waits on the next row: what the
    // file holds then was written when the row was accepted.
    RunResult result = fixture.RunWith("ADEQTX", c.keys);
    EXPECT_EQ(result.exit_status, 3) << result.Describe();
    std::vector<std::string> after = fixture.Rows();
    before[c.row - 1] = c.written;
    EXPECT_EQ(after, before);
    const Screen& screen = LastWait(result);
    EXPECT_EQ(screen.At(6 + c.row, 6, 5), c.written.substr(0, 5));
    EXPECT_EQ(screen.At(6 + c.row, 12, 15), c.written.substr(5, 15));
    EXPECT_EQ(screen.At(23, 2, 78), Padded(kPluHelp, 78));
    EXPECT_EQ(screen.cursor_row, 6 + c.row + 1);
    EXPECT_EQ(screen.cursor_col, 6);
  }
}

TEST_F(AdeqtxTest, FreeingARowAsksForNoName) {
  RunResult result = RunWith("ADEQTX", "00000");
  EXPECT_EQ(result.exit_status, 3) << result.Describe();
  EXPECT_EQ(WaitsShowing(result, "Nombre del plu"), 0);
  EXPECT_EQ(Row(1), WrittenRow("", ""));
}

TEST_F(AdeqtxTest, EscOnTheNameGoesBackToThePluAndWritesNothing) {
  std::vector<std::string> before = Rows();
  RunResult result = RunWith("ADEQTX", "{Enter}94123AB{Esc}");
  EXPECT_EQ(result.exit_status, 3) << result.Describe();
  EXPECT_EQ(Rows(), before);
  // The name field was asked for, then the PLU of the same row again.
  EXPECT_EQ(LastWait(result).At(23, 2, 78), Padded(kPluHelp, 78));
  EXPECT_EQ(LastWait(result).cursor_row, 8);
  EXPECT_EQ(LastWait(result).cursor_col, 6);
  EXPECT_EQ(WaitsShowing(result, "Nombre del plu"), 3);  // A, B, Esc
  // Esc on the name of row 1 and then on its PLU ends the editor.
  result = RunWith("ADEQTX", "94123{Esc}{Esc}");
  EXPECT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(Rows(), before);
}

TEST_F(AdeqtxTest, RefusesPlusThatDoNotBeginWith94OrHaveFourDigits) {
  std::vector<std::string> before = Rows();
  RunResult result = RunWith("ADEQTX", "95001{Enter}9400{Enter}x94{Enter}{Enter}{Esc}");
  EXPECT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(WaitsShowing(result, "Invalido..."), 3);
  for (const Screen& screen : result.screen_log) {
    if (screen.Row(23).find("Invalido...") == std::string::npos) continue;
    EXPECT_EQ(screen.At(23, 2, 78), Padded("Invalido... ", 78));
    EXPECT_TRUE(Coloured(screen, 23, 2, 12, kBlinkingYellow, kRed));
  }
  // After each refusal the PLU of row 1 is read again.
  EXPECT_EQ(LastWait(result).cursor_row, 7);
}

TEST_F(AdeqtxTest, AfterRow14TheScreenIsDrawnAgainFromTheFile) {
  // "12" typed on row 2 and left with Esc stays on the screen until the
  // redraw, which shows the file again; row 15 is never edited.
  std::string keys = "{Enter}12{Esc}";
  for (int r = 1; r <= 14; ++r) keys += "{Enter}";
  keys += "94555NUEVO{Enter}";
  std::vector<std::string> before = Rows();
  RunResult result = RunWith("ADEQTX", keys);
  EXPECT_EQ(result.exit_status, 3) << result.Describe();
  // Wait n reads key n: the Enter of row 14 is key 18, the first key
  // after the redraw key 19.
  const Screen& on_row_14 = Wait(result, 18);
  EXPECT_EQ(on_row_14.cursor_row, 20);
  EXPECT_EQ(on_row_14.At(8, 6, 5), "12012");
  const Screen& redrawn = Wait(result, 19);
  EXPECT_EQ(redrawn.cursor_row, 7);
  EXPECT_EQ(redrawn.cursor_col, 6);
  EXPECT_EQ(redrawn.At(8, 6, 5), "94012");
  before[0] = WrittenRow("94555", "NUEVO");
  EXPECT_EQ(Rows(), before);
}

TEST_F(AdeqtxTest, EnterAloneKeepsTheRowAndItsAmounts) {
  std::vector<std::string> before = Rows();
  RunResult result = RunWith("ADEQTX", "{Enter}{Enter}{Enter}{Esc}{Esc}{Esc}{Esc}");
  EXPECT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(Rows(), before);
}

}  // namespace
}  // namespace tables_test
