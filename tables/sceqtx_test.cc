// SCEQTX run headless: only capital A and B are taken, "1" writes the eight
// letters, Esc at the confirmation keeps the unsent ones.
#include <string>

#include "tables/table_program_test.h"

namespace tables_test {
namespace {

constexpr char kTable[] = "TABLASUP.QUE";

class SceqtxTest : public TableProgramTest {
 protected:
  SceqtxTest() { site.WriteText("TITULO.QUE", "CAFE CENTRAL        "); }
};

TEST_F(SceqtxTest, TakesOnlyCapitalAAndB) {
  // a, b, x and 1 are refused, each notice ended by a key.
  RunResult result = RunWith("SCEQTX", "a{Enter}b{Enter}x{Enter}1{Enter}ABBBBBBB1{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(WaitsShowing(result, "Invalido..."), 4);
  EXPECT_EQ(site.ReadFile(kTable), "ABBBBBBB");
}

TEST_F(SceqtxTest, EscAtTheConfirmationKeepsTheUnsentLetters) {
  site.WriteText(kTable, "AAAAAAAA");
  // Key 9 is Esc at the confirmation, key 10 the first on slot 1 again.
  RunResult result = RunWith("SCEQTX", "BBBBBBBB{Esc}{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(site.ReadFile(kTable), "AAAAAAAA");
  const Screen& back = Wait(result, 10);
  EXPECT_EQ(back.cursor_row, 8);
  EXPECT_EQ(back.cursor_col, 14);
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(back.At(7 + s, 14, 1), "B") << s;
}

TEST_F(SceqtxTest, ShowsTheTableWithItsNotes) {
  RunResult result = RunWith("SCEQTX", "{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  // A missing table is created empty.
  EXPECT_TRUE(site.Exists(kTable));
  EXPECT_EQ(site.ReadFile(kTable), "");
  const Screen& screen = Wait(result, 1);
  EXPECT_EQ(screen.At(3, 3, 12), "Tabla de AyB");
  EXPECT_EQ(screen.At(3, 34, 12), "CAFE CENTRAL");
  EXPECT_EQ(screen.At(6, 3, 24), "TABLA DE SUPERCATEGORIAS");
  EXPECT_TRUE(Coloured(screen, 6, 3, 24, kWhite, kRed));
  EXPECT_EQ(screen.At(6, 29, 39), "  SE REQUIERE PARA LA INTERFASE VELOR  ");
  EXPECT_TRUE(Coloured(screen, 6, 29, 39, kWhite, kBlue));
  EXPECT_EQ(screen.At(8, 22, 5), "A o B");
  EXPECT_TRUE(Coloured(screen, 8, 22, 5, kWhite, kRed));
  const char* help[] = {
      "Indicar en cada supercategoría si es   ", "      A (Alimento) o B (Bebida).       ",
      "Si no indica una A o una B se asume    ", "que es alimento.                       ",
      "Debe ser letra mayúscula.              ", "El sistema crea el archivo TABLASUP.QUE"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(screen.At(8 + i, 29, 39), help[i]);
  for (int s = 1; s <= 8; ++s) {
    EXPECT_EQ(screen.At(7 + s, 10, 2), SlotNumber(s));
    EXPECT_TRUE(Coloured(screen, 7 + s, 10, 2, kWhite, kBlue));
  }
  EXPECT_EQ(screen.At(23, 2, 78),
            Padded(" La supercategoría es: A=alimento  B=bebida. ESC para regresar.", 78));
}

}  // namespace
}  // namespace tables_test
