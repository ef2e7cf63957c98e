// "VENTAS POR PLU": the PLUs ranked by units for the day, the month and the
// year to date, in a food section ("ALIMENTOS", pass A) and a beverage
// section ("BEBIDAS", pass B), each with its totals.
#ifndef STATS_PLU_REPORT_H_
#define STATS_PLU_REPORT_H_

#include "common/library.h"
#include "common/report_page.h"
#include "stats/rankings.h"
#include "stats/slot_table.h"
#include "stats/statistics_run.h"

namespace stats {

// Prints the section of one pass from the rankings loaded for it: the
// positions until the first whose three values are 0, or until a position
// of the other section's class. At most RowsPerCategory rows print, but
// every position counts in the totals. A position whose PLU's class is
// neither "A" nor "B" stands in no section: it prints no row, adds nothing
// and neither opens nor ends a section.
void PrintPluPass(common::Library& lib, common::ReportPages& pages, const StatisticsRun& run,
                  const PluSlots& plus, const Rankings& rankings, RankingPass pass,
                  DayTotalsFile& day_totals);

}  // namespace stats

#endif  // STATS_PLU_REPORT_H_
