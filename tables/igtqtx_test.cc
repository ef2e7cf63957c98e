// IGTQTX run headless: the terminal numbers it takes and refuses, the
// record written only on "1", the unsent values kept through "C" and Esc,
// and the yellow colours of its edition.
#include <string>

#include "tables/table_program_test.h"

namespace tables_test {
namespace {

constexpr char kTable[] = "TERMPOS.QUE";
constexpr char kHelp[] = " Tabla de terminales POS a ignorar.  00=baja. ESC para regresar.  03-36 ";
constexpr char kStored[] = "11121314151617181920";

std::string Enters(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{Enter}";
  return keys;
}

class IgtqtxTest : public TableProgramTest {
 protected:
  IgtqtxTest() {
    site.WriteText("TITULO.QUE", "BAR DEL PUERTO      ");
    site.WriteText(kTable, kStored);
  }
  std::string Table() { return site.ReadFile(kTable); }
};

TEST_F(IgtqtxTest, TakesTerminals3To36AndPadsASingleDigit) {
  // 02, 37 and -5 are refused (each notice ended by a key); 03 and 36 are
  // taken, 7 becomes "7 ", 00 frees its slot.
  std::string keys = "02{Enter}37{Enter}-5{Enter}03367{Enter}00" + Enters(6) + "1{Esc}";
  RunResult result = RunWith("IGTQTX", keys);
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(WaitsShowing(result, "Invalido..."), 3);
  EXPECT_EQ(Table(), "03367   151617181920");
  // After "1" the screen shows what was written, from slot 1 again.
  const Screen& after = LastWait(result);
  EXPECT_EQ(after.cursor_row, 8);
  EXPECT_EQ(after.cursor_col, 14);
  const char* shown[] = {"03", "36", "7 ", "  ", "15", "16", "17", "18", "19", "20"};
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(after.At(7 + i, 14, 2), shown[i - 1]) << i;
  EXPECT_EQ(result.screen.At(23, 2, 17), "FIN DE PROCESO...");
}

TEST_F(IgtqtxTest, WritesOnlyOnOne) {
  // Esc on slot 1 after changes, and "C" at the confirmation, write nothing.
  for (const std::string& keys :
       {std::string("0405{Esc}{Esc}{Esc}"), "0405" + Enters(8) + "C{Esc}"}) {
    RunResult result = RunWith("IGTQTX", keys);
    EXPECT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_EQ(Table(), kStored) << keys;
  }
}

TEST_F(IgtqtxTest, CAndEscAtTheConfirmationKeepTheUnsentValues) {
  // A lower-case c is refused; "C" and Esc go back to slot 1 with the
  // entries still shown, and a later "1" writes them.
  std::string keys = "05" + Enters(9) + "c{Enter}C" + Enters(10) + "{Esc}";
  keys += Enters(10) + "1{Esc}";
  RunResult result = RunWith("IGTQTX", keys);
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(WaitsShowing(result, "Invalido..."), 1);
  EXPECT_EQ(Table(), "05121314151617181920");
  // Wait n reads key n: key 12 is the c at the confirmation, key 15 the
  // first on slot 1 after "C".
  const Screen& confirmation = Wait(result, 12);
  EXPECT_EQ(confirmation.At(23, 2, 21), " <1> para transmitir ");
  EXPECT_TRUE(Coloured(confirmation, 23, 2, 21, kYellow, kRed));
  EXPECT_EQ(confirmation.cursor_col, 23);
  const Screen& back = Wait(result, 15);
  EXPECT_EQ(back.cursor_row, 8);
  EXPECT_EQ(back.At(8, 14, 2), "05");
  EXPECT_EQ(back.At(23, 2, 78), Padded(kHelp, 78));
}

TEST_F(IgtqtxTest, ShowsItsScreenInYellow) {
  RunResult result = RunWith("IGTQTX", "{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  const Screen& screen = Wait(result, 1);
  // The header of its edition keeps the two-digit year.
  EXPECT_EQ(screen.At(2, 3, 9), "07-Mar-26");
  EXPECT_TRUE(Coloured(screen, 2, 3, 9, kYellow, kBlue));
  EXPECT_EQ(screen.At(3, 3, 12), "Tabla de POS");
  EXPECT_EQ(screen.At(3, 33, 14), "BAR DEL PUERTO");
  EXPECT_EQ(screen.At(6, 3, 23), "TABLA DE TERMINALES POS");
  EXPECT_TRUE(Coloured(screen, 6, 3, 23, kYellow, kRed));
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(screen.At(7 + i, 10, 2), SlotNumber(i));
    EXPECT_TRUE(Coloured(screen, 7 + i, 10, 2, kYellow, kBlue));
    EXPECT_EQ(screen.At(7 + i, 14, 2), std::string(kStored).substr(2 * (i - 1), 2));
  }
  const char* help[] = {
      "Indique las terminales (de 03 a 36),   ", "que el sistema debe ignorar en el      ",
      "proceso de cierre velor.               ", "El sistema no enviará mensaje de error.",
      "Para dar de baja una POS, Indique 00.  ", "El sistema crea el archivo TERMPOS.QUE ",
      "La 1ra vez, indique 00 terminales POS. "};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(screen.At(8 + i, 29, 39), help[i]);
    EXPECT_TRUE(Coloured(screen, 8 + i, 29, 39, kYellow, kBlue));
  }
  EXPECT_EQ(screen.At(23, 2, 78), Padded(kHelp, 78));
  EXPECT_TRUE(Coloured(screen, 23, 2, 78, kYellow, kRed));
  EXPECT_TRUE(Coloured(result.screen, 23, 2, 17, kYellow, kRed));
}

}  // namespace
}  // namespace tables_test
