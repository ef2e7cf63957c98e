// The two builds of DCPQTX (DCPQTX50, DCPQTX100) run headless on the
// restaurant site, with PLUs that have no zero in their second or third
// character: the %COSTO / %IDEAL columns, the tickets' tax totals as the
// day's tax, the line marks, the ignored PLUs, the end of the reading and
// the first window of the sales-date search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/day_program_test.h"
#include "tests/scenario/day_site.h"
#include "tests/support/program_runner.h"

namespace {

using day_site::Concept;
using day_site::DoubleAt;
using day_site::SaleLineBytes;
using day_site::TextAt;
using test_support::Line;
using test_support::RunResult;

constexpr char kSales[] = "ORDER1.QUE";

class DcpqtxTest : public day_site::DayProgramTest {
 protected:
  DcpqtxTest() {
    day_site::WriteStandardSite(site, day_site::kPlusWithoutZeros);
    site.WriteRecord(kSales, 1, day_site::SalesHeaderBytes("031526"));
    site.WriteRecord(kSales, 2, day_site::TicketBytes("031526"));
  }

  RunResult Run(const std::string& program = "DCPQTX50") { return RunNamed(program); }
  void Day(const std::vector<std::string>& records) { DayRecords(records); }
  double DayUnits(int concept_record, int centre = 3) {
    return DayProgramTest::DayUnits(concept_record, centre);
  }
};

std::string Sale(const std::string& plu, const std::string& amount,
                 const std::string& units = "1") {
  return SaleLineBytes({.units = units, .plu = plu, .description = "VENTA", .amount = amount});
}

TEST_F(DcpqtxTest, SetsEachConceptsCostAgainstItsIdeal) {
  // No price written back, so each concept keeps the sale price it has.
  day_site::SetReportOptions(site, "11        ");
  day_site::WriteIngredient(site, 4, "1010004", 1);
  struct Case {
    int record;
    const char* code;
    std::string plu;
    double price;
    float cost;  // units of the ingredient at 1.00
    double ideal;
    const char* cost_column;
    const char* ideal_column;
    const char* mark;
  };
  const Case cases[] = {
      {7, "6020002", "11121", 20, 7, 32, " 35.00%", " 32.00%", "*"},
      {8, "6020003", "11131", 20, 7, 35, " 35.00%", " 35.00%", " "},    // equal is not above
      {9, "6020004", "11141", 20, 240, 32, "  0.00%", " 32.00%", " "},  // 1200 % does not fit
      {10, "6020005", "11151", 20, 0, -5, "  0.00%", " -5.00%", "*"},   // no recipe: 0.00 %
      {5, "6010005", "11115", 0, 7, 40, "  0.00%", "  0.00%", " "},     // no sale price
  };
  std::vector<std::string> records;
  for (const Case& c : cases) {
    Concept concept_record{c.record, c.code, "CONCEPTO " + c.plu, 'A', c.cost ? "1010004" : "",
                           c.plu,    c.price};
    concept_record.ideal_cost_percent = c.ideal;
    concept_record.ingredient_quantity = c.cost;
    day_site::WriteConcept(site, concept_record);
    records.push_back(Sale(c.plu, "   23.00"));
  }
  Day(records);
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);

  EXPECT_NE(Find(result, "│ CDC 9│ TOTAL │%COSTO│%IDEAL│"), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plu);
    const Line* line = Find(result, "CONCEPTO " + c.plu);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->At(10, 5), c.plu);
    EXPECT_EQ(line->At(2, 7), c.code);
    EXPECT_EQ(line->At(16, 32), "CONCEPTO " + c.plu + std::string(18, ' '));
    EXPECT_EQ(line->At(62, 7), "      1");    // centre 3 at 48 + 14
    EXPECT_EQ(line->At(111, 8), "       1");  // the row total
    EXPECT_EQ(line->At(119, 7), c.cost_column);
    EXPECT_EQ(line->At(126, 7), c.ideal_column);
    EXPECT_EQ(line->At(133, 1), c.mark);
    EXPECT_EQ(line->positions.size(), 133u);  // the line ends after the mark
  }
  const Line* footer = Find(result, "TOTAL:    5 CONCEPTOS");
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->At(61, 7), "      5");    // centre 3 at 47 + 14
  EXPECT_EQ(footer->At(110, 8), "       5");  // the units
}

TEST_F(DcpqtxTest, TakesTheTicketsTaxTotalsAsTheDaysTax) {
  site.WriteRecord(kSales, 2, day_site::TicketBytes("031526", "  234.56"));
  Day({Sale("11111", "  230.00"), day_site::TicketBytes("031526", " 1000.00")});
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  EXPECT_EQ(Find(result, "+IVA")->At(26, 12), "    1,234.56");
  EXPECT_EQ(Find(result, "-IVA")->At(26, 12), "    1,234.56");
  EXPECT_EQ(Find(result, "VENTA NETA S/IVA")->At(25, 13), "       200.00");
  EXPECT_EQ(Find(result, "VENTA NETA C/IVA")->At(25, 13), "     1,434.56");
  EXPECT_EQ(Find(result, "IVBSS"), nullptr);
  std::string history = Record(day_site::kHistory, 77, 128);
  ASSERT_EQ(history.size(), 128u);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 9), 200);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 97), 1234.56);
}

TEST_F(DcpqtxTest, WithoutTicketTaxesTheTaxIsTheSalesTaxPercent) {
  Day({Sale("11111", "  230.00")});
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(Find(result, "+IVA")->At(26, 12), "       30.00");
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kHistory, 77, 128), 97), 30);
}

TEST_F(DcpqtxTest, TakesInTheMarkedLinesByTheirMarks) {
  Day({
      // 3: "m": the amount to the food sales of centre 3, no units.
      SaleLineBytes({.units = "2", .plu = "11111", .amount = "  100.00", .line_mark = 'm'}),
      // 4: "R" on an adjustment PLU: other sales, not an adjustment.
      SaleLineBytes({.plu = "94111", .amount = "   50.00", .line_mark = 'R'}),
      // 5-7: "G" whose chain's adjustments are a tenth of its base: 90 % of
      // its amount to the other sales, nothing booked (the chained line 7
      // itself is skipped by its SkipMark).
      SaleLineBytes({.plu = "11111", .amount = "  200.00", .line_mark = 'G', .first_link = 6}),
      day_site::LinkBytes("  200.00", 7),
      SaleLineBytes(
          {.plu = "94111", .description = "CORTESIA", .amount = "   20.00", .skip_mark = 'f'}),
      // 8-9: a plain food and a beverage line.
      Sale("11111", "  115.00"),
      Sale("21111", "   11.50"),
  });
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  EXPECT_DOUBLE_EQ(DayUnits(2), 1);  // FILETE: no units from "m" or "G"
  EXPECT_DOUBLE_EQ(DayUnits(3, 4), 1);
  std::string history = Record(day_site::kHistory, 77, 128);
  ASSERT_EQ(history.size(), 128u);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 9), (100 + 115) / 1.15);  // with the "m" line's amount
  EXPECT_DOUBLE_EQ(DoubleAt(history, 81), (50 + 180) / 1.15);  // "R" and 90 % of "G"
  EXPECT_DOUBLE_EQ(DoubleAt(history, 25), 0);
  EXPECT_EQ(Find(result, "+AJUSTES"), nullptr);
  for (int n = 1; n <= 15; ++n) {
    std::string record = Record(day_site::kAdjustments, n, 52);
    EXPECT_EQ(TextAt(record, 1, 5), "     ") << n;
    for (int at : {21, 29, 37, 45}) EXPECT_EQ(DoubleAt(record, at), 0) << n << " " << at;
  }
  EXPECT_EQ(Find(result, "+OTROS")->At(25, 13), "       200.00");
}

TEST_F(DcpqtxTest, IgnoresAPluWithAZeroAsItsSecondOrThirdCharacter) {
  Day({Sale("10111", "   10.00"), Sale("11011", "   20.00"), Sale("11101", "   40.00"),
       Sale("11111", "  115.00")});
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  // Only the PLU whose zero is its fourth character reaches the checks.
  ASSERT_GE(result.pages.size(), 1u);
  const std::vector<Line>& errors = result.pages[0].lines;
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].paper,
            ">>> REGISTRO:     5  PLU 11101  VENTA       1     40.00  POS  1  ALM 3"
            "  * PLU NO TIENE RECETA");
  EXPECT_EQ(errors[2].At(47, 9), "    40.00");
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kHistory, 77, 128), 89), 40 / 1.15);
}

TEST_F(DcpqtxTest, EndsTheReadingAtTheEleventhNonDigitRecordInARow) {
  std::vector<std::string> records{Sale("11111", "   10.00")};
  for (int i = 0; i < 10; ++i) records.push_back(day_site::TypedBytes(' '));
  records.push_back(Sale("11111", "   10.00"));  // read: ten blanks in a row only
  for (int i = 0; i < 11; ++i) records.push_back(day_site::TypedBytes(i % 2 ? 'A' : ' '));
  records.push_back(Sale("11111", "   10.00"));  // not read
  Day(records);
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_DOUBLE_EQ(DayUnits(2), 2);
}

TEST_F(DcpqtxTest, EachBuildStartsItsDateSearchAtItsOwnRecord) {
  for (int n = 3; n <= 130; ++n) site.WriteRecord(kSales, n, day_site::TypedBytes('3'));
  site.WriteRecord(kSales, 60, day_site::TicketBytes("031626"));
  site.WriteRecord(kSales, 120, day_site::TicketBytes("031726"));
  struct Case {
    const char* program;
    const char* sales_date;
  };
  for (const Case& c : {Case{"DCPQTX50", "260316"}, Case{"DCPQTX100", "260317"}}) {
    SCOPED_TRACE(c.program);
    RunResult result = Run(c.program);
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_EQ(TextAt(Record(day_site::kClosing, 1, 17), 1, 6), c.sales_date);
    EXPECT_EQ(TextAt(Record(day_site::kParameters, 1, 512), 278, 6), c.sales_date);
  }
}

TEST_F(DcpqtxTest, RefusesADayAlreadyClosed) {
  Day({Sale("11111", "   10.00")});
  site.WriteRecord(day_site::kClosing, 1, "26031526031508:00");
  day_site::InstallPointOfSaleMenu(site);
  RunResult result = Run("DCPQTX100");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_TRUE(site.Exists(day_site::kMenuRan));
  EXPECT_FALSE(result.printed);
  EXPECT_DOUBLE_EQ(DayUnits(2), 9);  // yesterday's units: not even cleared
}

}  // namespace
