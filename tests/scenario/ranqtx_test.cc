// RANQTX run headless on the restaurant site of the day interface: its
// introduction and confirmation, and how a confirmed run differs from
// DCPQTX3 on the same day (no closed-day check, no month totals, one tax,
// whole quantities in the centre report).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/scenario/day_program_test.h"
#include "tests/scenario/day_site.h"
#include "tests/support/program_runner.h"

namespace {

using day_site::DoubleAt;
using day_site::TextAt;
using test_support::Line;
using test_support::RunResult;

// The introduction box as the screen shows it (rows 10-16 from column 10).
const char* const kIntroduction[] = {
    "┌───────────────────────────────────────────────────────────┐",
    "│ Este proceso vuelve a recalcular las ventas por centro de │",
    "│ consumo y el análisis de la venta. NO ACUMULA LAS VENTAS. │",
    "│ Graba únicamente el análisis de la venta.                 │",
    "│ Este proceso accesa el archivo de ventas ORDER1.QUE       │",
    "│ Instale el archivo de ventas y encienda el impresor.      │",
    "└───────────────────────────────────────────────────────────┘",
};

class RanqtxTest : public day_site::DayProgramTest {
 protected:
  RanqtxTest() {
    day_site::WriteStandardSite(site);
    day_site::WriteNormalDay(site);
  }

  RunResult Run(const std::string& program, const std::string& keys,
                std::vector<test_support::EnvSetting> env = {}) {
    return RunNamed(program, keys, std::move(env));
  }
};

TEST_F(RanqtxTest, ShowsTheIntroductionAndAsksForTheConfirmation) {
  RunResult result = Run("RANQTX", "C");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ASSERT_EQ(result.screen_log.size(), 2u) << result.Describe();
  const test_support::Screen& asking = result.screen_log[0];
  EXPECT_EQ(asking.At(2, 33, 15), "INTERFASE VELOR");
  EXPECT_EQ(asking.At(3, 3, 17), "Análisis de venta");
  EXPECT_EQ(asking.At(2, 3, 11), "07-Mar-2026");
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(asking.At(10 + i, 10, 61), kIntroduction[i]) << "row " << 10 + i;
    EXPECT_EQ(asking.Foreground(10 + i, 10), 15);
    EXPECT_EQ(asking.Background(10 + i, 70), 4);
  }
  EXPECT_EQ(asking.At(23, 2, 78), " <1> para calcular  <C> para cancelar " + std::string(40, ' '));
  EXPECT_EQ(asking.Foreground(23, 2), 15);
  EXPECT_EQ(asking.Background(23, 2), 4);
  EXPECT_EQ(asking.Background(23, 79), 4);  // the cleared row is red to its end
  EXPECT_EQ(asking.cursor_row, 23);
  EXPECT_EQ(asking.cursor_col, 40);
  // Once answered, the status row is cleared again.
  EXPECT_EQ(result.screen.At(23, 2, 78), std::string(78, ' '));
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
}

TEST_F(RanqtxTest, AnythingButOneEndsWithNothingReadOrWritten) {
  site.WriteRecord(day_site::kHistory, 77, std::string(128, 'h'));
  std::map<std::string, std::string> before = day_site::Snapshot(site);
  for (const char* keys : {"C", "c", "2", "{Enter}", "{Esc}", " "}) {
    SCOPED_TRACE(keys);
    RunResult result = Run("RANQTX", keys);
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_FALSE(result.printed);
    EXPECT_EQ(day_site::Snapshot(site), before);  // no file changed, none added
    EXPECT_FALSE(result.screen.Contains("EL PROCESO TERMINO")) << result.screen.Dump();
  }
}

TEST_F(RanqtxTest, AnInvalidSystemDateLeavesTheIntroductionsHeaderDateBlank) {
  RunResult result = Run("RANQTX", "1", {{"VELOR_NOW", "2026-13-07 21:45"}});
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ASSERT_GE(result.screen_log.size(), 1u);
  // Blank day, month and year; the header's year expansion still puts its
  // "20" in front of the two blanks.
  EXPECT_EQ(result.screen_log[0].At(2, 3, 11), "  -   -20  ");
  // The run's own screen takes the fallback date.
  EXPECT_EQ(result.screen.At(2, 3, 11), "01-Jun-1993");
  EXPECT_EQ(result.screen.At(3, 3, 15), "Ventas-->Costos");
}

TEST_F(RanqtxTest, ReanalysesADayAlreadyClosedWithoutTouchingTheMonth) {
  // CIERRE.DWK holds the very day of the sales file.
  site.WriteRecord(day_site::kClosing, 1, "26031526031508:00");
  std::string months_before[11];
  for (int n = 1; n <= 10; ++n)
    months_before[n] = TextAt(Record(day_site::kAccumulator, n, 941), 78, 864);

  RunResult result = Run("RANQTX", "1");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);

  // The day was processed: day units rebuilt, the month left as it was.
  std::string filete = Record(day_site::kAccumulator, 2, 941);
  EXPECT_DOUBLE_EQ(DoubleAt(filete, 6 + 2 * 8), 2);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kAccumulator, 3, 941), 6 + 3 * 8), 3);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(TextAt(Record(day_site::kAccumulator, n, 941), 78, 864), months_before[n])
        << "month totals of concept record " << n;
  }
  EXPECT_EQ(Record(day_site::kClosing, 1, 17), "26031526030721:45");
  EXPECT_EQ(TextAt(Record(day_site::kParameters, 1, 512), 278, 6), "260315");

  // One tax of 15 %: the courtesy's sale 240 x 0.1 / 1.15, its cost counts
  // the line's two units; the price written back is 240 / 2 / 1.15.
  std::string courtesy = Record(day_site::kAdjustments, 1, 52);
  EXPECT_EQ(TextAt(courtesy, 1, 20), "94001CORTESIA       ");
  EXPECT_DOUBLE_EQ(DoubleAt(courtesy, 21), 240 * 0.1 / 1.15);
  EXPECT_DOUBLE_EQ(DoubleAt(courtesy, 37), 30 * 0.1 * 2);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 2, 673), 666), 240.0 / 2 / 1.15);

  std::string history = Record(day_site::kHistory, 77, 128);
  ASSERT_EQ(history.size(), 128u);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 9), 216 / 1.15);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 49), 36 / 1.15);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 81), 12 / 1.15);
  EXPECT_DOUBLE_EQ(DoubleAt(history, 89), 60 / 1.15);
  EXPECT_NEAR(DoubleAt(history, 97), 0.15 * 324 / 1.15, 1e-9);

  // The analysis with one tax: "+IVA" and no "+IVBSS" / "-IVBSS".
  EXPECT_EQ(Find(result, "+IVA")->At(26, 12), "       42.26");
  EXPECT_EQ(Find(result, "-IVA")->At(26, 12), "       42.26");
  EXPECT_EQ(Find(result, "IVBSS"), nullptr);
  EXPECT_EQ(Find(result, "VENTA NETA S/IVA")->At(25, 13), "       281.74");
  EXPECT_EQ(Find(result, "VENTA NETA C/IVA")->At(25, 13), "       324.00");
  EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
}

TEST_F(RanqtxTest, PrintsEveryCentreQuantityAsAWholeNumber) {
  // 2.5 units of FILETE in centre 3, given with decimals.
  site.WriteRecord(day_site::kSales, 3,
                   day_site::SaleLineBytes({.units = "2",
                                            .plu = "10001",
                                            .description = "FILETE",
                                            .decimal_quantity = "    2.50",
                                            .amount = "  250.00"}));
  RunResult result = Run("RANQTX", "1");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kAccumulator, 2, 941), 6 + 2 * 8), 2.5);
  const Line* filete = Find(result, "6010002");
  ASSERT_NE(filete, nullptr);
  EXPECT_EQ(filete->At(76, 7), "      3");
  EXPECT_EQ(filete->At(125, 8), "       3");
}

TEST_F(RanqtxTest, TheDayIsRefusedAfterwardsByTheOtherBuilds) {
  RunResult reanalysis = Run("RANQTX", "1");
  ASSERT_EQ(reanalysis.exit_status, 0) << reanalysis.Describe();
  ASSERT_EQ(TextAt(Record(day_site::kClosing, 1, 17), 1, 6), "260315");
  day_site::InstallPointOfSaleMenu(site);

  for (const char* program : {"DCPQTX3", "DCPQTX50", "DCPQTX2"}) {
    SCOPED_TRACE(program);
    std::filesystem::remove(site.PathOf(day_site::kMenuRan));
    std::map<std::string, std::string> before = day_site::Snapshot(site);
    RunResult result = Run(program, "");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_TRUE(site.Exists(day_site::kMenuRan)) << result.Describe();
    EXPECT_FALSE(result.printed);
    std::map<std::string, std::string> after = day_site::Snapshot(site);
    for (const auto& [name, bytes] : before) {
      if (name == day_site::kMenuRan) continue;
      EXPECT_EQ(after[name], bytes) << name << " changed";
    }
  }
}

}  // namespace
