/*
 * Prints the three rankings side by side and adds them up. PrintWaiterRows looks up each ranked
 * number's slot for the name and the days, and returns totals and a count of positions that it
 * builds even when nothing is printed. The caller passes those totals on to the two functions that
 * print the lines below the rows. Printed lines are also counted in the pages, which the paging
 * depends on.
 */
#include "stats/waiter_report.h"

#include <algorithm>

#include "common/basic_text.h"
#include "common/number_format.h"
#include "common/report_line.h"

namespace stats {

namespace {

using common::Library;
using common::ReportLine;

// The columns of one group of a row.
struct WaiterGroup {
  RankingPeriod period;
  int number_column;
  int c_column;
  int name_column;
  int value_column;
  int days_column;  // 0: no days
  const char* days_picture;
  // Upper limit of the printed day count, which keeps it within its picture: 366 days would print
  // as 365.
  int days_cap;
};

constexpr WaiterGroup kWaiterGroups[] = {
    {kDayPeriod, 7, 12, 14, 36, 0, "", 0},
    {kMonthPeriod, 47, 52, 54, 76, 87, "##", 31},
    {kYearPeriod, 90, 95, 97, 119, 130, "###", 365},
};

const WaiterSalesRecord& LookUpWaiter(Library& lib, const WaiterSlots& waiters,
                                      const std::string& number) {
  // A ranked number without a slot gets this free record, so the row can still print its number
  // and value.
  static const WaiterSalesRecord kNone = FreeWaiterSlot();
  int slot = waiters.Find(number);
  ShowProgress(lib,
               common::FormatPicture("Busca      ###.##%",
                                     {(slot != 0 ? slot : waiters.size()) * 100.0 / kWaiterSlots}));
  return slot != 0 ? waiters[slot] : kNone;
}

int DaysOf(const WaiterSalesRecord& waiter, RankingPeriod period, int sales_month) {
  if (period == kMonthPeriod) return waiter.WaiterMonthDays[sales_month - 1];
  int days = 0;
  for (int16_t d : waiter.WaiterMonthDays) days += d;
  return days;
}

void PrintWaiterRow(Library& lib, common::ReportPages& pages, const StatisticsRun& run,
                    const WaiterSlots& waiters, const Rankings& rankings, int i) {
  // Counted before anything is printed, because counting a line can open a page, whose top must
  // come before the row.
  pages.CountLine();
  ReportLine line(lib.env().printer());
  line.Mode(4).Figure(3, "###", i);
  for (const WaiterGroup& group : kWaiterGroups) {
    const Ranking& ranking = rankings.Of(group.period);
    // A period with no value at this position leaves its columns blank, while the other periods
    // still print theirs.
    if (ranking.Value(i) == 0) continue;
    const WaiterSalesRecord& waiter = LookUpWaiter(lib, waiters, ranking.Key(i));
    // The picture has a single digit, so a value outside 0 to 9 prints as 0: 12 becomes 0.
    int c = waiter.WaiterCValue < 0 || waiter.WaiterCValue > 9 ? 0 : waiter.WaiterCValue;
    // The name is cut to 22 characters so that it ends before the value column: 14 + 22 = 36, 54 +
    // 22 = 76 and 97 + 22 = 119.
    line.At(group.number_column, ranking.Key(i))
        .Figure(group.c_column, "#", c)
        .At(group.name_column, common::Mid(waiter.WaiterName, 1, 22))
        .Figure(group.value_column, "#######.##", ranking.Value(i));
    if (group.days_column != 0) {
      int days = std::min(DaysOf(waiter, group.period, run.SalesMonth), group.days_cap);
      line.Figure(group.days_column, group.days_picture, days);
    }
  }
  line.End();
}

// The steps of 40 and 83 match the distances between the rows' value columns 36, 76 and 119. From
// column 35 the wider picture has its decimal point at 35 + 8 = 43, as a row has at 36 + 7 = 43.
void PrintTotalsLine(Library& lib, int label_column, const char* label, const PeriodTotals& t,
                     int first_column) {
  ReportLine(lib.env().printer())
      .At(label_column, label)
      .Figure(first_column, "########.##", t.day)
      .Figure(first_column + 40, "########.##", t.month)
      .Figure(first_column + 83, "########.##", t.year)
      .End();
}

}  // namespace

WaiterRows PrintWaiterRows(Library& lib, common::ReportPages& pages, const StatisticsRun& run,
                           const WaiterSlots& waiters, const Rankings& rankings, bool printing) {
  WaiterRows rows;
  for (int i = 1; i <= kRankingPositions; ++i) {
    double day = rankings.day.Value(i), month = rankings.month.Value(i),
           year = rankings.year.Value(i);
    if (day == 0 && month == 0 && year == 0) break;
    if (printing) PrintWaiterRow(lib, pages, run, waiters, rankings, i);
    rows.totals.day += day;
    rows.totals.month += month;
    rows.totals.year += year;
    rows.positions = i;
  }
  return rows;
}

void PrintGrossSales(Library& lib, common::ReportPages& pages, const PeriodTotals& totals) {
  lib.env().printer().SelectMode(20);
  PrintTotalsLine(lib, 14, "VENTAS BRUTAS:", totals, 35);
  pages.AddLines(1);
}

void PrintCourtesiesAndNetSales(Library& lib, common::ReportPages& pages,
                                const PeriodTotals& totals, const PeriodTotals& courtesies) {
  PrintTotalsLine(lib, 13, "(-)CORTESIAS :", courtesies, 34);
  PeriodTotals net{totals.day - courtesies.day, totals.month - courtesies.month,
                   totals.year - courtesies.year};
  PrintTotalsLine(lib, 13, "VENTAS NETAS :", net, 34);
  ReportLine(lib.env().printer()).Mode(4).Text(" ").End();
  pages.AddLines(3);
}

}  // namespace stats
