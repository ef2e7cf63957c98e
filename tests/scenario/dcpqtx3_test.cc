// DCPQTX3 run headless on a small restaurant site: the files it writes,
// decoded at the positions of their layouts, the print-out and the screen.
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/scenario/day_site.h"
#include "tests/support/program_runner.h"

namespace {

using day_site::DoubleAt;
using day_site::FloatAt;
using day_site::TextAt;
using test_support::Line;
using test_support::RunResult;

class Dcpqtx3Test : public testing::Test {
 protected:
  Dcpqtx3Test() { day_site::WriteStandardSite(site); }

  RunResult Run(const std::string& keys = "") {
    RunResult result = test_support::RunProgram("DCPQTX3", site, keys);
    printout = test_support::RenderAsText(result.pages);
    return result;
  }
  std::string Record(const char* name, int n, int length) {
    return site.ReadRecord(name, n, length);
  }
  const Line* Find(const RunResult& result, const std::string& text) {
    return test_support::FindLine(result.pages, text);
  }

  test_support::Site site;
  std::string printout;
};

TEST_F(Dcpqtx3Test, ClosesANormalDay) {
  day_site::WriteNormalDay(site);
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);

  // The accumulator: yesterday's day units replaced by today's, the month
  // added to.
  std::string filete = Record(day_site::kAccumulator, 2, 941);
  EXPECT_EQ(TextAt(filete, 1, 5), "10001");
  EXPECT_DOUBLE_EQ(DoubleAt(filete, 6 + 2 * 8), 2);
  EXPECT_DOUBLE_EQ(DoubleAt(filete, 78 + 2 * 96 + 2 * 8), 42);
  std::string refresco = Record(day_site::kAccumulator, 3, 941);
  EXPECT_DOUBLE_EQ(DoubleAt(refresco, 6 + 3 * 8), 3);
  EXPECT_DOUBLE_EQ(DoubleAt(refresco, 6 + 2 * 8), 0);
  EXPECT_DOUBLE_EQ(DoubleAt(refresco, 78 + 3 * 96 + 2 * 8), 3);
  std::string propina = Record(day_site::kAccumulator, 4, 941);
  EXPECT_DOUBLE_EQ(DoubleAt(propina, 6 + 2 * 8), 0);
  EXPECT_DOUBLE_EQ(DoubleAt(propina, 78 + 2 * 96 + 2 * 8), 40);

  // The adjustment table: the amounts of yesterday cleared, the courtesy
  // booked in the first free record.
  std::string courtesy = Record(day_site::kAdjustments, 1, 52);
  EXPECT_EQ(TextAt(courtesy, 1, 20), "94001CORTESIA       ");
  EXPECT_DOUBLE_EQ(DoubleAt(courtesy, 21), 240 * 0.1 / 1.2);
  EXPECT_DOUBLE_EQ(DoubleAt(courtesy, 29), 0);
  EXPECT_DOUBLE_EQ(DoubleAt(courtesy, 37), 30 * 0.1);
  EXPECT_DOUBLE_EQ(DoubleAt(courtesy, 45), 0);
  for (int n = 2; n <= 15; ++n) {
    std::string record = Record(day_site::kAdjustments, n, 52);
    for (int at : {21, 29, 37, 45}) EXPECT_EQ(DoubleAt(record, at), 0) << n << " " << at;
  }

  // The parameter record and the concepts.
  EXPECT_EQ(TextAt(Record(day_site::kParameters, 1, 512), 278, 6), "260315");
  std::string concept2 = Record(day_site::kConcepts, 2, 673);
  EXPECT_DOUBLE_EQ(DoubleAt(concept2, 666), 100);  // 240.00 / 2 / 1.20, below 200.00
  EXPECT_DOUBLE_EQ(DoubleAt(concept2, 634), 30);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 3, 673), 666), 0);  // higher: kept
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 3, 673), 634), 2);
  EXPECT_DOUBLE_EQ(DoubleAt(Record(day_site::kConcepts, 5, 673), 634), 1.5);  // not sold

  // The day history record of 15 March: (3 - 1) x 31 + 15.
  std::string history = Record(day_site::kHistory, 77, 128);
  ASSERT_EQ(history.size(), 128u);
  EXPECT_FLOAT_EQ(FloatAt(history, 1), 1);
  EXPECT_FLOAT_EQ(FloatAt(history, 5), 2);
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
  EXPECT_EQ(result.pages[0].lines[2].At(47, 9), "    60.00");
  EXPECT_TRUE(result.pages[0].form_feed);
  const Line* filete_line = Find(result, "6010002");
  ASSERT_NE(filete_line, nullptr);
  EXPECT_EQ(filete_line->At(10, 5), "10001");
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
  EXPECT_TRUE(result.problems.empty()) << result.problems.front();
}

}  // namespace
