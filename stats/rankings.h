// The day, month and year-to-date rankings of the waiters and the PLUs:
// one small record per slot in a work file on the statistics drive, the
// file sorted in place by the sort kit, the sorted records loaded into
// vectors of 750 positions.
#ifndef STATS_RANKINGS_H_
#define STATS_RANKINGS_H_

#include <array>
#include <string>

#include "common/library.h"
#include "stats/slot_table.h"
#include "stats/statistics_records.h"
#include "stats/statistics_run.h"

namespace stats {

inline constexpr int kRankingPositions = 750;
inline constexpr double kRankValueCeiling = 999999999.99;

enum RankingPeriod { kDayPeriod = 1, kMonthPeriod = 2, kYearPeriod = 3 };
// The PLU passes: classes ascending, then descending.
enum RankingPass { kPassA = 0, kPassB = 1 };

// Position i (1-750) of a ranking: a waiter number or PLU and its value;
// a cleared position has a blank key and the value 0.
struct Ranking {
  std::array<std::string, kRankingPositions> keys;
  std::array<double, kRankingPositions> values{};

  const std::string& Key(int i) const { return keys[i - 1]; }
  double Value(int i) const { return values[i - 1]; }
  void Clear();
};

// Three figures of a report line: the day, the month and the year to date.
struct PeriodTotals {
  double day = 0;
  double month = 0;
  double year = 0;

  double& Of(RankingPeriod period) {
    return period == kDayPeriod ? day : period == kMonthPeriod ? month : year;
  }
};

struct Rankings {
  Ranking day, month, year;

  Ranking& Of(RankingPeriod period);
  const Ranking& Of(RankingPeriod period) const;
  void Clear();
};

// The value of a slot for a period: the day value, the month value of
// sales_month, or the months 1..sales_month without the months below 0 or
// above the ceiling; a result below 0 or above the ceiling is 0.
double RankValue(RankingPeriod period, double day_value, const MonthValues& months,
                 int sales_month);

// Builds, sorts and loads the year, the month and the day ranking of the
// waiters (into rankings). A print cancel during a build shortens that
// ranking; a sort failure ends the program.
void RankWaiters(common::Library& lib, const StatisticsRun& run, const WaiterSlots& waiters,
                 Rankings& rankings);

// The same for the PLUs whose first digit is 1-8, ordered by the class
// letter of their super-category (pass A ascending, pass B descending),
// then by units.
void RankPlus(common::Library& lib, const StatisticsRun& run, const PluSlots& plus,
              RankingPass pass, Rankings& rankings);

// The sort kit's specification texts of the work files.
std::string WaiterRankingSortSpecification(const std::string& work_file);
std::string PluRankingSortSpecification(const std::string& work_file, RankingPass pass);

}  // namespace stats

#endif  // STATS_RANKINGS_H_
