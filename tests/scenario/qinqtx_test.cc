// QINQTX run headless on a site: the explosion written into the LCI file,
// the damage list and the report "SALIDAS POR ALMACEN".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/scenario/inventory_program_test.h"
#include "tests/scenario/inventory_site.h"
#include "tests/support/program_runner.h"

namespace test_support {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Ingredient records of the site's code structure.
constexpr int kFlour = 2;   // 1-01-0002
constexpr int kSugar = 3;   // 1-01-0003
constexpr int kButter = 4;  // 1-01-0004
constexpr int kGas = 42;    // 2-01-0002
// The same number as kFlour but no clash: s_.Concept and s_.ConceptSales count in the concept
// records, DayUse and MonthUse in the ingredient records.
constexpr int kCake = 2;    // concept 6-01-0002

// Flattens the pages into one list, so an index counts lines across page breaks. Padding is cut
// off at the right, and expected texts need no trailing blanks.
std::vector<std::string> PaperText(const RunResult& r) {
  std::vector<std::string> lines;
  for (const Page& page : r.pages) {
    for (const Line& line : page.lines) {
      std::string text = line.paper;
      // For a blank or empty line find_last_not_of gives npos, and npos + 1 wraps to 0, so the
      // whole text is erased. "AZUCAR  " has its last letter at 5 and is cut from 6.
      text.erase(text.find_last_not_of(' ') + 1);
      lines.push_back(text);
    }
  }
  return lines;
}

class QinqtxTest : public InventoryProgramTest {
 protected:
  // The default argument lets TEST_F build the fixture without parameters; the parameterized
  // fixtures below pass their switch through it, because the parameters must be known when the
  // base class is built.
  explicit QinqtxTest(const ParameterValues& p = {})
      : InventoryProgramTest("QINQTX", "Cuantifica insumos", p) {
    // 2.5 is the cost per analysis unit and 4 the factor between the two report units; the
    // expected costs and converted quantities below rest on both.
    s_.Ingredient(kFlour, "1010002", "HARINA DE TRIGO", 2.5, 4, 10);
    s_.Ingredient(kSugar, "1010003", "AZUCAR", 1);
    s_.Ingredient(kButter, "1010004", "MANTEQUILLA", 4);
    s_.Ingredient(kGas, "2010002", "GAS", 1);
  }
};

// The centre number picks the warehouse: 3 cakes in centre 2 and 4 in centre 5. Flour is 0.5 a
// cake, so 1.5 and 2.0; gas comes from the second list at 2 a cake, so 6 and 8.
TEST_F(QinqtxTest, ConceptSoldInTwoCentresPostsIntoTwoWarehouses) {
  s_.Concept(kCake, "6010002", "PASTEL", {{{"1010002", 0.5f}}, {{"2010002", 2}}, {}});
  s_.ConceptSales(kCake, {{2, 3}, {5, 4}});
  // The first list holds day uses by warehouse, the second month uses by warehouse and month.
  // Warehouse 1 has no sales, so its 99 can only vanish if the day block is cleared before
  // posting.
  s_.Use(kFlour, {{1, 99}, {2, 99}}, {{{2, 3}, 10}, {{2, 4}, 7}});  // yesterday's day use goes
  RunResult r = Run();
  ExpectEndMessage(r);
  for (int w = 1; w <= 9; ++w) {
    EXPECT_EQ(s_.DayUse(kFlour, w), w == 2 ? 1.5 : w == 5 ? 2.0 : 0.0) << w;
    EXPECT_EQ(s_.DayUse(kGas, w), w == 2 ? 6.0 : w == 5 ? 8.0 : 0.0) << w;
  }
  // Month 3 adds to what was there, 10 + 1.5; month 4 must keep its 7, since the sales date lies
  // in March.
  EXPECT_EQ(s_.MonthUse(kFlour, 2, 3), 11.5);
  EXPECT_EQ(s_.MonthUse(kFlour, 5, 3), 2.0);
  EXPECT_EQ(s_.MonthUse(kFlour, 2, 4), 7.0);
  EXPECT_EQ(s_.MonthUse(kGas, 5, 3), 8.0);
  // Every ingredient record's day block was cleared, and only that.
  EXPECT_EQ(s_.Count(kWarehouseUse, 936), 80);

  std::vector<std::string> paper = PaperText(r);
  const Line* title = FindLine(r.pages, "SALIDAS POR ALMACEN");
  ASSERT_NE(title, nullptr) << r.printer_bytes;
  EXPECT_NE(FindLine(r.pages, "Ventas del dia 14-Mar-26"), nullptr);
  const Line* flour = FindLine(r.pages, "HARINA DE TRIGO");
  ASSERT_NE(flour, nullptr);
  // Warehouse columns are 9 wide from column 42, so warehouse w starts at 42 + 9 x (w - 1): 51 for
  // 2 and 78 for 5. The total follows the ninth, at 123.
  EXPECT_EQ(flour->At(51, 9), "     1.50");  // warehouse 2
  EXPECT_EQ(flour->At(78, 9), "     2.00");  // warehouse 5
  EXPECT_EQ(flour->At(123, 10), "      3.50");
  // Flour and gas count; sugar and butter had no use and are left out.
  EXPECT_NE(FindLine(r.pages, "TOTAL GLOBAL  :        2  INSUMOS"), nullptr);
  // 3.5 x 2.5 + 14 x 1
  EXPECT_NE(FindLine(r.pages, "COSTO DE VENTA:  $          22.75"), nullptr);
}

// A repeated run replaces the day use, 2 x 1.25 = 2.5, but adds it to the month again, giving 5.0.
TEST_F(QinqtxTest, TwoRunsDoubleTheMonthAndKeepTheDay) {
  s_.Concept(kCake, "6010002", "PASTEL", {{{"1010003", 1.25f}}, {}, {}});
  s_.ConceptSales(kCake, {{1, 2}});
  ExpectEndMessage(Run());
  ExpectEndMessage(Run());
  EXPECT_EQ(s_.DayUse(kSugar, 1), 2.5);
  EXPECT_EQ(s_.MonthUse(kSugar, 1, 3), 5.0);
}

// Quantities multiply down the levels: butter is 3 composites x 2 sub-recipes x 0.1 = 0.6, and
// sugar 3 x 1 = 3.
TEST_F(QinqtxTest, SubRecipeInACompositeInListOne) {
  s_.SubRecipe(2, "4010002", {{"1010004", 0.1f}});
  s_.Composite(2, "5010002", {{"4010002", 2}, {"1010003", 1}});
  s_.Concept(kCake, "6010002", "PASTEL", {{{"5010002", 3}}, {}, {}});
  s_.ConceptSales(kCake, {{1, 1}});
  ExpectEndMessage(Run());
  // 0.1f is not exactly 0.1 once widened to double, hence the tolerance; tests that compare
  // exactly use fractions such as 0.5 and 1.25.
  EXPECT_NEAR(s_.DayUse(kButter, 1), 0.6, 1e-6);
  EXPECT_NEAR(s_.DayUse(kSugar, 1), 3, 1e-6);
}

// Out-of-range month values of either sign are zeroed before today's use is added, so the month
// ends at 2 or 1. The list goes warehouse by warehouse and, within one, in recipe order; sugar in
// warehouse 3 was sound and is not listed.
TEST_F(QinqtxTest, DamagedMonthValueResetAndTheConceptListedOnce) {
  s_.Concept(kCake, "6010002", "PASTEL DE CHOCOLATE", {{{"1010002", 1}, {"1010003", 1}}, {}, {}});
  s_.ConceptSales(kCake, {{1, 2}, {3, 1}});
  s_.Use(kFlour, {}, {{{1, 3}, 1e12}, {{3, 3}, -5e11}});
  s_.Use(kSugar, {}, {{{1, 3}, 2e12}});
  RunResult r = Run();
  ExpectEndMessage(r);
  EXPECT_EQ(s_.MonthUse(kFlour, 1, 3), 2);
  EXPECT_EQ(s_.MonthUse(kFlour, 3, 3), 1);
  EXPECT_EQ(s_.MonthUse(kSugar, 1, 3), 2);
  std::vector<std::string> paper = PaperText(r);
  // Must stop the test on failure, because the lines below index up to paper[3].
  ASSERT_GE(paper.size(), 4u);
  EXPECT_EQ(paper[0],
            "Insumo dañado: 1010002 HARINA DE TRIGO" + std::string(25, ' ') + " ALM:1 MES: 3");
  // The name field is 40 wide: 6 letters and 34 blanks here, 15 and 25 for the flour.
  EXPECT_EQ(paper[1], "Insumo dañado: 1010003 AZUCAR" + std::string(34, ' ') + " ALM:1 MES: 3");
  EXPECT_EQ(paper[2],
            "Insumo dañado: 1010002 HARINA DE TRIGO" + std::string(25, ' ') + " ALM:3 MES: 3");
  EXPECT_EQ(paper[3], "RECETA DAÑADA: 6010002 PASTEL DE CHOCOLATE");
  // The damage list ends its page; the report follows on the next.
  ASSERT_GE(r.pages.size(), 2u);
  EXPECT_TRUE(r.pages[0].form_feed);
  EXPECT_EQ(r.pages[0].lines.size(), 4u);
  // The count is 1, as the single concept line, although three month values were reset.
  EXPECT_NE(
      FindLine(r.pages, "Se encontraron     1 registros dañados. Se grabó un cero para corregir."),
      nullptr);
}

TEST_F(QinqtxTest, InvalidLastSalesDatePrintsTheMessageAndTouchesNothing) {
  // Dates are year, month, day: month 13, day 0, blanks, then a letter in the day and in the
  // month.
  for (const char* date : {"261314", "260300", "      ", "2603x4", "260x14"}) {
    SCOPED_TRACE(date);
    ParameterValues p;
    p.last_sales_date = date;
    s_.Parameters(p);
    s_.Concept(kCake, "6010002", "PASTEL", {{{"1010003", 1}}, {}, {}});
    s_.ConceptSales(kCake, {{1, 2}});
    s_.Use(kSugar, {{1, 7}});
    RunResult r = Run();
    ExpectEndMessage(r);
    // Comparing the whole print-out also proves that no report follows the message.
    EXPECT_EQ(PaperText(r), std::vector<std::string>{std::string("*** LA ULTIMA FECHA ") + date +
                                                     ", DE VENTA ES INCORRECTA"});
    EXPECT_EQ(s_.DayUse(kSugar, 1), 7);
    // The file still ends at the sugar's record, 3; a run that got as far as clearing the day
    // blocks would leave 80 records, as in the first test.
    EXPECT_EQ(s_.Count(kWarehouseUse, 936), 3);
  }
}

// The sign matters: a use of 0.004 gets no line, while -0.004 is still printed.
TEST_F(QinqtxTest, ReportSkipsUsesBelowAHundredth) {
  s_.Concept(kCake, "6010002", "PASTEL", {{{"1010003", 0.004f}, {"1010004", -0.004f}}, {}, {}});
  s_.ConceptSales(kCake, {{1, 1}});
  RunResult r = Run();
  ExpectEndMessage(r);
  EXPECT_EQ(FindLine(r.pages, "AZUCAR"), nullptr);
  EXPECT_NE(FindLine(r.pages, "MANTEQUILLA"), nullptr);
}

// Expected day uses for one switch value: flour directly in list one, sugar in list two, and
// butter reached through a sub-recipe in list one.
struct WasteCase {
  char waste_switch;
  double list1, list2, list1_sub_recipe;
};
// Names the cases after their switch in the test list.
std::string SwitchName(char c) { return c == ' ' ? "blank" : std::string(1, c); }
// googletest finds this by argument-dependent lookup and prints the case by its switch instead of
// as raw bytes.
void PrintTo(const WasteCase& c, std::ostream* os) {
  *os << "switch_" << SwitchName(c.waste_switch);
}

class QinqtxWasteTest : public QinqtxTest, public ::testing::WithParamInterface<WasteCase> {
 protected:
  // Static because it runs while the base class is still being built, when no member of this
  // object may be used.
  static ParameterValues WithSwitch(char c) {
    ParameterValues p;
    p.apply_waste = c;
    return p;
  }
  // GetParam is static and the parameter is set before the fixture is created, so it can be read
  // in the initializer list.
  QinqtxWasteTest() : QinqtxTest(WithSwitch(GetParam().waste_switch)) {}
};

TEST_P(QinqtxWasteTest, WasteOnlyWithTheSwitchAndOnlyOnListOne) {
  s_.SubRecipe(2, "4010002", {{"1010004", 0.5f}});
  s_.Concept(kCake, "6010002", "PASTEL",
             {{{"1010002", 0.5f}, {"4010002", 1}}, {{"1010003", 0.5f}}, {}}, {10, 20});
  s_.ConceptSales(kCake, {{1, 4}});
  ExpectEndMessage(Run());
  EXPECT_NEAR(s_.DayUse(kFlour, 1), GetParam().list1, 1e-6);
  EXPECT_NEAR(s_.DayUse(kSugar, 1), GetParam().list2, 1e-6);
  EXPECT_NEAR(s_.DayUse(kButter, 1), GetParam().list1_sub_recipe, 1e-6);
}

// A blank switch counts as off, like '0'.
INSTANTIATE_TEST_SUITE_P(Switch, QinqtxWasteTest,
                         ::testing::Values(WasteCase{'1', 2.2, 2.0, 2.4},
                                           WasteCase{'0', 2.0, 2.0, 2.0},
                                           WasteCase{' ', 2.0, 2.0, 2.0}));

struct UnitCase {
  char unit_switch;
  const char* warehouse_column;
  const char* unit;
};
void PrintTo(const UnitCase& c, std::ostream* os) { *os << "switch_" << SwitchName(c.unit_switch); }

class QinqtxUnitTest : public QinqtxTest, public ::testing::WithParamInterface<UnitCase> {
 protected:
  static ParameterValues WithSwitch(char c) {
    ParameterValues p;
    p.outflow_unit_switch = c;
    return p;
  }
  QinqtxUnitTest() : QinqtxTest(WithSwitch(GetParam().unit_switch)) {}
};

TEST_P(QinqtxUnitTest, OutflowReportUnitModes) {
  // 12.5 of flour (factor 4) and of sugar (factor 0, counting as 1).
  s_.Concept(kCake, "6010002", "PASTEL", {{{"1010002", 12.5f}, {"1010003", 12.5f}}, {}, {}});
  s_.ConceptSales(kCake, {{1, 1}});
  RunResult r = Run();
  ExpectEndMessage(r);
  const Line* flour = FindLine(r.pages, "HARINA");
  const Line* sugar = FindLine(r.pages, "AZUCAR");
  ASSERT_NE(flour, nullptr);
  ASSERT_NE(sugar, nullptr);
  // With switch '1' the quantity is divided by the factor: 12.5 / 4 = 3.125, printed as 3.13, the
  // half rounded up. With '0' it stays 12.50.
  EXPECT_EQ(flour->At(42, 9), GetParam().warehouse_column);
  EXPECT_EQ(flour->At(38, 4), GetParam().unit);
  // Sugar reads the same in both modes, so a missing factor must not lead to a division by zero.
  EXPECT_EQ(sugar->At(42, 9), "    12.50");
  // The cost of sales takes the analysis units either way: 12.5 x 2.5 + 12.5 x 1.
  EXPECT_NE(FindLine(r.pages, "COSTO DE VENTA:  $          43.75"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Switch, QinqtxUnitTest,
                         ::testing::Values(UnitCase{'1', "     3.13", "CAJA"},
                                           UnitCase{'0', "    12.50", "KG  "}));

}  // namespace
}  // namespace test_support
