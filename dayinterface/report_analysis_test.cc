/*
 * Runs the day's report chain on a test site and checks the printed paper and the day history
 * record that "ANALISIS DE LA VENTA" leaves behind. A test first puts concepts with day units into
 * the site's files and sets the sales fields of the fixture. One run then opens the site, copies
 * those fields into the day and prints; after it the pages, their trimmed text and history record
 * 77 are compared. Sales are entered with taxes of 15% and 5% in them, so 1,200.00 is expected as
 * 1,200.00 / 1.2 = 1,000.00 net.
 */
#include "dayinterface/report_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayinterface/day_test_site.h"
#include "dayinterface/report_cdc.h"
#include "platform/coding.h"

namespace dayinterface {
namespace {

using costing::testing::ConceptSpec;
using costing::testing::PutRecord;
using test_support::Line;
using test_support::Page;
using testing::DayTestSite;

// Cuts blanks from the end only, so the left margin still counts in a comparison. A line of
// nothing but blanks becomes empty, which is why the empty check stands before back().
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The analysis alone (option characters "01"): the walk gathers the
// figures of the concepts' day units, the run's sales by centre are set
// by the test.
class SalesAnalysisTest : public ::testing::Test {
 protected:
  SalesAnalysisTest() {
    // These two prices are the whole cost of a test concept, because Sold gives each recipe one
    // ingredient with quantity 1.
    costing::testing::PutRecord(site.files(), "INGABC.DAT", 123, 1,
                                costing::testing::IngredientBytes("1010001", 30.0));
    costing::testing::PutRecord(site.files(), "INGABC.DAT", 123, 2,
                                costing::testing::IngredientBytes("1010002", 2.0));
    // Record 77 is the slot of the sales date, 15 March: 2 * 31 + 15. It starts with a known
    // pattern so that a test can tell the bytes the report writes from those it must leave alone.
    costing::testing::Bytes history(128);
    history.Pattern(1, 128);
    costing::testing::PutRecord(site.files(), testing::kHistoryFile, 128, 77, history.str());
  }

  // Concept n costing 30.00 (class A) or 2.00 (class B), with day units.
  void Sold(int n, char sales_class, int centre, double units) {
    costing::testing::ConceptSpec spec;
    spec.sales_class = sales_class;
    spec.list1 = {{sales_class == 'A' ? "1010001" : "1010002", 1.0f}};
    // Concept 2 gets PLU "10002". The buffer takes seven characters and the terminator, enough for
    // n up to 999999.
    char plu[8];
    snprintf(plu, sizeof plu, "1%04d", n);
    site.PutConcept(n, spec, plu);
    // The accumulator record is read back after PutConcept and only the units of one centre are
    // replaced, so its other bytes stay as they were.
    costing::testing::Bytes lcc(site.Record(testing::kAccumulatorFile, 941, n));
    lcc.Double(test_support::CentreDayPosition(centre), units);
    costing::testing::PutRecord(site.files(), testing::kAccumulatorFile, 941, n, lcc.str());
  }

  // Call it once, after the Sold calls and the settings of the sales fields: later changes to the
  // fields do not reach the day, and text is appended to, not cleared.
  void Run(const char* options = "01        ") {
    site.parameter.RawText(318, 10, options);
    site.Open();
    // The figures go straight into the run of the opened day. The report divides the run's sales
    // in place, while the fixture's own arrays keep the amounts with taxes.
    DayRun& run = site.day.run;
    run.FoodSalesByCentre = food_sales;
    run.BeverageSalesByCentre = beverage_sales;
    run.AdjustmentTotal = adjustment_total;
    run.NotCostedTotal = not_costed;
    run.OtherSalesTotal = other_sales;
    PrintSalesByCdc(site.day);
    pages = site.Pages();
    for (const Page& page : pages) {
      for (const Line& line : page.lines) text.push_back(Trimmed(line.paper));
    }
  }

  // The pointer leads into pages and is null when no line has the needle, so a test asserts it
  // before reading positions.
  const Line* Find(const std::string& needle) { return test_support::FindLine(pages, needle); }
  int Count(const std::string& needle) {
    int n = 0;
    // Adds one for a line that holds the needle, however often it stands there.
    for (const std::string& line : text) n += line.find(needle) != std::string::npos;
    return n;
  }
  // Reads the record from the file at the time of the call, so it shows the report's figures only
  // after Run.
  costing::DailyAnalysisRecord History() {
    return costing::DailyAnalysisRecord::Decode(site.Record(testing::kHistoryFile, 128, 77));
  }

  DayTestSite site;
  // The index is the centre less 1: food_sales[2] belongs to centre 3. The tenth element is the
  // total over the centres, which the report sums itself, so tests leave it at 0.
  std::array<double, 10> food_sales{};
  std::array<double, 10> beverage_sales{};
  double adjustment_total = 0;
  double not_costed = 0;
  double other_sales = 0;
  std::vector<Page> pages;
  std::vector<std::string> text;
};

TEST_F(SalesAnalysisTest, ShowsNetSalesCostAndProfitPerCentreAndInTotal) {
  Sold(2, 'A', 3, 10);  // cost 300.00
  food_sales[2] = 1200;
  Run();
  ASSERT_EQ(pages.size(), 1u);
  const Line* centre = Find("  3 ALIMENTOS");
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->At(1, 13), "  3 ALIMENTOS");
  EXPECT_EQ(centre->At(15, 4), "   1");
  EXPECT_EQ(centre->At(19, 6), "    10");
  EXPECT_EQ(centre->At(25, 13), "     1,000.00");
  EXPECT_EQ(centre->At(38, 13), "       300.00");
  EXPECT_EQ(centre->At(52, 10), "    700.00");
  EXPECT_EQ(centre->At(63, 7), " 70.00%");
  EXPECT_EQ(centre->At(71, 7), " 30.00%");
  const Line* total = Find("TOT ALIMENTOS");
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->At(14, 5), "    1");
  // Only one centre sold, so positions 25 to 77 of the total row (sales, cost, profit and both
  // percentages) must equal the centre's row.
  EXPECT_EQ(total->At(25, 53), centre->At(25, 53));
  EXPECT_EQ(Find("BEBIDAS"), nullptr);

  const Line* sum = Find("TOTAL AyB");
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->mode, 8);
  EXPECT_EQ(sum->At(5, 9), "TOTAL AyB");
  EXPECT_EQ(sum->At(14, 5), "    1");
  EXPECT_EQ(sum->At(19, 6), "    10");
  EXPECT_EQ(sum->At(25, 53), centre->At(25, 53));

  costing::DailyAnalysisRecord history = History();
  EXPECT_DOUBLE_EQ(history.FoodSales, 1000);
  EXPECT_DOUBLE_EQ(history.FoodCost, 300);
  EXPECT_FLOAT_EQ(history.FoodConceptCount, 1);
  EXPECT_FLOAT_EQ(history.FoodUnits, 10);
  // 15% of the net 1,000.00, not of the 1,200.00 with taxes.
  EXPECT_DOUBLE_EQ(history.SalesTax, 150);
  EXPECT_DOUBLE_EQ(history.BeverageSales, 0);
  EXPECT_DOUBLE_EQ(history.FoodAdjustmentSales, 0);
  EXPECT_DOUBLE_EQ(history.NotCostedSales, 0);
  // Bytes 105-128 keep what the record held.
  costing::testing::Bytes pattern(128);
  pattern.Pattern(1, 128);
  // substr counts from 0, so 104 is the start of byte 105.
  EXPECT_EQ(site.Record(testing::kHistoryFile, 128, 77).substr(104), pattern.str().substr(104));
}

TEST_F(SalesAnalysisTest, SalesOfAClassWithoutConceptsAreNetInTheTotalsToo) {
  // Beverage sales on lines that posted no units: no beverage row prints,
  // but the totals and the history record still take them net of taxes.
  Sold(2, 'A', 3, 10);
  food_sales[2] = 1200;
  // 240 / 1.2 = 200.00, which with the food's 1,000.00 gives the 1,200.00 expected below. Were the
  // division done only for printed rows, the total would be 1,240.00.
  beverage_sales[2] = 240;
  Run();
  EXPECT_EQ(Find("BEBIDAS"), nullptr);
  const Line* sum = Find("TOTAL AyB");
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->At(25, 13), "     1,200.00");
  costing::DailyAnalysisRecord history = History();
  EXPECT_DOUBLE_EQ(history.BeverageSales, 200);
  EXPECT_DOUBLE_EQ(history.FoodSales, 1000);
}

TEST_F(SalesAnalysisTest, PrintsTheWholeAnalysisOfADayWithoutAdjustments) {
  Sold(2, 'A', 3, 10);
  food_sales[2] = 1200;
  Run();
  // The paper text line by line (trailing blanks dropped). Paper columns
  // are print positions less the bytes of the ESC "!" n before them on the
  // line: the title after ESC "!" 40 stands at position 12, paper column 10.
  const std::vector<std::string> expected = {
      "═════════════════════════════════════════════════════════════════════════════",
      " FECHA: 07-Mar-2026                                                 HOJA:   1",
      "         ANALISIS DE LA VENTA",
      "                           RESTAURANTE DE PRUEBA",
      " INTERFASE VELOR                                     VENTAS DEL DIA 15-Mar-26",
      "╒═══╤════════╤════╤═════╤════════════╤════════════╤══════════╤═══════╤═══════╕",
      "│CDC│ A y B  │CONC│ UNID│    VENTA   │    COSTO   │ UTILIDAD │ VENTA%│ COSTO%│",
      "└───┴────────┴────┴─────┴────────────┴────────────┴──────────┴───────┴───────┘",
      "",
      "  3 ALIMENTOS    1    10     1,000.00       300.00     700.00  70.00%  30.00%",
      "",
      "TOT ALIMENTOS    1    10     1,000.00       300.00     700.00  70.00%  30.00%",
      "",
      "    TOTAL AyB    1    10     1,000.00       300.00     700.00  70.00%  30.00%",
      "",
      "    VENTA NETA S/IVA         1,000.00",
      "   +IVA                        150.00",
      "   +IVBSS                       50.00",
      "    VENTA NETA C/IVA         1,200.00",
      "",
      "",
      "    NOTA: Verifique diariamente su inventario !!!.",
      "",
      "",
      "    ─────────────────────────────────",
      "    VENTA BRUTA C/IVA        1,200.00",
      "   -AJUSTES                      0.00",
      "    VENTA NETA C/IVA         1,200.00",
      "   -IVA                        150.00",
      "   -IVBSS                       50.00",
      "    VENTA NETA S/IVA         1,000.00",
      "    ─────────────────────────────────",
  };
  // Stops the test when lines are missing, as the loop below indexes text up to the size of
  // expected.
  ASSERT_GE(text.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(text[i], expected[i]) << "line " << i;
  // Four lines of rows and ten of the summary are counted; no page of the
  // centre report was printed, so the page is filled to 57 counted lines.
  EXPECT_EQ(site.lib.state.LineCount, 4 + 10);
  for (size_t i = expected.size(); i < text.size(); ++i) EXPECT_EQ(text[i], "") << i;
  // 57 - 14 = 43 blank lines of filling follow. The header and the other uncounted lines come on
  // top of the 57.
  EXPECT_EQ(text.size(), expected.size() + (57 - 14));
  EXPECT_EQ(Count("ANALISIS DE AJUSTES"), 0);
  EXPECT_EQ(Count("+AJUSTES"), 0);
  EXPECT_EQ(Count("VENTA BRUTA C/IVA"), 1);
}

TEST_F(SalesAnalysisTest, ACentreWithOnlyBeveragesPrintsItsBeverageRow) {
  Sold(2, 'A', 1, 4);
  Sold(3, 'B', 4, 6);
  food_sales[0] = 120;
  // Centre 4 has 60 / 1.2 = 50.00 of sales and 6 units at 2.00, a cost of 12.00. Centre 1 has food
  // only, so each centre must leave out the row of its other class.
  beverage_sales[3] = 60;
  Run();
  EXPECT_NE(Find("  1 ALIMENTOS"), nullptr);
  EXPECT_EQ(Find("  1 BEBIDAS"), nullptr);
  EXPECT_EQ(Find("  4 ALIMENTOS"), nullptr);
  const Line* beverage = Find("  4 BEBIDAS");
  ASSERT_NE(beverage, nullptr);
  EXPECT_EQ(beverage->At(25, 13), "        50.00");
  EXPECT_EQ(beverage->At(38, 13), "        12.00");
  EXPECT_NE(Find("TOT BEBIDAS"), nullptr);
  costing::DailyAnalysisRecord history = History();
  EXPECT_DOUBLE_EQ(history.BeverageSales, 50);
  EXPECT_DOUBLE_EQ(history.BeverageCost, 12);
  EXPECT_FLOAT_EQ(history.BeverageConceptCount, 1);
  EXPECT_FLOAT_EQ(history.BeverageUnits, 6);
  EXPECT_DOUBLE_EQ(history.FoodSales, 100);
}

TEST_F(SalesAnalysisTest, ARowWhoseCostPercentIsZeroEndsWithABlankAtItsColumn) {
  Sold(2, 'A', 1, 4);  // given away: no sales, so both percentages are 0
  Sold(3, 'B', 2, 6);
  beverage_sales[1] = 60;
  Run();
  const Line* food = Find("  1 ALIMENTOS");
  ASSERT_NE(food, nullptr);
  // The line ends at position 71, where the cost % would begin: a single blank stands there in
  // place of the figure.
  EXPECT_EQ(food->positions.size(), 71u);
  EXPECT_EQ(food->positions.back(), ' ');
  const Line* beverage = Find("  2 BEBIDAS");
  ASSERT_NE(beverage, nullptr);
  EXPECT_EQ(beverage->At(71, 7), " 24.00%");  // 12.00 of 50.00
}

TEST_F(SalesAnalysisTest, ShowsAdjustmentsNotCostedAndOtherSales) {
  Sold(2, 'A', 1, 10);  // cost 300.00
  food_sales[0] = 1200;
  // The adjustment total is printed as it is, 120.00, and taken net of taxes only for its
  // percentage: 100.00 of 1,050.00. The two amounts after it are divided first, to 20.00 and
  // 30.00.
  adjustment_total = 120;
  not_costed = 24;
  other_sales = 36;
  costing::testing::PutRecord(site.files(), testing::kAdjustmentTable, 52, 2,
                              testing::AdjustmentBytes("94001", "CORTESIA", 50, 0, 30, 0));
  Run();
  EXPECT_EQ(Find("+OTROS")->At(25, 13), "        30.00");
  EXPECT_EQ(Find("+VENTAS NC")->At(25, 13), "        20.00");
  // 1,000.00 + 20.00 + 30.00
  EXPECT_EQ(Find("VENTA NETA S/IVA")->At(25, 13), "     1,050.00");
  const Line* adjustments = Find("+AJUSTES");
  ASSERT_NE(adjustments, nullptr);
  EXPECT_EQ(adjustments->At(25, 13), "       120.00");
  EXPECT_EQ(adjustments->At(63, 7), "  9.52%");  // 100.00 / 1,050.00
  EXPECT_EQ(adjustments->At(71, 7), "  2.86%");  // 30.00 / 1,050.00
  EXPECT_EQ(Count("VENTA BRUTA C/IVA"), 2);
  // Net sales of 1,050.00 with 20% taxes are 1,260.00, and the adjustments of 120.00 bring them to
  // 1,380.00.
  EXPECT_EQ(Find("VENTA BRUTA C/IVA")->At(25, 13), "     1,380.00");
  EXPECT_NE(Find("NOTA: Agregue el costo de la venta no considerada NC.  Plus sin receta."),
            nullptr);
  EXPECT_EQ(Count("Verifique diariamente"), 0);

  const Line* title = Find("ANALISIS DE AJUSTES");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->At(26, 26), "─────── ALIMENTOS ────────");
  EXPECT_EQ(title->At(53, 26), "──────── BEBIDAS ─────────");
  // The second search is for the place of the title, since the lines after it are checked by their
  // distance from it.
  int title_page = 0, title_line = 0;
  test_support::FindLine(pages, "ANALISIS DE AJUSTES", &title_page, &title_line);
  const std::vector<Line>& lines = pages[title_page].lines;
  ASSERT_GT(lines.size(), static_cast<size_t>(title_line + 3));
  EXPECT_EQ(lines[title_line + 1].At(27, 9), "   Venta ");
  EXPECT_EQ(lines[title_line + 1].At(36, 17), "    Costo  Costo%");
  EXPECT_EQ(lines[title_line + 1].At(54, 9), "   Venta ");
  EXPECT_EQ(lines[title_line + 1].At(63, 17), "    Costo  Costo%");
  const Line* own = &lines[title_line + 2];
  EXPECT_EQ(own->At(11, 5), "A y B");
  EXPECT_EQ(own->At(26, 9), "  1000.00");
  EXPECT_EQ(own->At(36, 9), "   270.00");  // 300.00 less the adjustment cost
  EXPECT_EQ(own->At(46, 6), "27.00%");
  // No beverages were sold, so the beverage half of the row must stay blank instead of showing
  // zeros.
  EXPECT_EQ(own->At(53, 20), std::string(20, ' '));
  const Line* row = Find("94001");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->At(5, 5), "94001");
  EXPECT_EQ(row->At(11, 15), "CORTESIA       ");
  EXPECT_EQ(row->At(26, 9), "    50.00");
  EXPECT_EQ(row->At(36, 9), "    30.00");
  // 30.00 of the net food sales of 1,000.00, not of the adjustment's own 50.00.
  EXPECT_EQ(row->At(46, 6), " 3.00%");
  costing::DailyAnalysisRecord history = History();
  EXPECT_DOUBLE_EQ(history.FoodAdjustmentSales, 50);
  EXPECT_DOUBLE_EQ(history.FoodAdjustmentCost, 30);
  EXPECT_DOUBLE_EQ(history.NotCostedSales, 20);
  EXPECT_DOUBLE_EQ(history.OtherSales, 30);
  EXPECT_DOUBLE_EQ(history.SalesTax, 1050 * 0.15);
}

TEST_F(SalesAnalysisTest, AfterTheCentreReportItStartsOnANewPage) {
  Sold(2, 'A', 3, 10);
  food_sales[2] = 1200;
  // Both option characters are on, so the listing comes first and the analysis follows on its own
  // page, numbered from 1 again.
  Run("11        ");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[0].form_feed);
  EXPECT_NE(test_support::FindLine({pages[0]}, "VENTAS POR CDC"), nullptr);
  EXPECT_EQ(pages[1].lines[1].At(69, 9), "HOJA:   1");
  EXPECT_EQ(pages[1].lines[2].At(12, 20), "ANALISIS DE LA VENTA");
  // With both reports the first page is filled to 57 counted lines.
  EXPECT_EQ(pages[0].lines.size(), 8u + 57);
}

TEST(DaySlotTest, CountsThirtyOneDaysAMonth) {
  // (3 - 1) * 31 + 15 = 77. Shorter months leave slots unused: 30 April is 123 and 1 May is 125.
  EXPECT_EQ(costing::DailyAnalysisRecord::DaySlot(3, 15), 77);
  EXPECT_EQ(costing::DailyAnalysisRecord::DaySlot(1, 1), 1);
  EXPECT_EQ(costing::DailyAnalysisRecord::DaySlot(12, 31), 372);
}

}  // namespace
}  // namespace dayinterface
