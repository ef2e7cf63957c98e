/*
 * Checks the printed outflow reports by decoding what the fake printer received and looking at
 * lines, columns and print modes. The fixture fills an ingredient file and a use file in the fake
 * file system, and the tests of the bar code variant add a stock file. Records are linked by
 * number alone, so an ingredient, its use and its bar code must be written under the same one. The
 * expected figures are worked out by hand from the quantities, factors and costs that each test
 * writes.
 */
#include "inventory/outflow_report.h"

#include <map>

#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "inventory/inventory_test_util.h"
#include "platform/runtime_error.h"

namespace inventory {
namespace {

using test_support::FindLine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::IngredientBytes;
using testing::RecordBuilder;
using testing::TrimmedLines;

// Holds the library, the two open files and the report input. A test first writes its ingredients,
// then sets the input fields it needs, and prints last.
class OutflowReportTest : public ::testing::Test {
 protected:
  OutflowReportTest() {
    // The cost system keeps every record of the code structure; unused
    // ones are marked empty.
    for (int64_t r = 1; r <= 120; ++r) {
      // Status 255 is what makes the report pass over a record, so only those that a test
      // overwrites can be listed.
      f_.Put("ING.DAT", r, IngredientBytes("", "", 0, 0, 0, 255));
    }
    ingredients_ = f_.Open<costing::IngredientRecord>("ING.DAT", 123);
    use_ = f_.Open<costing::IngredientWarehouseUseRecord>("LCI.DAT", 936);
    // The input takes plain pointers; ingredients_ and use_ own the files and outlive each
    // printing.
    input_.Ingredients = ingredients_.get();
    input_.WarehouseUse = use_.get();
    input_.LastSalesDay = "14";
    input_.LastSalesMonthName = "Mar";
    input_.LastSalesYear = "26";
  }

  // Writes the master record and the use record under one number. Use maps a warehouse from 1 to 9
  // to its day quantity in analysis units; an ingredient without any serves as a group title or as
  // one that must not be listed.
  void Ingredient(int64_t record, std::string_view code, std::string_view description,
                  std::map<int, double> use = {}, double recipe_unit_cost = 0, double factor = 0) {
    f_.Put("ING.DAT", record, IngredientBytes(code, description, recipe_unit_cost, factor));
    RecordBuilder block(936);
    for (auto [w, v] : use) testing::SetDay(block, w, v);
    f_.Put("LCI.DAT", record, block.Bytes());
  }
  std::vector<test_support::Page> Print() {
    PrintOutflowReport(f_.lib, kRecipeOutflowReport, input_);
    return f_.Pages();
  }

  // Declared first and so destroyed last: the record files opened from its file system are closed
  // before it goes.
  testing::FakeRun f_;
  std::unique_ptr<platform::RecordFile<costing::IngredientRecord>> ingredients_;
  std::unique_ptr<platform::RecordFile<costing::IngredientWarehouseUseRecord>> use_;
  OutflowReportInput input_;
};

TEST_F(OutflowReportTest, UnitModes) {
  struct Case {
    char unit_switch;
    double factor;
    const char* warehouse_column;
    const char* total_column;
    const char* unit;
  } cases[] = {
      {'1', 0, "    12.50", "     12.50", "CAJA"},  // a factor of 0 counts as 1
      {'1', 5, "     2.50", "      2.50", "CAJA"},
      {' ', 5, "    12.50", "     12.50", "KG  "},
      {'0', 5, "    12.50", "     12.50", "KG  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.unit_switch) + " " + std::to_string(c.factor));
    // The cases share one fixture, so the earlier print has to go, or FindLine would meet the line
    // of a previous case.
    f_.fake.all_printed->clear();
    Ingredient(2, "1010002", "HARINA DE TRIGO", {{3, 12.5}}, 0, c.factor);
    input_.OutflowReportUnitSwitch = c.unit_switch;
    std::vector<test_support::Page> pages = Print();
    const test_support::Line* line = FindLine(pages, "HARINA");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->At(2, 7), "1010002");
    EXPECT_EQ(line->At(10, 27), "HARINA DE TRIGO            ");
    EXPECT_EQ(line->At(38, 4), c.unit);
    EXPECT_EQ(line->At(42, 18), std::string(18, ' '));  // warehouses 1 and 2 are blank
    // Warehouse 3 stands at 42 + 9 * 2 = 60.
    EXPECT_EQ(line->At(60, 9), c.warehouse_column);
    EXPECT_EQ(line->At(123, 10), c.total_column);
    EXPECT_EQ(line->ModeAt(2), 4);
    bool purchase = c.unit_switch == '1';
    EXPECT_NE(FindLine(pages, purchase ? "EN UNIDAD DE COMPRA" : "EN UNIDAD DE ANALISIS"), nullptr);
  }
}

// Each warehouse converts to 1/3, which prints as 0.33, while the total adds the unrounded thirds.
TEST_F(OutflowReportTest, ConvertedValuesAreSummedUnrounded) {
  Ingredient(2, "1010002", "HARINA", {{1, 1}, {2, 1}, {3, 1}}, 0, 3);
  input_.OutflowReportUnitSwitch = '1';
  const auto pages = Print();  // the line points into them
  const test_support::Line* line = FindLine(pages, "HARINA");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->At(42, 9), "     0.33");
  EXPECT_EQ(line->At(123, 10), "      1.00");  // not 0.99
}

TEST_F(OutflowReportTest, TinyUsesBelowAHundredthUpwardAreNotListed) {
  Ingredient(2, "1010002", "POSITIVO", {{1, 0.004}});
  Ingredient(3, "1010003", "NEGATIVO", {{1, -0.004}});
  Ingredient(4, "1010004", "CENTESIMO", {{9, 0.01}});
  std::vector<test_support::Page> pages = Print();
  EXPECT_EQ(FindLine(pages, "POSITIVO"), nullptr);
  const test_support::Line* negative = FindLine(pages, "NEGATIVO");
  ASSERT_NE(negative, nullptr);
  // The value is not zero, so its column is filled although it rounds to 0.00; a true zero would
  // leave it blank.
  EXPECT_THAT(negative->At(42, 9), HasSubstr("0.00"));
  EXPECT_NE(FindLine(pages, "CENTESIMO"), nullptr);
  EXPECT_NE(FindLine(pages, "TOTAL GLOBAL  :        2  INSUMOS"), nullptr);
}

// The use is too small to list, so not even the page header may reach the printer.
TEST_F(OutflowReportTest, NothingToListPrintsNothing) {
  Ingredient(2, "1010002", "HARINA", {{1, 0.001}});
  Print();
  EXPECT_EQ(f_.fake.printed(), "");
}

// Follows one page from the top rule to the fill. It covers a title that is printed, one that is
// replaced, an ingredient without use, a deleted one, the totals of two types and the count of
// corrected values.
TEST_F(OutflowReportTest, OnePageLayoutHeadingsTotalsAndFill) {
  f_.lib.state.CompanyName = "RESTAURANTE";
  Ingredient(1, "1010001", "HARINAS");  // group titles
  Ingredient(2, "1010002", "SIN USO");
  Ingredient(3, "1010003", "HARINA DE TRIGO", {{1, 10}}, 2.5);
  Ingredient(21, "1020001", "LACTEOS");  // waits, and is replaced
  Ingredient(41, "2010001", "SERVICIOS");
  Ingredient(42, "2010002", "LIMPIEZA", {{2, 4}}, 1);
  Ingredient(43, "2010003", "BORRADO", {{2, 4}}, 1);
  // Overwrites only the master record and leaves the use of 4 in place, so it is the deleted mark
  // that keeps the ingredient off the list.
  f_.Put("ING.DAT", 43, IngredientBytes("2010003", "BORRADO", 1, 0, 0, 255));
  input_.DamagedCount = 3;
  std::vector<test_support::Page> pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> lines = TrimmedLines(pages[0]);
  // Built as a code page 437 byte and converted, because the decoded paper lines are compared as
  // UTF-8.
  const std::string rule(77, '\xCD');
  ASSERT_GE(lines.size(), 20u);
  EXPECT_THAT(std::vector<std::string>(lines.begin(), lines.begin() + 20),
              ElementsAre(platform::Cp437ToUtf8(rule),
                          " FECHA: 07-Mar-2026" + std::string(49, ' ') + "HOJA:   1",
                          std::string(10, ' ') + "SALIDAS POR ALMACEN",
                          std::string(32, ' ') + "RESTAURANTE",
                          " INTERFASE VELOR" + std::string(9, ' ') + "Ventas del dia 14-Mar-26" +
                              std::string(15, ' ') + "MATERIA PRIMA",
                          ::testing::StartsWith("╒══════╤"), ::testing::StartsWith("│INSUMO│"),
                          ::testing::StartsWith("└──────┴"), "", "      HARINAS",
                          ::testing::StartsWith("1010003 HARINA DE TRIGO"), "",
                          "TOTAL         :        1  MATERIA PRIMA EN UNIDAD DE ANALISIS", "",
                          "      SERVICIOS", ::testing::StartsWith("2010002 LIMPIEZA"), "",
                          "TOTAL         :        1  MANO DE OBRA  EN UNIDAD DE ANALISIS", "",
                          "TOTAL GLOBAL  :        2  INSUMOS"));
  // 10 * 2.5 for the flour plus 4 * 1 for the cleaning; the deleted ingredient would have made it
  // 33.
  EXPECT_EQ(lines[20], "COSTO DE VENTA:  $          29.00");
  EXPECT_EQ(lines[21], "");
  EXPECT_EQ(lines[22], "Se encontraron     3 registros dañados. Se grabó un cero para corregir.");
  // Eight header lines and the page filled up to 66 lines.
  EXPECT_EQ(lines.size(), 66u);
  const test_support::Line* title = FindLine(pages, "HARINAS");
  // Group titles and the report title are printed in modes other than the 4 of the ingredient
  // lines.
  EXPECT_EQ(title->ModeAt(7), 8);
  EXPECT_EQ(FindLine(pages, "SALIDAS POR ALMACEN")->ModeAt(13), 40);
}

TEST_F(OutflowReportTest, SecondPageAfterFiftyLines) {
  // 19 listed ingredients in each of groups 1-01, 1-02 and 2-01: with the
  // group titles and the first type total the 51st counted line falls on the
  // second page.
  for (int64_t r : {1, 21, 41})
    Ingredient(r,
               r == 41   ? "2010001"
               : r == 21 ? "1020001"
                         : "1010001",
               "TITULO " + std::to_string(r));
  for (int64_t r = 2; r <= 60; ++r) {
    // These two records hold group titles, written above with item 0001.
    if (r == 21 || r == 41) continue;
    char code[8];
    int type = r <= 40 ? 1 : 2;
    int index = r <= 40 ? r : r - 40;
    // Seven digits and the terminator fill the buffer. Record 22 becomes 1020002; record 42 has
    // index 2 within type 2 and becomes 2010002.
    snprintf(code, sizeof code, "%d%02d%04d", type, (index - 1) / 20 + 1, (index - 1) % 20 + 1);
    Ingredient(r, code, "INSUMO " + std::to_string(r), {{1, 1}});
  }
  std::vector<test_support::Page> pages = Print();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[0].form_feed);
  EXPECT_THAT(TrimmedLines(pages[1])[1], HasSubstr("HOJA:   2"));
  EXPECT_THAT(TrimmedLines(pages[0])[1], HasSubstr("HOJA:   1"));
  // The page header takes the type of the ingredient in hand.
  EXPECT_THAT(TrimmedLines(pages[1])[4], HasSubstr("MANO DE OBRA"));
  EXPECT_EQ(f_.lib.state.PagesPrinted, 2);
  // Records 2 to 60 are 59, less the two titles among them.
  EXPECT_NE(FindLine(pages, "TOTAL GLOBAL  :       57  INSUMOS"), nullptr);
}

// A key is taken for each record, also for the unused ones: three pass, P pauses at record 4 and C
// cancels there. Record 5 is never reached, yet the two lines already printed are totalled.
TEST_F(OutflowReportTest, CancelEndsTheListingButTheTotalsFollow) {
  Ingredient(2, "1010002", "PRIMERO", {{1, 1}});
  Ingredient(3, "1010003", "SEGUNDO", {{1, 1}});
  Ingredient(5, "1010005", "QUINTO", {{1, 1}});
  f_.fake.keys->Type("xxxPC");  // one key per record; the pause asked at record 4
  std::vector<test_support::Page> pages = Print();
  EXPECT_NE(FindLine(pages, "SEGUNDO"), nullptr);
  EXPECT_EQ(FindLine(pages, "QUINTO"), nullptr);
  EXPECT_NE(FindLine(pages, "TOTAL GLOBAL  :        2  INSUMOS"), nullptr);
}

// Pins the values that set the bar code report apart, so that a change to one of the constants
// shows up here by name.
TEST(OutflowReportVariantTest, TheFamilyDiffersOnlyInItsVariantValues) {
  EXPECT_EQ(kRecipeOutflowReport.UnitRule, OutflowUnitRule::kBySwitch);
  EXPECT_EQ(kUpcOutflowReport.UnitRule, OutflowUnitRule::kAlwaysAnalysisUnit);
  EXPECT_EQ(kUpcOutflowReport.Listed, ListedIngredients::kOnlyWithUpcCode);
  EXPECT_EQ(kUpcOutflowReport.Columns.UpcCode, 10);
  EXPECT_EQ(kUpcOutflowReport.Columns.Total, 127);
  EXPECT_STREQ(kUpcOutflowReport.Title, "SALIDAS POR ALMACEN UPCs");
  EXPECT_EQ(kUpcOutflowReport.TitleColumn, 12);
  EXPECT_EQ(kUpcOutflowReport.DateSource, SalesDateSource::kDaySalesFile);
  EXPECT_EQ(kUpcOutflowReport.Totals, EndTotals::kSalesAndCostShare);
}

// The ingredients have the same use and differ in their stock record: one has a bar code, one has
// no record written and one has twelve zeros. Only the first may be listed.
TEST_F(OutflowReportTest, UpcVariantListsOnlyIngredientsWithABarCode) {
  auto stock = f_.Open<IngredientStockRecord>("EXI.DAT", 2941);
  input_.Stock = stock.get();
  input_.DaySalesDay = "15";
  input_.DaySalesMonthName = "Mar";
  input_.DaySalesYear = "26";
  input_.UpcSalesTotal = 116;
  input_.SalesTaxPercent = 16;
  input_.OutflowReportUnitSwitch = '1';  // not looked at
  // The factor of 4 would turn the 2 into 0.50 if the switch had any effect; the columns below
  // expect 2.00.
  Ingredient(2, "1010002", "CON CODIGO", {{1, 2}}, 5, 4);
  Ingredient(3, "1010003", "SIN CODIGO", {{1, 2}});
  Ingredient(4, "1010004", "CODIGO CERO", {{1, 2}});
  // The bar code is 12 characters at position 2896; the report needs nothing else from the stock
  // record.
  f_.Put("EXI.DAT", 2, RecordBuilder(2941).Text(2896, 12, "750100000017").Bytes());
  f_.Put("EXI.DAT", 4, RecordBuilder(2941).Text(2896, 12, "000000000000").Bytes());
  PrintOutflowReport(f_.lib, kUpcOutflowReport, input_);
  std::vector<test_support::Page> pages = f_.Pages();
  const test_support::Line* line = FindLine(pages, "CON CODIGO");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->At(10, 12), "750100000017");
  EXPECT_EQ(line->At(23, 18), "CON CODIGO        ");
  EXPECT_EQ(line->At(42, 4), "KG  ");
  EXPECT_EQ(line->At(46, 9), "     2.00");
  EXPECT_EQ(line->At(127, 10), "      2.00");
  EXPECT_EQ(FindLine(pages, "SIN CODIGO"), nullptr);
  EXPECT_EQ(FindLine(pages, "CODIGO CERO"), nullptr);
  EXPECT_NE(FindLine(pages, "Ventas del dia 15-Mar-26"), nullptr);
  // 116 with 16 percent tax is 100 net. The cost is 2 * 5 = 10, which is 10.0 percent of it.
  EXPECT_NE(FindLine(pages, "TOTAL DE VENTA:  $         100.00"), nullptr);
  EXPECT_NE(FindLine(pages, "COSTO DE VENTA:  $          10.00   10.0%"), nullptr);
}

// Ingredients without a bar code are dropped before types and groups are looked at, so their
// titles vanish as well. VINO is therefore listed without a heading, while SERVICIOS has a code
// and waits until GAS is printed.
TEST_F(OutflowReportTest, UpcVariantHeadingsTakeOnlyTheListedIngredients) {
  auto stock = f_.Open<IngredientStockRecord>("EXI.DAT", 2941);
  input_.Stock = stock.get();
  input_.DaySalesDay = "15";
  input_.DaySalesMonthName = "Mar";
  input_.DaySalesYear = "26";
  // Zero sales must give a share of 0.0 percent and no error; the tax stays at 0, so the divisor
  // is 1.
  input_.UpcSalesTotal = 0;
  input_.DamagedCount = 5;  // the UPC report prints no count of corrections
  f_.lib.state.CompanyName = "RESTAURANTE";
  auto bar_code = [&](int64_t record, const char* upc) {
    f_.Put("EXI.DAT", record, RecordBuilder(2941).Text(2896, 12, upc).Bytes());
  };
  Ingredient(1, "1010001", "VINOS");  // a group title without a bar code
  Ingredient(2, "1010002", "VINO", {{1, 2}}, 5);
  bar_code(2, "750100000017");
  Ingredient(3, "1010003", "AGUA", {{1, 2}}, 1);
  Ingredient(41, "2010001", "SERVICIOS");  // a group title with a bar code
  bar_code(41, "750100000031");
  // Has use but no bar code, so type 2 ends up with a title and no line.
  Ingredient(42, "2010002", "LIMPIEZA", {{1, 2}}, 1);
  Ingredient(62, "3010002", "GAS", {{3, 1.5}}, 2);
  bar_code(62, "750100000062");
  PrintOutflowReport(f_.lib, kUpcOutflowReport, input_);
  std::vector<test_support::Page> pages = f_.Pages();
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> lines = TrimmedLines(pages[0]);
  ASSERT_GE(lines.size(), 20u);
  // Starts at the third line, as the rule and the date line are the same as in the recipe report.
  // The cost at the end is 2 * 5 + 1.5 * 2 = 13.
  EXPECT_THAT(
      std::vector<std::string>(lines.begin() + 2, lines.begin() + 20),
      ElementsAre(
          std::string(9, ' ') + "SALIDAS POR ALMACEN UPCs", std::string(32, ' ') + "RESTAURANTE",
          " INTERFASE VELOR" + std::string(9, ' ') + "Ventas del dia 15-Mar-26" +
              std::string(15, ' ') + "MATERIA PRIMA",
          "╒══════╤════════════╤══════════════════╤════╤════════╤════════╤════════╤════════╤"
          "════════╤════════╤════════╤════════╤════════╤═════════╕",
          "│INSUMO│     UPC    │    DESCRIPCION   │UNID│  ALM 1 │  ALM 2 │  ALM 3 │  ALM 4 │"
          "  ALM 5 │  ALM 6 │  ALM 7 │  ALM 8 │  ALM 9 │  TOTAL  │",
          "└──────┴────────────┴──────────────────┴────┴────────┴────────┴────────┴────────┴"
          "────────┴────────┴────────┴────────┴────────┴─────────┘",
          ::testing::StartsWith("1010002 750100000017 VINO"), "",
          "TOTAL         :        1  MATERIA PRIMA EN UNIDAD DE ANALISIS", "", "      SERVICIOS",
          ::testing::StartsWith("3010002 750100000062 GAS"), "",
          // No total followed the type of SERVICIOS, so its title stands.
          "TOTAL         :        1  MANO DE OBRA  EN UNIDAD DE ANALISIS", "",
          "TOTAL GLOBAL  :        2  INSUMOS", "TOTAL DE VENTA:  $           0.00",
          "COSTO DE VENTA:  $          13.00    0.0%"));
  EXPECT_EQ(FindLine(pages, "SALIDAS POR ALMACEN UPCs")->ModeAt(12), 40);
  EXPECT_EQ(lines.size(), 66u);
}

TEST_F(OutflowReportTest, UpcVariantWithoutASalesTaxDivisorIsError11) {
  auto stock = f_.Open<IngredientStockRecord>("EXI.DAT", 2941);
  input_.Stock = stock.get();
  // -100 / 100 + 1 is 0, the divisor that takes the tax out of the sales.
  input_.SalesTaxPercent = -100;
  // One listed ingredient is needed, because an empty report returns before it reaches the
  // division.
  Ingredient(2, "1010002", "VINO", {{1, 2}}, 5);
  f_.Put("EXI.DAT", 2, RecordBuilder(2941).Text(2896, 12, "750100000017").Bytes());
  try {
    PrintOutflowReport(f_.lib, kUpcOutflowReport, input_);
    FAIL() << "no error";
  } catch (const platform::RunTimeError& error) {
    EXPECT_EQ(error.code(), 11);
  }
}

}  // namespace
}  // namespace inventory
