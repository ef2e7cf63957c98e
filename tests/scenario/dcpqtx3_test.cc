// DCPQTX3 run headless on a small restaurant site: the files it writes,
// decoded at the positions of their layouts, the print-out and the screen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/scenario/day_program_test.h"
#include "tests/scenario/day_site.h"
#include "tests/support/program_runner.h"

namespace {

using day_site::DoubleAt;
using day_site::FloatAt;
using day_site::TextAt;
using test_support::Line;
using test_support::RunResult;

// Each test gets a freshly built fixture, so the site is laid out again before each run. The
// positions passed to TextAt, DoubleAt and FloatAt count from 1, in bytes.
class Dcpqtx3Test : public day_site::DayProgramTest {
 protected:
  Dcpqtx3Test() { day_site::WriteStandardSite(site); }

  // With no keys given the run goes through unattended; only the cancel test passes any.
  RunResult Run(const std::string& keys = "") { return RunNamed("DCPQTX3", keys); }
};

// Follows one complete day through each output. The sales lines reach the accumulator, the
// adjustment table, the concepts and the history, and the same figures must then agree on paper.
TEST_F(Dcpqtx3Test, ClosesANormalDay) {
  day_site::WriteNormalDay(site);
  RunResult result = Run();
  // ASSERT rather than EXPECT: after a failed run, decoding the files would only add misleading
  // failures.
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  // SCOPED_TRACE copies its text at this point, so it has to come after Run for the print-out of
  // this run to accompany later failures.
  SCOPED_TRACE(printout);

  // The accumulator: yesterday's day units replaced by today's, the month
  // added to.
  std::string filete = Record(day_site::kAccumulator, 2, 941);
  EXPECT_EQ(TextAt(filete, 1, 5), "10001");
  // An accumulator record is 5 bytes of PLU, 9 doubles of day units from position 6, and 12
  // monthly doubles for each of 9 centres from position 78: 5 + 72 + 864 = 941 bytes. Centre 3 is
  // index 2, so its day units are at 6 + 16 = 22.
  EXPECT_DOUBLE_EQ(DoubleAt(filete, 6 + 2 * 8), 2);
  // Centre 3, March: 78 + 192 + 16 = 286. The 2 units of today on top of the stored 40 give 42.
  EXPECT_DOUBLE_EQ(DoubleAt(filete, 78 + 2 * 96 + 2 * 8), 42);
  std::string refresco = Record(day_site::kAccumulator, 3, 941);
  // REFRESCO is posted to centre 4, index 3, so its centre 3 slot must stay at zero.
  EXPECT_DOUBLE_EQ(DoubleAt(refresco, 6 + 3 * 8), 3);
  EXPECT_DOUBLE_EQ(DoubleAt(refresco, 6 + 2 * 8), 0);
  EXPECT_DOUBLE_EQ(DoubleAt(refresco, 78 + 3 * 96 + 2 * 8), 3);
  std::string propina = Record(day_site::kAccumulator, 4, 941);
  // PROPINA gets no units today: its day figure is still cleared, but the 40 of the month is left
  // alone.
  EXPECT_DOUBLE_EQ(DoubleAt(propina, 6 + 2 * 8), 0);
  EXPECT_DOUBLE_EQ(DoubleAt(propina, 78 + 2 * 96 + 2 * 8), 40);

  // The adjustment table: the amounts of yesterday cleared, the courtesy
  // booked in the first free record.
  std::string courtesy = Record(day_site::kAdjustments, 1, 52);
  EXPECT_EQ(TextAt(courtesy, 1, 20), "94001CORTESIA       ");
  // The record is 20 bytes of text and four doubles at 21, 29, 37 and 45, which makes 52 bytes.
  // The first amount is a tenth of 240.00 with tax taken out: 24 / 1.20 = 20.
  EXPECT_DOUBLE_EQ(DoubleAt(courtesy, 21), 240 * 0.1 / 1.2);
  EXPECT_DOUBLE_EQ(DoubleAt(courtesy, 29), 0);
  EXPECT_DOUBLE_EQ(DoubleAt(courtesy, 37), 30 * 0.1);
  EXPECT_DOUBLE_EQ(DoubleAt(courtesy, 45), 0);
  // The other 14 records must hold zero in all four amounts, so neither a leftover from yesterday
  // nor a second booking goes unnoticed.
  for (int n = 2; n <= 15; ++n) {
    std::string record = Record(day_site::kAdjustments, n, 52);
    for (int at : {21, 29, 37, 45}) EXPECT_EQ(DoubleAt(record, at), 0) << n << " " << at;
  }

  // The parameter record and the concepts.
  EXPECT_EQ(TextAt(Record(day_site::kParameters, 1, 512), 278, 6), "260315");
  std::string concept2 = Record(day_site::kConcepts, 2, 673);
  EXPECT_DOUBLE_EQ(DoubleAt(concept2, 666), 100);  // 240.00 / 2 / 1.20, below 200.00
  EXPECT_DOUBLE_EQ(DoubleAt(concept2, 634), 30);
  // REFRESCO sold for 30 net over 3 units, or 10 each, which is above the stored 0. Only a lower
  // price replaces the stored one.
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 3, 673), 666), 0);  // higher: kept
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 3, 673), 634), 2);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 5, 673), 634), 1.5);  // not sold

  // The day history record of 15 March: (3 - 1) x 31 + 15.
  std::string history = Record(day_site::kHistory, 77, 128);
  ASSERT_EQ(history.size(), 128u);
  EXPECT_FLOAT_EQ(FloatAt(history, 1), 1);
  EXPECT_FLOAT_EQ(FloatAt(history, 5), 2);
  // The 216.00 is FILETE's 240.00 less the 10 % courtesy, while the price written back to the
  // concept comes from the full 240.00.
  EXPECT_DOUBLE_EQ(DoubleAt(history, 9), 180);  // 216.00 / 1.20
  EXPECT_DOUBLE_EQ(DoubleAt(history, 17), 60);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 25), 20);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 33), 3);
  EXPECT_FLOAT_EQ(FloatAt(history, 41), 1);
  EXPECT_FLOAT_EQ(FloatAt(history, 45), 3);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 49), 30);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 57), 6);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 81), 10);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 89), 50);
  // The base of 270 is the sum of the net amounts in this record: 180 food, 30 beverages, 10 at
  // position 81 and 50 at 89. The last is the 60.00 of the line without a recipe, divided by 1.20,
  // so an error line still counts for tax.
  EXPECT_DOUBLE_EQ(DoubleAt(history, 97), 0.15 * 270);

  // The closing status record.
  EXPECT_EQ(Record(day_site::kClosing, 1, 17), "26031526030721:45");

  // The print-out: the error list with its footer, then the two reports.
  const Line* error = Find(result, ">>> REGISTRO:     8");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->paper,
            ">>> REGISTRO:     8  PLU 50001  NUEVO       1     60.00  POS  1  ALM 3"
            "  * PLU NO TIENE RECETA");
  ASSERT_GE(result.pages.size(), 3u);
  ASSERT_EQ(result.pages[0].lines.size(), 3u);
  // The footer adds up the error lines; here that is the single 60.00 line.
  EXPECT_EQ(result.pages[0].lines[2].At(47, 9), "    60.00");
  EXPECT_TRUE(result.pages[0].form_feed);
  const Line* filete_line = Find(result, "6010002");
  ASSERT_NE(filete_line, nullptr);
  EXPECT_EQ(filete_line->At(10, 5), "10001");
  // Nine centre columns, each 7 wide, start at 62, which puts centre 3 at 62 + 14 = 76 and the row
  // total at 62 + 63 = 125.
  EXPECT_EQ(filete_line->At(76, 7), "      2");
  EXPECT_EQ(filete_line->At(125, 8), "       2");
  EXPECT_NE(Find(result, "VENTAS POR CDC DEL 15-Mar-26"), nullptr);
  const Line* food = Find(result, "  3 ALIMENTOS");
  ASSERT_NE(food, nullptr);
  EXPECT_EQ(food->At(25, 13), "       180.00");
  EXPECT_EQ(food->At(38, 13), "        60.00");
  EXPECT_NE(Find(result, "  4 BEBIDAS"), nullptr);
  EXPECT_EQ(Find(result, "+AJUSTES")->At(25, 13), "        24.00");
  EXPECT_NE(Find(result, "ANALISIS DE AJUSTES"), nullptr);

  // The end screen.
  ASSERT_TRUE(result.has_screen);
  EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
  EXPECT_EQ(result.screen.Foreground(23, 2), 15);
  EXPECT_EQ(result.screen.Background(23, 2), 4);
  EXPECT_EQ(result.screen.At(2, 33, 15), "INTERFASE VELOR");
  EXPECT_EQ(result.screen.At(3, 3, 15), "Ventas-->Costos");
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
}

// Every file of the site with its bytes.
std::map<std::string, std::string> Snapshot(const test_support::Site& site) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(site.path())) {
    if (entry.is_regular_file()) {
      files[entry.path().filename().string()] = site.ReadFile(entry.path().filename().string());
    }
  }
  return files;
}

TEST_F(Dcpqtx3Test, ADayAlreadyClosedChangesNothingAndStartsThePointOfSaleMenu) {
  day_site::WriteNormalDay(site);
  // The first six bytes equal the sales date of the normal day, which is what makes the program
  // refuse it.
  site.WriteRecord(day_site::kClosing, 1, "260315260315 08:00");
  site.WriteText("CORPOS/PSMENU", "#!/bin/sh\necho ran > PSMENU.RAN\n");
  ::chmod(site.PathOf("CORPOS/PSMENU").c_str(), 0755);
  // Taken once the setup is complete, so that a difference can only come from the run.
  std::map<std::string, std::string> before = Snapshot(site);

  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_TRUE(site.Exists("PSMENU.RAN")) << result.Describe();
  EXPECT_FALSE(result.printed);
  std::map<std::string, std::string> after = Snapshot(site);
  // Walks the earlier files only, so the new PSMENU.RAN does not count as a change. A deleted file
  // with contents is caught too, because after[name] then gives an empty string. New files need
  // their own check, as for the history below.
  for (const auto& [name, bytes] : before) {
    EXPECT_EQ(after[name], bytes) << name << " changed";
  }
  EXPECT_FALSE(site.Exists(day_site::kHistory));
}

TEST_F(Dcpqtx3Test, AnInvalidSalesDatePostsNothingAndClosesWithABlankDate) {
  // Dates are mmddyy here: 991399 has month 99 and the ticket's 131526 has month 13, so neither
  // yields a sales date.
  day_site::WriteNormalDay(site, /*header_date=*/"991399", /*ticket_date=*/"131526");
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);

  ASSERT_EQ(result.pages.size(), 1u);
  const std::vector<Line>& lines = result.pages[0].lines;
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].paper, ">>> LA FECHA 991399 DEL ARCHIVO ORDER1.QUE ES INCORRECTA");
  EXPECT_EQ(lines[2].At(47, 9), "     0.00");
  EXPECT_TRUE(result.pages[0].form_feed);

  // The closing record is still written and stamped, with six blanks for the date; the parameter
  // record keeps its earlier date.
  EXPECT_EQ(Record(day_site::kClosing, 1, 17), "      26030721:45");
  EXPECT_EQ(TextAt(Record(day_site::kParameters, 1, 512), 278, 6), "260314");
  std::string filete = Record(day_site::kAccumulator, 2, 941);
  EXPECT_DOUBLE_EQ(DoubleAt(filete, 6 + 2 * 8), 0);             // cleared
  EXPECT_DOUBLE_EQ(DoubleAt(filete, 78 + 2 * 96 + 2 * 8), 40);  // kept
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kAdjustments, 1, 52), 21), 0);
  EXPECT_FALSE(site.Exists(day_site::kHistory));
  EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");

  // The blank closing date matches no day: the next run is let through.
  day_site::WriteNormalDay(site);
  RunResult next = Run();
  ASSERT_EQ(next.exit_status, 0) << next.Describe();
  EXPECT_EQ(Record(day_site::kClosing, 1, 17), "26031526030721:45");
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kAccumulator, 2, 941), 6 + 2 * 8), 2);
}

TEST_F(Dcpqtx3Test, AMissingClosingFileLetsTheDayThroughAndIsCreated) {
  day_site::WriteNormalDay(site);
  std::filesystem::remove(site.PathOf(day_site::kClosing));
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(Record(day_site::kClosing, 1, 17), "26031526030721:45");
  // The new file must be exactly one 17-byte record long.
  EXPECT_EQ(site.RecordCount(day_site::kClosing, 17), 1);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kAccumulator, 2, 941), 6 + 2 * 8), 2);
}

TEST_F(Dcpqtx3Test, APrintCancelDuringTheIndexBuildEndsTheRunThere) {
  day_site::WriteNormalDay(site);
  // P at the first concept of the index build, C at the pause prompt.
  RunResult result = Run("PC");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_FALSE(result.printed);
  // Still the record from before the run. As its date is 14 March, the cancelled day does not
  // count as closed.
  EXPECT_EQ(Record(day_site::kClosing, 1, 17), "26031426031423:10");
  EXPECT_EQ(TextAt(Record(day_site::kParameters, 1, 512), 278, 6), "260314");
  // The clearing before the build was done; nothing was posted.
  std::string filete = Record(day_site::kAccumulator, 2, 941);
  EXPECT_DOUBLE_EQ(DoubleAt(filete, 6 + 2 * 8), 0);
  EXPECT_DOUBLE_EQ(DoubleAt(filete, 78 + 2 * 96 + 2 * 8), 40);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kAdjustments, 1, 52), 21), 0);
  // The stored cost is still 0, where a full run leaves 30: cancelling comes before the costs are
  // refreshed.
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 2, 673), 634), 0);
  EXPECT_FALSE(site.Exists(day_site::kHistory));
  ASSERT_TRUE(result.has_screen);
  EXPECT_FALSE(result.screen.Contains("EL PROCESO TERMINO")) << result.screen.Dump();
}

// A courtesy and a tip are the only sales lines. Neither counts as a concept sold nor as an error,
// so there is nothing to print, yet the day is closed and the parameter date moves on.
TEST_F(Dcpqtx3Test, ADayWithoutAnyConceptSoldPrintsNothingAndWritesNoHistory) {
  site.WriteRecord(day_site::kSales, 1, day_site::SalesHeaderBytes("031526"));
  site.WriteRecord(day_site::kSales, 2, day_site::TicketBytes("031526"));
  site.WriteRecord(
      day_site::kSales, 3,
      day_site::SaleLineBytes({.plu = "94001", .description = "CORTESIA", .amount = "   10.00"}));
  site.WriteRecord(
      day_site::kSales, 4,
      day_site::SaleLineBytes({.plu = "30001", .description = "PROPINA", .amount = "   12.00"}));
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_FALSE(result.printed) << printout;
  EXPECT_FALSE(site.Exists(day_site::kHistory));
  EXPECT_EQ(Record(day_site::kClosing, 1, 17), "26031526030721:45");
  EXPECT_EQ(TextAt(Record(day_site::kParameters, 1, 512), 278, 6), "260315");
  // The walk still refreshed the stored costs.
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 2, 673), 634), 30);
  EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
}

}  // namespace
