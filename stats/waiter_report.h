// "VENTAS POR MESERO": the waiters ranked by the day's, the month's and the
// year's sales side by side, the gross sales, the courtesies and the net
// sales of the three periods.
#ifndef STATS_WAITER_REPORT_H_
#define STATS_WAITER_REPORT_H_

#include "common/library.h"
#include "common/report_page.h"
#include "stats/rankings.h"
#include "stats/slot_table.h"
#include "stats/statistics_run.h"

namespace stats {

struct WaiterRows {
  PeriodTotals totals;
  int positions = 0;  // positions with a value, from position 1
};

// Goes through the ranking positions until the first whose three values
// are 0, printing each position's row when printing, and totals them.
WaiterRows PrintWaiterRows(common::Library& lib, common::ReportPages& pages,
                           const StatisticsRun& run, const WaiterSlots& waiters,
                           const Rankings& rankings, bool printing);

// "VENTAS BRUTAS:" with the three totals (one line counted).
void PrintGrossSales(common::Library& lib, common::ReportPages& pages, const PeriodTotals& totals);

// "(-)CORTESIAS :" and "VENTAS NETAS :" (three lines counted).
void PrintCourtesiesAndNetSales(common::Library& lib, common::ReportPages& pages,
                                const PeriodTotals& totals, const PeriodTotals& courtesies);

}  // namespace stats

#endif  // STATS_WAITER_REPORT_H_
