// What the two statistics reports share: the page header (the suite's page
// top with the report's title, the sales date and the three heading lines
// of its column boxes) and the start of the paging.
#ifndef STATS_STATISTICS_REPORT_H_
#define STATS_STATISTICS_REPORT_H_

#include <array>

#include "common/library.h"
#include "stats/statistics_run.h"

namespace stats {

struct StatisticsReportLayout {
  const char* title;
  int title_column;
  std::array<const char*, 3> heading;  // UTF-8
};

extern const StatisticsReportLayout kWaiterReportLayout;  // "VENTAS POR MESERO"
extern const StatisticsReportLayout kPluReportLayout;     // "VENTAS POR PLU"

// Makes the layout's page header the library's and starts the paging: the
// next counted line prints the first page header.
void BeginStatisticsReport(common::Library& lib, const StatisticsRun& run,
                           const StatisticsReportLayout& layout);

}  // namespace stats

#endif  // STATS_STATISTICS_REPORT_H_
