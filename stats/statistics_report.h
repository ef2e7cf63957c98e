// What the two statistics reports share: the page top (the suite's page top
// with the report's title, the sales date and the three lines of its box of
// column heads) and the line of the days with sales.
#ifndef STATS_STATISTICS_REPORT_H_
#define STATS_STATISTICS_REPORT_H_

#include <array>
#include <functional>

#include "common/library.h"
#include "common/report_page.h"
#include "stats/statistics_run.h"

namespace stats {

struct StatisticsReportLayout {
  const char* title;
  int title_column;
  std::array<const char*, 3> heading;  // UTF-8
};

extern const StatisticsReportLayout kWaiterReportLayout;  // "VENTAS POR MESERO"
extern const StatisticsReportLayout kPluReportLayout;     // "VENTAS POR PLU"

// The paging of a statistics report on the library's values, its page top
// the layout's; started, so that the next counted line opens page 1.
class StatisticsReportPages : public common::ReportPages {
 public:
  StatisticsReportPages(common::Library& lib, const StatisticsRun& run,
                        const StatisticsReportLayout& layout);
};

// "Información desde el " at column 13 with the first day with sales, its
// month and the header's year, and the count of days; one line counted.
// Nothing is printed when no day has sales.
void PrintDaysWithSalesLine(common::Library& lib, common::ReportPages& pages,
                            const DaysWithSales& days);

}  // namespace stats

#endif  // STATS_STATISTICS_REPORT_H_
