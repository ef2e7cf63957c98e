// LCPQTX and LCPQTXX run headless on the small restaurant site: the
// accumulator by location read at its byte positions, the print-out
// (error list, "VENTAS POR LOC", the analysis by location) and the screens.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/scenario/day_program_test.h"
#include "tests/scenario/day_site.h"
#include "tests/support/cost_records.h"
#include "tests/support/print_decoder.h"
#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"

namespace {

using day_site::LinkBytes;
using day_site::SaleLineBytes;
using day_site::TextAt;
using test_support::DoubleAt;
using test_support::Line;
using test_support::RecordBuilder;
using test_support::RunResult;

constexpr char kSales[] = "ORDER1.QUE";
constexpr char kLocations[] = "VPLABC.DAT";
constexpr char kStartKeys[] = "{Enter}{Enter}";

// The accumulator by location is the day-and-month block of the
// accumulators by warehouse, indexed by location.
int DayPosition(int location) { return test_support::DayUsePosition(location); }
int MonthPosition(int location, int month) {
  return test_support::MonthUsePosition(location, month);
}

class LcpqtxTest : public day_site::DayProgramTest {
 protected:
  LcpqtxTest() {
    day_site::WriteStandardSite(site);
    day_site::SetReportOptions(site, "  11 1");
    // Yesterday's units of FILETE at location 4 (cleared by a run) and 10
    // units of March so far at location 1.
    for (int n = 1; n <= 10; ++n) {
      site.WriteRecord(
          kLocations, n,
          RecordBuilder(936).Double(DayPosition(4), 5).Double(MonthPosition(1, 3), 10).Bytes());
    }
  }

  RunResult Run(const std::string& program = "LCPQTX", const std::string& keys = kStartKeys) {
    return RunNamed(program, keys);
  }
  double DayUnits(int concept_record, int location) {
    return DoubleAt(Record(kLocations, concept_record, 936), DayPosition(location));
  }
  double MonthUnits(int concept_record, int location, int month) {
    return DoubleAt(Record(kLocations, concept_record, 936), MonthPosition(location, month));
  }
  void Sales(int n, const day_site::SaleLine& line) {
    site.WriteRecord(kSales, n, SaleLineBytes(line));
  }

  // The day of 15 March (from the header: the file is shorter than the
  // date window): FILETE 2 units 240.00 at a blank location, prorated by a
  // courtesy of 24.00 over a base of 240.00; REFRESCO 3 units 36.00 at
  // location 7; PROPINA (class N) 12.00; an unknown PLU 60.00; a voided
  // FILETE; SOPA 1 unit 15.00 at location "0".
  void NormalDay() {
    site.WriteRecord(kSales, 1, day_site::SalesHeaderBytes("031526"));
    site.WriteRecord(kSales, 2, day_site::TicketBytes("031526"));
    Sales(3, {.units = "2",
              .plu = "10001",
              .description = "FILETE",
              .amount = "  240.00",
              .first_link = 4});
    site.WriteRecord(kSales, 4, LinkBytes("  240.00", 5));
    Sales(5, {.plu = "94001", .description = "CORTESIA", .amount = "   24.00"});
    Sales(6, {.units = "3",
              .plu = "20001",
              .description = "REFRESCO",
              .amount = "   36.00",
              .location = '7'});
    Sales(7, {.plu = "30001", .description = "PROPINA", .amount = "   12.00"});
    Sales(8, {.plu = "50001", .description = "NUEVO", .amount = "   60.00"});
    Sales(9, {.void_mark = 'V', .plu = "10001", .description = "FILETE", .amount = "  120.00"});
    Sales(10, {.plu = "10005", .description = "SOPA", .amount = "   15.00", .location = '0'});
  }
};

TEST_F(LcpqtxTest, ClosesADayByLocation) {
  NormalDay();
  std::map<std::string, std::string> before = day_site::Snapshot(site);
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);

  // The day blocks cleared, then each line's units at its location; the
  // month blocks added to.
  EXPECT_DOUBLE_EQ(DayUnits(2, 1), 2);
  EXPECT_DOUBLE_EQ(DayUnits(2, 4), 0);
  EXPECT_DOUBLE_EQ(MonthUnits(2, 1, 3), 12);
  EXPECT_DOUBLE_EQ(DayUnits(3, 7), 3);
  EXPECT_DOUBLE_EQ(MonthUnits(3, 7, 3), 3);
  EXPECT_DOUBLE_EQ(DayUnits(5, 1), 1);
  EXPECT_DOUBLE_EQ(DayUnits(4, 1), 0);  // class N: no units
  EXPECT_DOUBLE_EQ(MonthUnits(4, 1, 3), 10);

  // The parameter record and the concepts; nothing else of the cost system.
  EXPECT_EQ(TextAt(Record(day_site::kParameters, 1, 512), 278, 6), "260315");
  std::string filete = Record(day_site::kConcepts, 2, 673);
  EXPECT_NEAR(DoubleAt(filete, 666), 240.0 / 2 / 1.15, 1e-9);  // lower than 200.00
  EXPECT_DOUBLE_EQ(DoubleAt(filete, 634), 30);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 3, 673), 666), 0);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 5, 673), 634), 1.5);
  for (const char* name :
       {day_site::kAccumulator, day_site::kAdjustments, day_site::kClosing, "TERMPOS.QUE"}) {
    EXPECT_EQ(site.ReadFile(name), before[name]) << name;
  }
  EXPECT_FALSE(site.Exists(day_site::kHistory));
  EXPECT_FALSE(site.Exists("REGISTRO.QUE"));

  // The error list and its footer.
  ASSERT_EQ(result.pages.size(), 3u);
  const std::vector<Line>& errors = result.pages[0].lines;
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].paper,
            ">>> REGISTRO:     8  PLU 50001  NUEVO       1     60.00  POS  1  ALM 3"
            "  * PLU NO TIENE RECETA");
  EXPECT_EQ(errors[2].At(47, 9), "    60.00");
  EXPECT_TRUE(result.pages[0].form_feed);

  // "VENTAS POR LOC": the units in the whole-number columns of the locations.
  const Line* title = Find(result, "VENTAS POR LOC DEL 15-Mar-26");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(Find(result, "│ LOC 1│ LOC 2│"), nullptr);
  const Line* filete_line = Find(result, "6010002");
  ASSERT_NE(filete_line, nullptr);
  EXPECT_EQ(filete_line->At(10, 5), "10001");
  EXPECT_EQ(filete_line->At(62, 7), "      2");
  EXPECT_EQ(filete_line->At(125, 8), "       2");
  EXPECT_EQ(Find(result, "6010003")->At(104, 7), "      3");
  const Line* footer = Find(result, "TOTAL:    3 CONCEPTOS");
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->At(61, 7), "      2");
  EXPECT_EQ(footer->At(103, 7), "      1");
  EXPECT_EQ(footer->At(125, 7), "      6");
  EXPECT_TRUE(result.pages[1].form_feed);

  // The analysis by location and its closing block.
  std::vector<std::string> analysis = test_support::PaperLines(result.pages[2]);
  ASSERT_EQ(analysis.size(), 65u);
  EXPECT_EQ(analysis[4], " INTERFASE VELOR" + std::string(37, ' ') + "VENTAS DEL DIA 15-Mar-26 ");
  EXPECT_EQ(analysis[6],
            "│LOC│ A y B  │CONC│ UNID│    VENTA   │    COSTO   │ UTILIDAD │ VENTA%│ COSTO%│");
  std::vector<std::string> body(analysis.begin() + 9, analysis.begin() + 29);
  EXPECT_EQ(body,
            (std::vector<std::string>{
                "  1 ALIMENTOS    2     3       200.87        61.50     139.37  69.38%  30.62%",
                "",
                "  7 BEBIDAS      1     3        31.30         6.00      25.30  80.83%  19.17%",
                "",
                "TOT ALIMENTOS    2     3       200.87        61.50     139.37  69.38%  30.62%",
                "TOT BEBIDAS      1     3        31.30         6.00      25.30  80.83%  19.17%",
                "",
                "    TOTAL AyB    3     6       232.17        67.50     164.67  70.93%  29.07%",
                "    OTROS                       10.43",
                "    VENTAS NC                   52.17",
                "",
                "    VENTA NETA                 294.78 ",
                "    IVA                         44.22",
                "    TOTAL COBRADO              339.00",
                "    AJUSTES                     24.00         6.61%",
                "    VENTA BRUTA                363.00",
                "",
                "",
                "    NOTA: Agregue el costo de las ventas no consideradas.",
                "          Verifique diariamente su inventario !!!.",
            }));
  // The figures stand under the column of the sale.
  EXPECT_EQ(result.pages[2].lines[17].At(25, 13), "        10.43");
  EXPECT_EQ(result.pages[2].lines[23].At(42, 10), "     6.61%");
  const std::vector<Line>& lines = result.pages[2].lines;
  EXPECT_EQ(lines[16].mode, 8);  // TOTAL AyB emphasised
  EXPECT_EQ(lines[20].mode, 8);  // VENTA NETA
  EXPECT_EQ(lines[21].mode, 0);
  EXPECT_EQ(lines[24].mode, 8);  // VENTA BRUTA
  EXPECT_FALSE(result.pages[2].form_feed);

  // The end screen.
  EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
  EXPECT_EQ(result.screen.At(23, 32, 48), std::string(48, ' '));
  EXPECT_EQ(result.screen.At(2, 33, 15), "INTERFASE VELOR");
  EXPECT_EQ(result.screen.At(3, 3, 15), "Ventas-->Costos");
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
}

TEST_F(LcpqtxTest, StartsWithTheVersionScreens) {
  NormalDay();
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ASSERT_GE(result.screen_log.size(), 3u);
  const test_support::Screen& first = result.screen_log[0];
  EXPECT_EQ(first.wait, 1);
  EXPECT_EQ(first.At(17, 31, 19), " Versión 29-Mar-97 ");
  EXPECT_EQ(first.Foreground(17, 31), 0);
  EXPECT_EQ(first.Background(17, 31), 7);
  EXPECT_EQ(result.screen_log[1].wait, 2);
}

TEST_F(LcpqtxTest, TheOptionCharactersChooseTheReports) {
  struct Case {
    std::string options;
    bool listing;
    bool analysis;
  } cases[] = {{"  11 1", true, true}, {"   1 1", true, false}, {"  1  1", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    NormalDay();
    day_site::SetReportOptions(site, c.options);
    RunResult result = Run();
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_EQ(Find(result, "VENTAS POR LOC DEL") != nullptr, c.listing);
    const Line* analysis = Find(result, "ANALISIS DE LA VENTA");
    EXPECT_EQ(analysis != nullptr, c.analysis);
    // Alone, the analysis starts on the page after the error list, without
    // a form feed of its own.
    if (c.analysis && !c.listing) {
      ASSERT_EQ(result.pages.size(), 2u);
      EXPECT_EQ(test_support::PaperLines(result.pages[1]).size(), 9u + 20 + 37);
    }
    EXPECT_DOUBLE_EQ(DayUnits(2, 1), 2);
  }
}

TEST_F(LcpqtxTest, WithoutTheReportOptionsNothingIsDone) {
  NormalDay();
  day_site::SetReportOptions(site, "11   1");
  std::map<std::string, std::string> before = day_site::Snapshot(site);
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_FALSE(result.printed);
  std::map<std::string, std::string> after = day_site::Snapshot(site);
  for (const auto& [name, bytes] : after) {
    auto was = before.find(name);
    EXPECT_EQ(bytes, was != before.end() ? was->second : "") << name;
  }
  EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
}

TEST_F(LcpqtxTest, ASecondRunGivesTheSameDayAndDoublesTheMonth) {
  NormalDay();
  ASSERT_EQ(Run().exit_status, 0);
  ASSERT_EQ(Run().exit_status, 0);
  EXPECT_DOUBLE_EQ(DayUnits(2, 1), 2);
  EXPECT_DOUBLE_EQ(MonthUnits(2, 1, 3), 14);
  EXPECT_DOUBLE_EQ(DayUnits(3, 7), 3);
  EXPECT_DOUBLE_EQ(MonthUnits(3, 7, 3), 6);
}

TEST_F(LcpqtxTest, LineRules) {
  site.WriteRecord(kSales, 1, day_site::SalesHeaderBytes("031526"));
  site.WriteRecord(kSales, 2, day_site::TicketBytes("031526"));
  // A "9" PLU: in no total.
  Sales(3, {.plu = "90001", .description = "SERVICIO", .amount = "  500.00"});
  // A ticket whose only courtesy is voided: FILETE unreduced, no adjustment.
  Sales(4, {.units = "1",
            .plu = "10001",
            .description = "FILETE",
            .amount = "  100.00",
            .first_link = 5});
  site.WriteRecord(kSales, 5, LinkBytes("  100.00", 6));
  Sales(6, {.void_mark = 'v', .plu = "94001", .description = "CORTESIA", .amount = "   50.00"});
  // Quantity 0 with an amount: the amount posts, no units, no price; its
  // ticket's link base of 0 leaves it unreduced by the courtesy of 10.00.
  Sales(7, {.units = "0",
            .plu = "10005",
            .description = "SOPA",
            .amount = "   30.00",
            .location = '2',
            .first_link = 8});
  site.WriteRecord(kSales, 8, LinkBytes("    0.00", 9));
  Sales(9, {.plu = "94001", .description = "CORTESIA", .amount = "   10.00"});
  // A decimal quantity without a point at byte 66.
  Sales(10, {.units = "1",
             .plu = "20001",
             .description = "REFRESCO",
             .decimal_quantity = "   2.50 ",
             .amount = "   23.00",
             .location = '3'});
  // Terminal 0 and a terminal without routing (listed in TERMPOS.QUE).
  Sales(11, {.terminal = "00", .plu = "10001", .description = "POS 0", .amount = "    7.00"});
  site.WriteRecord("TERMPOS.QUE", 1, "05" + std::string(18, ' '));
  Sales(12, {.terminal = "05", .plu = "10001", .description = "POS 5", .amount = "    8.00"});
  // A link chain that loops on a record of type "3" (passed over by the
  // reading).
  Sales(13, {.plu = "10001", .description = "LOOP", .amount = "    9.00", .first_link = 14});
  site.WriteRecord(kSales, 14, LinkBytes("    9.00", 15));
  site.WriteRecord(kSales, 15,
                   RecordBuilder(128, ' ').Text(9, 1, "3").Text(112, 5, "   15").Bytes());
  // A unit given away: a sale of 0 with its cost.
  Sales(16, {.units = "1",
             .plu = "20001",
             .description = "REGALO",
             .amount = "    0.00",
             .location = '5'});
  // A record of type "4" ends the reading.
  site.WriteRecord(kSales, 17, day_site::TypedBytes('4'));
  Sales(18, {.units = "5", .plu = "10001", .description = "FILETE", .amount = "  500.00"});

  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  EXPECT_DOUBLE_EQ(DayUnits(2, 1), 1);  // not the 5 units after the type "4"
  EXPECT_DOUBLE_EQ(DayUnits(5, 2), 0);
  EXPECT_DOUBLE_EQ(DayUnits(3, 3), 2.5);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 5, 673), 666), 0);

  auto error = [&](int record) {
    std::string prefix = ">>> REGISTRO: " + day_site::Number5(record);
    const Line* line = Find(result, prefix);
    return line ? line->paper.substr(prefix.size()) : std::string("(none)");
  };
  EXPECT_EQ(error(11), "  PLU 10001  POS 0       1      7.00  POS  0  * REG INCORRECTO");
  EXPECT_EQ(error(12), "  PLU 10001  POS 5       1      8.00  POS  5  * POS NO EXISTE EN TABLA");
  EXPECT_EQ(error(13), "  PLU 10001  LOOP        1      9.00  POS  1  * REGISTRO EN LOOP");
  EXPECT_EQ(error(3), "(none)");
  // Not costed: 7.00 + 8.00 + 9.00.
  ASSERT_FALSE(result.pages.empty());
  EXPECT_EQ(result.pages[0].lines.back().At(47, 9), "    24.00");

  // The analysis: FILETE's 100.00 unreduced at location 1; SOPA's 30.00 at
  // location 2 has no units, so no concept counts there and it shows only
  // in the total; the adjustments hold the courtesy of 10.00 alone.
  EXPECT_EQ(Find(result, "  1 ALIMENTOS")->At(25, 13), "        86.96");
  EXPECT_EQ(Find(result, "  2 ALIMENTOS"), nullptr);
  EXPECT_EQ(Find(result, "TOT ALIMENTOS")->At(25, 13), "       113.04");
  EXPECT_EQ(Find(result, "  3 BEBIDAS")->At(14, 11), "    1     3");
  // No sale at location 5: the cost and the loss, no percentage, and the
  // row ends with a blank at the column of COSTO%.
  const Line* given = Find(result, "  5 BEBIDAS");
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(given->At(25, 37), std::string(13, ' ') + "         2.00      -2.00");
  EXPECT_EQ(given->raw.substr(61), std::string(10, ' '));
  EXPECT_EQ(Find(result, "AJUSTES")->At(25, 13), "        10.00");
  EXPECT_EQ(Find(result, "OTROS"), nullptr);
}

TEST_F(LcpqtxTest, TheSalesDateFromRecord150OrTheHeader) {
  struct Case {
    std::string record_150_date;
    std::string header_date;
    std::string title;
  } cases[] = {{"031626", "031526", "16-Mar-26"}, {"139926", "031526", "15-Mar-26"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    site.WriteRecord(kSales, 1, day_site::SalesHeaderBytes(c.header_date));
    // Records 2-149 hold no ticket; record 150 is a sale line whose bytes
    // 10-15 carry a date.
    for (int n = 2; n <= 149; ++n) site.WriteRecord(kSales, n, day_site::TypedBytes('2'));
    RecordBuilder line(128, ' ');
    line.Text(1, 128,
              SaleLineBytes({.units = "1",
                             .plu = "10001",
                             .description = "FILETE",
                             .amount = "   50.00",
                             .location = '2'}));
    line.Text(10, 6, c.record_150_date);
    site.WriteRecord(kSales, 150, line.Bytes());
    RunResult result = Run();
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_NE(Find(result, "VENTAS POR LOC DEL " + c.title), nullptr) << printout;
    EXPECT_DOUBLE_EQ(DayUnits(2, 2), 1);
  }
}

TEST_F(LcpqtxTest, AnInvalidDatePostsNothingAndStillRefreshesTheCosts) {
  NormalDay();
  site.WriteRecord(kSales, 1, day_site::SalesHeaderBytes("991399"));
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ASSERT_EQ(result.pages.size(), 1u) << printout;
  std::vector<std::string> paper = test_support::PaperLines(result.pages[0]);
  ASSERT_EQ(paper.size(), 3u);
  EXPECT_EQ(paper[0], ">>> LA FECHA 991399 DEL ARCHIVO ORDER1.QUE ES INCORRECTA");
  EXPECT_EQ(result.pages[0].lines[2].At(47, 9), "     0.00");
  EXPECT_TRUE(result.pages[0].form_feed);
  EXPECT_EQ(TextAt(Record(day_site::kParameters, 1, 512), 278, 6), "260314");
  EXPECT_DOUBLE_EQ(DayUnits(2, 4), 0);        // cleared
  EXPECT_DOUBLE_EQ(MonthUnits(2, 1, 3), 10);  // kept
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 2, 673), 634), 30);
  EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
}

TEST_F(LcpqtxTest, APrintCancelDuringTheIndexBuildEndsTheRunThere) {
  NormalDay();
  RunResult result = Run("LCPQTX", std::string(kStartKeys) + "PC");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_FALSE(result.printed);
  EXPECT_DOUBLE_EQ(DayUnits(2, 4), 0);  // the clearing came first
  EXPECT_DOUBLE_EQ(DayUnits(2, 1), 0);
  EXPECT_EQ(TextAt(Record(day_site::kParameters, 1, 512), 278, 6), "260314");
  EXPECT_FALSE(result.screen.Contains("EL PROCESO TERMINO")) << result.screen.Dump();
}

TEST_F(LcpqtxTest, AConceptSoldAtThreeLocationsCountsOnceInTheTotals) {
  site.WriteRecord(kSales, 1, day_site::SalesHeaderBytes("031526"));
  site.WriteRecord(kSales, 2, day_site::TicketBytes("031526"));
  const struct {
    char location;
    const char* units;
    const char* amount;
  } lines[] = {{'2', "1", "  115.00"}, {'5', "2", "  230.00"}, {'8', "3", "  345.00"}};
  int n = 3;
  for (const auto& l : lines) {
    Sales(n++, {.units = l.units,
                .plu = "10001",
                .description = "FILETE",
                .amount = l.amount,
                .location = l.location});
  }
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);

  const Line* filete = Find(result, "6010002");
  ASSERT_NE(filete, nullptr);
  EXPECT_EQ(filete->At(62, 71), std::string(7, ' ') + "      1" + std::string(14, ' ') + "      2" +
                                    std::string(14, ' ') + "      3" + std::string(7, ' ') +
                                    "       6");
  const Line* footer = Find(result, "TOTAL:    1 CONCEPTOS");
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->At(61, 71), std::string(7, ' ') + "      1" + std::string(14, ' ') + "      1" +
                                    std::string(14, ' ') + "      1" + std::string(8, ' ') +
                                    "      6");

  // One row per location with its own concept count, the concept once in
  // the total rows.
  for (const char* row :
       {"  2 ALIMENTOS    1     1", "  5 ALIMENTOS    1     2", "  8 ALIMENTOS    1     3",
        "TOT ALIMENTOS    1     6", "    TOTAL AyB    1     6"}) {
    EXPECT_NE(Find(result, row), nullptr) << row;
  }
  EXPECT_EQ(Find(result, "  1 ALIMENTOS"), nullptr);
  EXPECT_EQ(Find(result, "TOT ALIMENTOS")->At(25, 13), "       600.00");
}

TEST_F(LcpqtxTest, AStoredPriceOfZeroIsNeverLowered) {
  NormalDay();
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 3, 673), 666), 0);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 5, 673), 666), 0);
  // Option character 6 "2": a higher price is written.
  day_site::SetReportOptions(site, "  11 2");
  ASSERT_EQ(Run().exit_status, 0);
  EXPECT_NEAR(DoubleAt(Record(day_site::kConcepts, 3, 673), 666), 36.0 / 3 / 1.15, 1e-9);
  EXPECT_NEAR(DoubleAt(Record(day_site::kConcepts, 2, 673), 666), 240.0 / 2 / 1.15, 1e-9);
}

// LCPQTXX: the same day with records kept out by "REGISTRO.QUE".
TEST_F(LcpqtxTest, TheExclusionListKeepsRecordsOutOfTheReading) {
  NormalDay();
  // Record 2 a sale line (it would post 4 units of SOPA), record 5 the
  // courtesy, record 8 the unknown PLU, record 11 a type "4".
  Sales(2, {.units = "4", .plu = "10005", .description = "SOPA", .amount = "   40.00"});
  site.WriteRecord(kSales, 11, day_site::TypedBytes('4'));
  Sales(12, {.units = "1",
             .plu = "20001",
             .description = "REFRESCO",
             .amount = "   12.00",
             .location = '9'});
  site.WriteRecord("REGISTRO.QUE", 1, "    2    5    8   11" + std::string(30, ' '));
  RunResult result = RunNamed("LCPQTXX", kStartKeys);
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);

  EXPECT_DOUBLE_EQ(DayUnits(5, 1), 1);  // record 2 not read, record 10 read
  EXPECT_DOUBLE_EQ(DayUnits(3, 9), 1);  // past the excluded type "4"
  EXPECT_EQ(Find(result, ">>> REGISTRO:     8"), nullptr);
  EXPECT_FALSE(result.pages.empty());
  // The courtesy still shares in FILETE's ticket (216.00), but is in no
  // adjustment total.
  EXPECT_EQ(Find(result, "  1 ALIMENTOS")->At(25, 13), "       200.87");
  EXPECT_EQ(Find(result, "AJUSTES"), nullptr);
  // Alternative colours and the two-digit year in the header.
  EXPECT_EQ(result.screen.At(2, 3, 9), "07-Mar-26");
  EXPECT_EQ(result.screen.Foreground(2, 3), 14);
  EXPECT_EQ(result.screen.Background(2, 3), 1);
  EXPECT_EQ(result.screen.Foreground(23, 2), 14);

  // LCPQTX never reads the list.
  RunResult plain = Run();
  ASSERT_EQ(plain.exit_status, 0) << plain.Describe();
  EXPECT_DOUBLE_EQ(DayUnits(5, 1), 5);
  EXPECT_DOUBLE_EQ(DayUnits(3, 9), 0);
  EXPECT_NE(Find(plain, ">>> REGISTRO:     8"), nullptr);
}

}  // namespace
