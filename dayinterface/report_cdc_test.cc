/*
 * Runs the report on a DayTestSite whose records are written by hand, then checks the printed
 * lines, the figures left in the report state and the costs stored back in CONABC.DAT. The fixture
 * writes one ingredient and two group titles; a test adds concepts with their units, and Run then
 * sets the options, opens the site, prints and keeps the pages. Records and parameters have to be
 * in place before Run. A table of cases checks IdealCostFiguresOf by itself, without a site.
 */
#include "dayinterface/report_cdc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayinterface/day_test_site.h"
#include "platform/coding.h"
#include "platform/cp437.h"

namespace dayinterface {
namespace {

using costing::testing::ConceptSpec;
using costing::testing::PutRecord;
using test_support::Line;
using test_support::Page;
using testing::DayTestSite;

// Position of the stored recipe cost, a double, in a concept record of CONABC.DAT. The tests read
// it there directly, so it has to move with the record layout.
constexpr int kStoredRecipeCost = 634;

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A description of three 64-character lines.
std::string Description(const std::string& first, const std::string& second = "",
                        const std::string& third = "") {
  // resize cuts as well as pads: whatever the text, the second line starts at character 64 and the
  // third at 128, counted from 0.
  auto line = [](std::string text) {
    text.resize(64, ' ');
    return text;
  };
  return line(first) + line(second) + line(third);
}

class CdcReportTest : public ::testing::Test {
 protected:
  CdcReportTest() {
    // One unit of ingredient 1010001 costs 10.00. The recipes here take 1.0 of it, so the expected
    // costs are units times 10.
    costing::testing::PutRecord(site.files(), "INGABC.DAT", 123, 1,
                                costing::testing::IngredientBytes("1010001", 10.0));
    costing::testing::ConceptSpec title;
    title.description = Description("CARNES");
    // Records 1 and 21 hold the titles of groups 1 and 2, with a blank PLU. Concepts follow their
    // title, so record 2 prints as 6010002 and record 22 as 6020002.
    site.PutConcept(1, title, "     ");
    costing::testing::ConceptSpec title2;
    title2.description = Description("BEBIDAS");
    site.PutConcept(21, title2, "     ");
  }

  // Concept n of class A costing 10.00, with day units per centre (1-9).
  void Sold(int n, const std::vector<std::pair<int, double>>& units,
            const std::string& description = Description("FILETE"), char sales_class = 'A') {
    costing::testing::ConceptSpec spec;
    spec.description = description;
    spec.list1 = {{"1010001", 1.0f}};
    spec.sales_class = sales_class;
    char plu[8];
    snprintf(plu, sizeof plu, "1%04d", n);
    site.PutConcept(n, spec, plu);
    // The accumulator record is read, changed and written back, so centres not named in units keep
    // their values. An empty list leaves a concept that exists but sold nothing.
    costing::testing::Bytes lcc(site.Record(testing::kAccumulatorFile, 941, n));
    for (auto [centre, quantity] : units)
      lcc.Double(test_support::CentreDayPosition(centre), quantity);
    costing::testing::PutRecord(site.files(), testing::kAccumulatorFile, 941, n, lcc.str());
  }

  // The default options choose the listing without the analysis. They are written before Open, and
  // the pages are collected once the report has returned.
  void Run(const char* options = "10        ") {
    site.parameter.RawText(318, 10, options);
    site.Open();
    PrintSalesByCdc(site.day);
    pages = site.Pages();
  }

  const Line* Find(const std::string& text) { return test_support::FindLine(pages, text); }

  DayTestSite site;
  std::vector<Page> pages;
};

TEST_F(CdcReportTest, PrintsTheHeaderTitleConceptAndFooterAtTheirColumns) {
  Sold(2, {{1, 1.5}, {2, 1.5}}, Description("FILETE DE RES"));
  Run();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<Line>& lines = pages[0].lines;
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(lines[0].paper, platform::Cp437ToUtf8(std::string(77, '\xCD')));
  EXPECT_EQ(lines[0].mode, 8);
  EXPECT_EQ(lines[1].At(2, 18), "FECHA: 07-Mar-2026");
  EXPECT_EQ(lines[1].At(69, 9), "HOJA:   1");
  EXPECT_EQ(lines[2].At(15, 14), "VENTAS POR CDC");
  EXPECT_EQ(lines[2].mode, 40);
  EXPECT_EQ(lines[3].At(29, 21), "RESTAURANTE DE PRUEBA");  // centred in 77 columns
  EXPECT_EQ(lines[4].At(2, 15), "INTERFASE VELOR");
  EXPECT_EQ(lines[4].At(50, 28), "VENTAS POR CDC DEL 15-Mar-26");
  // The paper text is UTF-8, where this box character takes three bytes; hence substr(0, 3) for a
  // single column.
  EXPECT_EQ(lines[5].paper.substr(0, 3), "╒");
  EXPECT_EQ(lines[6].paper.find("│CONCEP│ PLU │"), 0u);
  EXPECT_EQ(lines[6].mode, 4);
  EXPECT_EQ(Trimmed(lines[8].paper), "");
  EXPECT_EQ(lines[9].At(9, 6), "CARNES");
  EXPECT_EQ(lines[9].mode, 8);

  const Line& concept_line = lines[10];
  EXPECT_EQ(concept_line.mode, 4);
  EXPECT_EQ(concept_line.At(2, 7), "6010002");
  EXPECT_EQ(concept_line.At(10, 5), "10002");
  EXPECT_EQ(concept_line.At(16, 46), "FILETE DE RES" + std::string(33, ' '));
  // Centre c starts at column 62 + 7 x (c - 1): centre 2 at 69, centre 9 at 118. The 49 blanks
  // from 76 are the seven centres without units, and the total follows at 125.
  EXPECT_EQ(concept_line.At(62, 7), "   1.50");
  EXPECT_EQ(concept_line.At(69, 7), "   1.50");
  EXPECT_EQ(concept_line.At(76, 49), std::string(49, ' '));
  EXPECT_EQ(concept_line.At(125, 8), "       3");

  EXPECT_EQ(Trimmed(lines[11].paper), "");
  EXPECT_EQ(lines[12].At(1, 22), "TOTAL:    1 CONCEPTOS ");
  // The centre figures of the footer start one column to the left of the concept's. They count
  // concepts, so 1.5 units show as 1; the last column adds up units, 1.5 + 1.5 = 3.
  EXPECT_EQ(lines[12].At(61, 7), "      1");
  EXPECT_EQ(lines[12].At(68, 7), "      1");
  EXPECT_EQ(lines[12].At(125, 7), "      3");
  EXPECT_EQ(Trimmed(lines[13].paper), "");
  EXPECT_EQ(lines[14].At(2, 32), "UH:  0.00%   IND:  0.00%   SEL: ");
  EXPECT_EQ(lines[14].At(38, 20), "MU:  0%   IVA:  0.00");
  // Header 8, empty line, title, concept, footer 4 and the page filled up
  // to 58 counted lines.
  EXPECT_EQ(lines.size(), 8u + 58);
  EXPECT_FALSE(pages[0].form_feed);
}

// The picture is chosen for each figure by itself: in one row 2 prints whole, while 4.25 and the
// total 6.25 print with decimals.
TEST_F(CdcReportTest, WholeQuantitiesTakeTheWholePictures) {
  Sold(2, {{3, 2}, {9, 4.25}});
  Run();
  const Line* line = Find("6010002");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->At(76, 7), "      2");
  EXPECT_EQ(line->At(118, 7), "   4.25");
  EXPECT_EQ(line->At(125, 8), "    6.25");
}

TEST_F(CdcReportTest, RefreshesEveryStoredCostAndGathersTheCentreFigures) {
  Sold(2, {{1, 2}, {4, 1}});
  Sold(3, {});  // not sold: its cost is still refreshed
  Sold(4, {{4, 3}}, Description("REFRESCO"), 'B');
  Run("00        ");
  EXPECT_EQ(site.fake.printed(), "");  // neither report is chosen
  for (int n : {2, 3, 4}) {
    EXPECT_DOUBLE_EQ(platform::GetDouble(site.Record("CONABC.DAT", 673, n), kStoredRecipeCost), 10)
        << n;
  }
  const CdcReportState& report = site.day.report;
  // Concept 3 has no units and is not counted. Concept 2 sold in two centres but counts once as
  // food; the arrays per centre count it in each.
  EXPECT_EQ(report.ConceptsPrinted, 2);
  EXPECT_EQ(report.FoodConcepts, 1);
  EXPECT_EQ(report.BeverageConcepts, 1);
  EXPECT_FLOAT_EQ(report.UnitsPrinted, 6);
  EXPECT_DOUBLE_EQ(report.CostOfSales, 60);
  // The arrays count from 0: index 0 is centre 1 and index 3 is centre 4.
  EXPECT_FLOAT_EQ(report.FoodConceptsByCentre[0], 1);
  EXPECT_FLOAT_EQ(report.FoodConceptsByCentre[3], 1);
  EXPECT_FLOAT_EQ(report.FoodUnitsByCentre[0], 2);
  EXPECT_DOUBLE_EQ(report.FoodCostByCentre[3], 10);
  EXPECT_FLOAT_EQ(report.BeverageConceptsByCentre[3], 1);
  EXPECT_FLOAT_EQ(report.BeverageUnitsByCentre[3], 3);
  EXPECT_DOUBLE_EQ(report.BeverageCostByCentre[3], 30);
  EXPECT_EQ(report.ConceptsByCentre[0], 0);  // counted only while printing
  // The timed notice that the printing finished (it clears the row when done).
  EXPECT_EQ(site.lib.state.StatusText,
            common::Library::T("La impresión terminó, Gracias...           "));
}

TEST_F(CdcReportTest, TheStoredCostIsKeptWhenUseStoredCostIsNo) {
  // The concept is written without Sold because it needs a stored cost of its own. Its recipe
  // comes to 10.00, so a refresh would replace the 3.25.
  site.parameter.RawText(276, 2, "NO");
  costing::testing::ConceptSpec spec;
  spec.list1 = {{"1010001", 1.0f}};
  spec.stored_cost = 3.25;
  site.PutConcept(2, spec, "10002");
  Run();
  EXPECT_DOUBLE_EQ(platform::GetDouble(site.Record("CONABC.DAT", 673, 2), kStoredRecipeCost), 3.25);
}

TEST_F(CdcReportTest, ADayWithoutUnitsPrintsNothing) {
  Sold(2, {});
  // Both options are on, so it is the lack of units that keeps the paper empty and the history
  // file from being created.
  Run("11        ");
  EXPECT_EQ(site.fake.printed(), "");
  EXPECT_FALSE(site.files().Exists(testing::kHistoryFile));
  EXPECT_EQ(site.lib.state.StatusText,
            common::Library::T("La impresión terminó, Gracias...           "));
}

TEST_F(CdcReportTest, PrintsTheDescriptionLinesUnlessTold) {
  Sold(2, {{1, 1}}, Description("UNO", "SEGUNDA LINEA", "TERCERA LINEA"));
  Sold(3, {{1, 1}}, Description("DOS", "", "SOLO TERCERA"));
  Run();
  const Line* second = Find("SEGUNDA LINEA");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->At(12, 13), "SEGUNDA LINEA");
  const Line* third = Find("TERCERA LINEA");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->At(12, 13), "TERCERA LINEA");
  // A blank second line skips the third.
  EXPECT_EQ(Find("SOLO TERCERA"), nullptr);
}

TEST_F(CdcReportTest, OmitsTheDescriptionLinesWithSi) {
  site.parameter.RawText(274, 2, "SI");
  Sold(2, {{1, 1}}, Description("UNO", "SEGUNDA LINEA", "TERCERA LINEA"));
  Run();
  EXPECT_NE(Find("UNO"), nullptr);
  EXPECT_EQ(Find("SEGUNDA LINEA"), nullptr);
}

TEST_F(CdcReportTest, AGroupWithoutSalesPrintsNoTitle) {
  Sold(22, {{1, 1}});
  Run();
  EXPECT_EQ(Find("CARNES"), nullptr);
  EXPECT_NE(Find("BEBIDAS"), nullptr);
}

class CdcPageBreakTest : public CdcReportTest {
 protected:
  // Group 1 brings the page to line_count (47 or 48) counted lines: 2 for
  // the title, 3 for each of concepts 2-16, 1 for concept 17; then group 2
  // sells concept 22.
  void FirstGroupTo(int line_count) {
    // 2 + 15 x 3 = 47 lines. Concept 17 has a one-line description and makes it 48; the title of
    // group 2 then comes next because concept 22 has units.
    for (int n = 2; n <= 16; ++n) Sold(n, {{1, 1}}, Description("PLATILLO", "LINEA 2", "LINEA 3"));
    if (line_count == 48) Sold(17, {{1, 1}});
    Sold(22, {{1, 1}}, Description("AGUA"));
  }
};

TEST_F(CdcPageBreakTest, ATitleThatWouldStartAtLine48MovesToANewPage) {
  FirstGroupTo(48);
  Run();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(pages[0].form_feed);
  EXPECT_EQ(test_support::FindLine({pages[0]}, "BEBIDAS"), nullptr);
  const std::vector<Line>& second = pages[1].lines;
  EXPECT_EQ(second[1].At(69, 9), "HOJA:   2");
  EXPECT_EQ(Trimmed(second[8].paper), "");
  EXPECT_EQ(second[9].At(9, 7), "BEBIDAS");
  EXPECT_EQ(second[10].At(2, 7), "6020002");
}

TEST_F(CdcPageBreakTest, ATitleAtLine47StaysOnThePage) {
  FirstGroupTo(47);
  Run();
  EXPECT_NE(test_support::FindLine({pages[0]}, "BEBIDAS"), nullptr);
  EXPECT_NE(test_support::FindLine({pages[0]}, "6020002"), nullptr);
}

TEST_F(CdcPageBreakTest, TheFiftyFirstLineStartsANewPage) {
  // 2 + 15 x 3 = 47 lines, then concepts 17-19 take lines 48-50 and 20 is
  // the 51st.
  for (int n = 2; n <= 16; ++n) Sold(n, {{1, 1}}, Description("PLATILLO", "LINEA 2", "LINEA 3"));
  for (int n = 17; n <= 20; ++n) Sold(n, {{1, 1}});
  Run();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_NE(test_support::FindLine({pages[0]}, "6010019"), nullptr);
  EXPECT_EQ(test_support::FindLine({pages[0]}, "6010020"), nullptr);
  // A page ended by a break is not filled up: it has 8 header lines and the 50 counted ones.
  EXPECT_EQ(pages[0].lines.size(), 8u + 50);
  EXPECT_EQ(pages[1].lines[1].At(69, 9), "HOJA:   2");
  EXPECT_EQ(pages[1].lines[8].At(2, 7), "6010020");
  // The page after the first is filled to 57 counted lines.
  EXPECT_EQ(pages[1].lines.size(), 8u + 57);
}

TEST_F(CdcReportTest, APrintCancelStopsTheWalkAndTheFooterFollows) {
  Sold(2, {{1, 1}});
  Sold(3, {{1, 1}});
  site.parameter.RawText(318, 10, "10        ");
  site.Open();
  // The walk polls once per concept (other keys are consumed): the P comes
  // at concept 3, and C cancels.
  site.fake.keys->Type("xxPC");
  PrintSalesByCdc(site.day);
  pages = site.Pages();
  EXPECT_NE(Find("6010002"), nullptr);
  EXPECT_EQ(Find("6010003"), nullptr);
  EXPECT_NE(Find("TOTAL:    1 CONCEPTOS"), nullptr);
  EXPECT_DOUBLE_EQ(platform::GetDouble(site.Record("CONABC.DAT", 673, 2), kStoredRecipeCost), 10);
  // The cancel comes before concept 3 is costed, so its stored cost is still 0.
  EXPECT_DOUBLE_EQ(platform::GetDouble(site.Record("CONABC.DAT", 673, 3), kStoredRecipeCost), 0);
  EXPECT_EQ(site.day.report.ConceptsPrinted, 1);
}

// The ideal-cost columns of a concept (price 20.00 unless 0).
TEST(IdealCostFiguresTest, PrintsWhatFitsAndMarksCostsAboveTheirIdeal) {
  const struct {
    double price, cost_percent, ideal_percent;
    double cost_column, ideal_column;
    bool marked;
  } cases[] = {
      {20, 35, 32, 35, 32, true},
      {20, 35, 35, 35, 35, false},  // equal is not above
      {20, 999.99, 32, 999.99, 32, true},
      {20, 1000, 32, 0, 32, false},  // does not fit: 0, and so no mark
      {20, 9999.99, 32, 0, 32, false},
      {20, 35, 1000, 35, 0, true},  // an ideal that does not fit counts as 0
      {20, 0, -5, 0, -5, true},
      {0, 0, 40, 0, 0, false},  // no sale price: no percentage in either column
      {0, 0, -5, 0, 0, true},   // ... and the cost's 0 is above a negative ideal
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.price << " " << c.cost_percent << " " << c.ideal_percent);
    CdcReportState report;
    report.ReportSalePrice = c.price;
    report.CostPercent = c.cost_percent;
    report.IdealPercent = c.ideal_percent;
    IdealCostFigures figures = IdealCostFiguresOf(report);
    // EXPECT_EQ is exact on doubles, which works here because a column is either the given figure
    // or 0.
    EXPECT_EQ(figures.cost_percent, c.cost_column);
    EXPECT_EQ(figures.ideal_percent, c.ideal_column);
    EXPECT_EQ(figures.marked, c.marked);
  }
}

TEST_F(CdcReportTest, TheIdealCostColumnsTakeTheSalePriceToTheCent) {
  site.day.rules.cdc_columns = CdcColumns::kIdealCost;
  // Sold writes the concept record, so the ideal percentage (618) and the sale price (666) are
  // patched in after it.
  Sold(2, {{3, 2}}, Description("FILETE DE RES EN SALSA DE CHIPOTLE"));
  // 10.00 of cost on 20.004, taken as 20.00: 50.00 %, not 49.99 %.
  costing::testing::PutRecord(site.files(), "CONABC.DAT", 673, 2,
                              costing::testing::Bytes(site.Record("CONABC.DAT", 673, 2))
                                  .Double(618, 45)
                                  .Double(666, 20.004));
  Run();
  const Line* line = Find("6010002");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->At(16, 33), "FILETE DE RES EN SALSA DE CHIPOT ");
  // In this layout centre c starts at 48 + 7 x (c - 1), so centre 3 is at 62, where the other
  // layout has centre 1.
  EXPECT_EQ(line->At(62, 7), "      2");
  EXPECT_EQ(line->At(111, 8), "       2");
  EXPECT_EQ(line->At(119, 15), " 50.00% 45.00%*");
  EXPECT_DOUBLE_EQ(site.day.report.ReportSalePrice, 20);
  EXPECT_DOUBLE_EQ(site.day.report.CostPercent, 50);
  EXPECT_DOUBLE_EQ(site.day.report.IdealPercent, 45);
}

}  // namespace
}  // namespace dayinterface
