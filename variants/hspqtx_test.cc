// HSPQTX run headless: the one-page day analysis printed from the day
// history record of the day in "MES.QTX", alone and as the child of CMXQTX.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/scenario/day_program_test.h"
#include "tests/scenario/day_site.h"
#include "tests/support/print_decoder.h"
#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"

namespace {

using test_support::Line;
using test_support::RecordBuilder;
using test_support::RunResult;

// A day history record: the food and beverage figures at their positions,
// the adjustment and other fields filled with figures the report must not
// print.
struct DayFigures {
  float food_concepts = 0, food_units = 0;
  double food_sales = 0, food_cost = 0;
  float beverage_concepts = 0, beverage_units = 0;
  double beverage_sales = 0, beverage_cost = 0;
};

std::string HistoryRecord(const DayFigures& f) {
  return RecordBuilder(128)
      .Float(1, f.food_concepts)
      .Float(5, f.food_units)
      .Double(9, f.food_sales)
      .Double(17, f.food_cost)
      .Double(25, 111)
      .Double(33, 222)
      .Float(41, f.beverage_concepts)
      .Float(45, f.beverage_units)
      .Double(49, f.beverage_sales)
      .Double(57, f.beverage_cost)
      .Double(65, 333)
      .Double(73, 444)
      .Double(81, 555)
      .Double(89, 666)
      .Double(97, 777)
      .Bytes();
}

class HspqtxTest : public day_site::DayProgramTest {
 protected:
  HspqtxTest() { day_site::WriteStandardSite(site); }

  RunResult Run() { return RunNamed("HSPQTX"); }
  std::vector<std::string> Paper(const RunResult& result) {
    return result.pages.empty() ? std::vector<std::string>{}
                                : test_support::PaperLines(result.pages[0]);
  }
};

TEST_F(HspqtxTest, PrintsTheDayOfMesQtxOnOnePage) {
  site.WriteText("MES.QTX", "20260315");
  site.WriteRecord(day_site::kHistory, 77,
                   HistoryRecord({.food_concepts = 3,
                                  .food_units = 12,
                                  .food_sales = 1234.5,
                                  .food_cost = 370.35,
                                  .beverage_concepts = 2,
                                  .beverage_units = 7.5f,
                                  .beverage_sales = 80,
                                  .beverage_cost = 20}));
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  ASSERT_EQ(result.pages.size(), 1u);
  EXPECT_FALSE(result.pages[0].form_feed);
  std::vector<std::string> paper = Paper(result);
  std::string rule;
  for (int i = 0; i < 77; ++i) rule += "═";
  // On paper the "!" and the "(" of a mode change take the first positions
  // of the title and company lines.
  std::vector<std::string> expected = {
      rule,
      std::string(68, ' ') + "HOJA:   1",
      std::string(9, ' ') + "ANALISIS DE LA VENTA",
      std::string(27, ' ') + "RESTAURANTE EL PORTAL",
      " INTERFASE VELOR" + std::string(35, ' ') + "VENTAS DEL DIA 15-Mar-2026 ",
      "╒═══╤════════╤════╤═════╤════════════╤════════════╤══════════╤═══════╤═══════╕",
      "│CDC│ A y B  │CONC│ UNID│    VENTA   │    COSTO   │ UTILIDAD │ VENTA%│ COSTO%│",
      "└───┴────────┴────┴─────┴────────────┴────────────┴──────────┴───────┴───────┘ ",
      "",
      "TOT ALIMENTOS    3    12     1,234.50       370.35     864.15  70.00%  30.00%",
      "TOT BEBIDAS      2     8        80.00        20.00      60.00  75.00%  25.00%",
      "",
      "    TOTAL AyB    5    20     1,314.50       390.35     924.15  70.30%  29.70%",
  };
  expected.resize(expected.size() + 52, "");  // 57 minus the line counter (5)
  EXPECT_EQ(paper, expected);

  // Print modes: emphasised rule and page number, the double-width title,
  // the company name and the lines in normal print, the total emphasised.
  const std::vector<Line>& lines = result.pages[0].lines;
  EXPECT_EQ(lines[0].mode, 8);
  EXPECT_EQ(lines[1].mode, 8);
  EXPECT_EQ(lines[2].mode, 40);
  EXPECT_EQ(lines[3].mode, 0);
  EXPECT_EQ(lines[5].mode, 8);
  EXPECT_EQ(lines[7].end_mode, 0);
  EXPECT_EQ(lines[9].mode, 0);
  EXPECT_EQ(lines[12].mode, 8);
  EXPECT_EQ(lines[12].end_mode, 0);
  // The figures stand under their column boxes by print position.
  EXPECT_EQ(lines[9].At(25, 13), "     1,234.50");
  EXPECT_EQ(lines[12].At(63, 15), " 70.30%  29.70%");
}

TEST_F(HspqtxTest, FoodSalesOfZeroWithACostPrintNoPercentages) {
  site.WriteText("MES.QTX", "20260231");  // day 31 of February: DaySlot 62
  site.WriteRecord(day_site::kHistory, 62,
                   HistoryRecord({.food_concepts = 1, .food_units = 2, .food_cost = 12.5}));
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  std::vector<std::string> paper = Paper(result);
  ASSERT_GE(paper.size(), 13u);
  EXPECT_EQ(paper[4].substr(51), "VENTAS DEL DIA 31-Feb-2026 ");
  // No sale: the cost at column 38, the profit at 52, no percentage.
  const std::vector<Line>& lines = result.pages[0].lines;
  for (int i : {9, 12}) {
    EXPECT_EQ(lines[i].At(14, 24), "    1     2             ") << i;
    EXPECT_EQ(lines[i].At(38, 13), "        12.50") << i;
    EXPECT_EQ(lines[i].At(52, 10), "    -12.50") << i;
  }
  // A COSTO% of 0 leaves a blank at column 71 on the class lines (they end
  // in the statement that prints it); the total line ends in a mode change.
  EXPECT_EQ(paper[9].size(), 71u);
  EXPECT_EQ(lines[9].raw.substr(61), std::string(10, ' '));
  EXPECT_EQ(paper[10], "TOT BEBIDAS      0     0" + std::string(47, ' '));
  EXPECT_EQ(lines[12].raw.substr(lines[12].raw.size() - 13), std::string("    -12.50\x1b!") + '\0');
}

TEST_F(HspqtxTest, ADayNeverWrittenPrintsZeros) {
  site.WriteText("MES.QTX", "20261231");
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  std::vector<std::string> paper = Paper(result);
  ASSERT_EQ(paper.size(), 65u);
  EXPECT_EQ(paper[4].substr(51), "VENTAS DEL DIA 31-Dic-2026 ");
  EXPECT_EQ(paper[9], "TOT ALIMENTOS    0     0" + std::string(47, ' '));
  EXPECT_EQ(paper[12], "    TOTAL AyB    0     0");
}

TEST_F(HspqtxTest, ADayOutOfRangePrintsNothing) {
  for (const char* day :
       std::vector<const char*>{"20261315", "20260015", "20260132", "20260100", "", nullptr}) {
    SCOPED_TRACE(day ? day : "no MES.QTX");
    std::remove(site.PathOf("MES.QTX").c_str());
    if (day) site.WriteText("MES.QTX", day);
    RunResult result = Run();
    EXPECT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_FALSE(result.printed);
  }
}

TEST_F(HspqtxTest, PrintsADayClosedByCmxqtx) {
  site.WriteText("IMPRIME.QTX", "1");
  site.WriteText("VENTAS.CSV",
                 "TICKET,CODIGO,DESCRIPCION,GRUPO,LINEA,TIPO,CANTIDAD,IMPORTE,CENTRO,FECHA\r\n"
                 "1,6010002,FILETE,1,1,A,2,240.00,3,20260315\r\n"
                 "2,6010002,FILETE,1,1,A,1,120.00,3,20260315\r\n"
                 "3,6010003,REFRESCO,2,1,B,3,36.00,4,20260315\r\n");
  std::string path = std::string(VELOR_BIN_DIR) + ":" + std::getenv("PATH");
  RunResult result = RunNamed("CMXQTX", "", {{"PATH", path}});
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  std::vector<std::string> paper = Paper(result);
  ASSERT_EQ(paper.size(), 65u);
  EXPECT_EQ(paper[4].substr(51), "VENTAS DEL DIA 15-Mar-2026 ");
  // The concepts column counts the lines posted: two lines of FILETE.
  EXPECT_EQ(paper[9],
            "TOT ALIMENTOS    2     3       360.00        90.00     270.00  75.00%  25.00%");
  EXPECT_EQ(paper[10],
            "TOT BEBIDAS      1     3        36.00         6.00      30.00  83.33%  16.67%");
  EXPECT_EQ(result.screen.At(12, 29, 17), " Fin de proceso  ");
}

}  // namespace
