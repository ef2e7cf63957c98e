/*
 * Checks the rankings from the choice of one value up to the loaded positions. The fixtures write
 * slot records into a fake file system, fill the slots after them as free, then read the file into
 * a slot table and rank from it, so a test must put its records before it calls Rank. Results are
 * checked by position and, in places, by the size of the work file left behind. The last test uses
 * a sort kit that reports a failure.
 */
#include "stats/rankings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "platform/runtime_error.h"
#include "stats/stats_test_fixture.h"
#include "tests/support/statistics_site.h"

namespace stats {
namespace {

using statistics_site::FreePluBytes;
using statistics_site::FreeWaiterBytes;
using statistics_site::PluBytes;
using statistics_site::WaiterBytes;

// Month numbers count from 1, so {3, 75} lands in months[2]; a month not listed stays 0.
MonthValues Months(std::initializer_list<std::pair<int, double>> values) {
  MonthValues months{};
  for (auto [m, v] : values) months[m - 1] = v;
  return months;
}

// The sales month is 3 in each case. The ceiling applies to single months and again to their sum:
// 999999999 passes twice, but the total 1999999998 is above 999999999.99 and gives 0.
TEST(RankValueTest, PeriodsAndTheirLimits) {
  struct Case {
    RankingPeriod period;
    double day;
    MonthValues months;
    double expected;
  } cases[] = {
      {kDayPeriod, 120.5, {}, 120.5},
      {kDayPeriod, -3, {}, 0},  // a negative day ranks as 0
      {kDayPeriod, 1e12, {}, 0},
      {kDayPeriod, kRankValueCeiling, {}, kRankValueCeiling},
      {kMonthPeriod, 0, Months({{3, 75}, {2, 10}}), 75},
      {kMonthPeriod, 0, Months({{3, -75}}), 0},
      // Months below 0 or above the ceiling, and months after March, are
      // left out of the year.
      {kYearPeriod, 0, Months({{1, 10}, {2, -40}, {3, 5}, {4, 1000}}), 15},
      {kYearPeriod, 0, Months({{1, 2e9}, {3, 5}}), 5},
      {kYearPeriod, 0, Months({{1, 999999999}, {2, 999999999}}), 0},  // the sum is too big
      // A value that is no number, or an infinity, is out of range.
      {kDayPeriod, std::nan(""), {}, 0},
      {kDayPeriod, HUGE_VAL, {}, 0},
      {kMonthPeriod, 0, Months({{3, -std::nan("")}}), 0},
      {kYearPeriod, 0, Months({{1, std::nan("")}, {2, HUGE_VAL}, {3, 5}}), 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RankValue(c.period, c.day, c.months, 3), c.expected)
        << "period " << c.period << " day " << c.day;
  }
}

// The 14 and 16 in the texts are the record sizes that the work file tests below measure. The two
// PLU texts differ in one letter, the A or D of the class key; the units key after it stays
// descending in both passes.
TEST(RankingSortSpecificationTest, ExactTexts) {
  EXPECT_EQ(WaiterRankingSortSpecification("C:100VXM.QUE"),
            R"(2\1\0\0\C:100VXM.QUE\C:100VXM.QUE\0\14\N\N\0\1\08\D\D\0\Y\D\13\2\I\E\0\0)");
  EXPECT_EQ(PluRankingSortSpecification("D:100VXP.QUE", kPassA),
            R"(2\1\0\0\D:100VXP.QUE\D:100VXP.QUE\0\16\N\N\0\1\1\A\A\2\08\D\D\0\Y\D\15\2\I\E\0\0)");
  EXPECT_EQ(PluRankingSortSpecification("D:100VXP.QUE", kPassB),
            R"(2\1\0\0\D:100VXP.QUE\D:100VXP.QUE\0\16\N\N\0\1\1\D\A\2\08\D\D\0\Y\D\15\2\I\E\0\0)");
}

class WaiterRankingTest : public ::testing::Test {
 protected:
  void Waiter(int slot, const statistics_site::WaiterSlot& waiter) {
    f.PutRecord("VTAXME.QUE", slot, WaiterBytes(waiter));
  }
  // Free records are added only past the present end of the file. Tests therefore fill slots from
  // 1 without gaps: a slot skipped below the highest one written would not be made free here.
  Rankings Rank() {
    for (int n = 1; n <= kWaiterSlots; ++n) {
      if (f.fake.files->Contents("VTAXME.QUE").size() < n * 256u) {
        f.PutRecord("VTAXME.QUE", n, FreeWaiterBytes());
      }
    }
    file = WaiterFile(f.fake.files->OpenRandom("VTAXME.QUE", WaiterSalesRecord::kLength, {}));
    WaiterSlots waiters(file, kWaiterSlots);
    Rankings rankings;
    RankWaiters(f.lib, f.run, waiters, rankings);
    return rankings;
  }

  StatsFixture f;
  // A member, because the slot table keeps a reference to the file and must not outlive it.
  WaiterFile file;
};

TEST_F(WaiterRankingTest, RanksEachPeriodByValueLargestFirst) {
  // For the year 500 + 80 = 580, which puts this waiter first although its month value of 80 is
  // the lowest.
  Waiter(1, {.number = "0001", .day = 50, .months = Months({{1, 500}, {3, 80}})});
  Waiter(2, {.status = 255, .number = "0002", .day = 999});  // free: never ranked
  // For the year month 2 is below 0 and month 4 lies after the sales month, which leaves 300. The
  // day value of -20 counts as 0, yet the waiter still takes position 3.
  Waiter(3, {.number = "0003", .day = -20, .months = Months({{2, -100}, {3, 300}, {4, 9000}})});
  Waiter(4, {.number = "0004", .day = 75, .months = Months({{3, 120}})});
  Rankings r = Rank();

  EXPECT_EQ(r.day.Key(1), "0004");
  EXPECT_EQ(r.day.Value(1), 75);
  EXPECT_EQ(r.day.Key(2), "0001");
  EXPECT_EQ(r.day.Key(3), "0003");
  EXPECT_EQ(r.day.Value(3), 0);
  EXPECT_EQ(r.month.Key(1), "0003");
  EXPECT_EQ(r.month.Value(1), 300);
  EXPECT_EQ(r.month.Key(3), "0001");
  EXPECT_EQ(r.year.Key(1), "0001");
  EXPECT_EQ(r.year.Value(1), 580);
  EXPECT_EQ(r.year.Key(2), "0003");
  EXPECT_EQ(r.year.Value(2), 300);
  // Nothing beyond the waiters in use.
  EXPECT_EQ(r.day.Key(4), "");
  EXPECT_EQ(r.year.Value(4), 0);
  // The day ranking was built last and its work file stays, sorted.
  EXPECT_EQ(f.fake.files->Contents("100VXM.QUE").size(), 3u * 14);
}

TEST_F(WaiterRankingTest, EqualValuesKeepTheOrderOfTheSlots) {
  for (int slot = 1; slot <= 5; ++slot) {
    // Slots 1-5 get the numbers 0009 down to 0005, so a tie broken by ascending number would bring
    // 0005 forward and fail. Slot 3, number 0007, has the one larger value.
    char number[5];
    std::snprintf(number, sizeof number, "%04d", 10 - slot);
    Waiter(slot, {.number = number, .day = slot == 3 ? 7.0 : 1.0});
  }
  Rankings r = Rank();
  const char* expected[] = {"0007", "0009", "0008", "0006", "0005"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(r.day.Key(i), expected[i - 1]) << i;
}

TEST_F(WaiterRankingTest, AllSevenHundredFiftyInUseFillEveryPosition) {
  for (int slot = 1; slot <= kWaiterSlots; ++slot) {
    char number[5];
    std::snprintf(number, sizeof number, "%04d", slot);
    Waiter(slot, {.number = number, .day = double(slot)});
  }
  // Position i holds waiter 751 - i, so the last position is checked with the smallest value, 1.
  Rankings r = Rank();
  EXPECT_EQ(r.day.Key(1), "0750");
  EXPECT_EQ(r.day.Value(750), 1);
  EXPECT_EQ(r.day.Key(750), "0001");
}

TEST_F(WaiterRankingTest, ACancelDuringABuildShortensThatRankingOnly) {
  Waiter(1, {.number = "0001", .day = 5, .months = Months({{3, 5}})});
  Waiter(2, {.number = "0002", .day = 6, .months = Months({{3, 6}})});
  // P at the first slot of the year build, C at the prompt.
  f.fake.keys->Type("PC");
  // The year is built first and uses up both keys. The month and day builds then find no key
  // waiting and rank both waiters.
  Rankings r = Rank();
  EXPECT_EQ(r.year.Key(1), "");
  EXPECT_EQ(r.month.Key(1), "0002");
  EXPECT_EQ(r.day.Key(2), "0001");
}

TEST_F(WaiterRankingTest, WorkFileLivesOnTheStatisticsDrive) {
  f.run.StatisticsDrivePrefix = "D:";
  // The same name without the drive is a separate file to the fake file system, so a work file
  // written without the prefix would overwrite this text.
  f.fake.files->Contents("100VXM.QUE") = "a file of the working directory";
  Waiter(1, {.number = "0001", .day = 5});
  Rankings r = Rank();
  EXPECT_EQ(r.day.Key(1), "0001");
  EXPECT_EQ(f.fake.files->Contents("100VXM.QUE"), "a file of the working directory");
  EXPECT_EQ(f.fake.files->Contents("D:100VXM.QUE").size(), 14u);
}

class PluRankingTest : public ::testing::Test {
 protected:
  void Plu(int slot, const statistics_site::PluSlot& plu) {
    f.PutRecord("VTAPLU.QUE", slot, PluBytes(plu));
  }
  // May be called again in one test: the statistics file is then already full, no free slot is
  // added, and the file is opened anew for the other pass.
  Rankings Rank(RankingPass pass) {
    for (int n = 1; n <= kPluSlots; ++n) {
      if (f.fake.files->Contents("VTAPLU.QUE").size() < n * 270u) {
        f.PutRecord("VTAPLU.QUE", n, FreePluBytes());
      }
    }
    file = PluFile(f.fake.files->OpenRandom("VTAPLU.QUE", PluSalesRecord::kLength, {}));
    PluSlots plus(file, kPluSlots);
    Rankings rankings;
    RankPlus(f.lib, f.run, plus, pass, rankings);
    return rankings;
  }

  StatsFixture f;
  PluFile file;
};

TEST_F(PluRankingTest, PassesOrderTheClassesThenTheUnits) {
  // With "BBBAABBB" super-categories 4 and 5 are food.
  Plu(1, {.plu = "12345", .day_units = 3});
  Plu(2, {.plu = "41111", .day_units = 1});
  Plu(3, {.plu = "52222", .day_units = 9});
  Plu(4, {.plu = "01111", .day_units = 50});  // first digit 0: no ranking
  Plu(5, {.plu = "91111", .day_units = 50});  // first digit 9: no ranking
  Plu(6, {.plu = "83333", .day_units = 4});
  // The first digit picks the class: 4 and 5 give A, 1 and 8 give B. Pass A lists 52222 (9 units)
  // and 41111 (1), then 83333 (4) and 12345 (3). Pass B swaps the two groups but keeps the larger
  // units first within each.
  Rankings a = Rank(kPassA);
  const char* food_first[] = {"52222", "41111", "83333", "12345", ""};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(a.day.Key(i), food_first[i - 1]) << i;

  Rankings b = Rank(kPassB);
  const char* beverages_first[] = {"83333", "12345", "52222", "41111", ""};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(b.day.Key(i), beverages_first[i - 1]) << i;
  EXPECT_EQ(b.day.Value(1), 4);
}

TEST_F(PluRankingTest, OnlySevenHundredFiftyPositionsLoad) {
  for (int slot = 1; slot <= 800; ++slot) {
    char plu[6];
    std::snprintf(plu, sizeof plu, "4%04d", slot);
    Plu(slot, {.plu = plu, .day_units = double(slot)});
  }
  // The units equal the slot number, so position i holds slot 801 - i and position 750 holds slot
  // 51. The work file keeps all 800 records; the cut comes at loading.
  Rankings r = Rank(kPassA);
  EXPECT_EQ(r.day.Key(1), "40800");
  EXPECT_EQ(r.day.Key(750), "40051");
  EXPECT_EQ(f.fake.files->Contents("100VXP.QUE").size(), 800u * 16);
}

TEST(RankingSortFailureTest, EndsTheProgramWithTheMessageAndTheStatus) {
  platform::FakeEnv base;
  auto sort_kit = std::make_unique<platform::FakeSortKit>();
  sort_kit->result.status = 9;
  // Taken before the move below; it stays valid while env, which then owns the kit, is alive.
  platform::FakeSortKit* kit = sort_kit.get();
  platform::Env env(
      std::make_unique<platform::Console>(std::make_unique<platform::FakeDisplay>(),
                                          std::make_unique<platform::FakeKeySource>()),
      std::make_unique<platform::PrinterPort>(
          [] { return std::make_unique<platform::FakePrinterSink>(); }),
      std::make_unique<platform::FakeFileSystem>(),
      std::make_unique<platform::FakeProgramStarter>(), std::make_unique<platform::FakeClock>(),
      std::move(sort_kit));
  common::Library lib(env, common::Edition::kA);
  StatisticsRun run;
  run.StatisticsDrivePrefix = "C:";
  run.SalesMonth = 3;
  WaiterFile file(env.files().OpenRandom("VTAXME.QUE", WaiterSalesRecord::kLength));
  WaiterSlots waiters(file, kWaiterSlots);
  Rankings rankings;
  try {
    RankWaiters(lib, run, waiters, rankings);
    FAIL() << "the run went on after a failed sort";
  } catch (const platform::ProgramExit& exit) {
    // The exit status is 0 even though the sort returned 9; the 9 shows only in the message on the
    // screen.
    EXPECT_EQ(exit.status, 0);
  }
  ASSERT_EQ(kit->specifications.size(), 1u);  // the year's sort, and no other
  EXPECT_EQ(kit->specifications[0], WaiterRankingSortSpecification("C:100VXM.QUE"));
  // Both rows are joined so that the text is found even if it runs past column 80.
  std::string screen = platform::Cp437ToUtf8(env.screen().Text(24, 1, 80)) +
                       platform::Cp437ToUtf8(env.screen().Text(25, 1, 80));
  EXPECT_NE(screen.find("*** ERROR AL ORDENAR ARCHIVO INDICE ...VERFIFIQUE QUE HAYA ESPACIO "
                        "SUFICIENTE 9 "),
            std::string::npos)
      << screen;
  EXPECT_FALSE(file->is_open());  // all files closed
}

}  // namespace
}  // namespace stats
