// What the benchmarks share: the big generated day, a run of one of the
// suite's programs headless in a site directory with its wall time and peak
// memory, and plain reads to compare with.
#ifndef TOOLS_BENCH_BENCH_SUPPORT_H_
#define TOOLS_BENCH_BENCH_SUPPORT_H_

#include <string>
#include <utility>
#include <vector>

#include "tools/demo_site.h"

namespace bench {

// The big day: 3,000 concepts with PLUs and about four sale lines a ticket
// (50,000 tickets give some 200,000 sale lines).
tools::SiteSize BigDaySize(int tickets);

struct TimedRun {
  int exit_status = -1;
  double seconds = 0;
  double peak_megabytes = 0;
};

// Runs program (a path) with the site as working directory, an empty key
// script, VELOR_NOW fixed, the print-out into site/BENCH.PRN, and env added.
TimedRun RunTimed(const std::string& program, const std::string& site,
                  const std::vector<std::pair<std::string, std::string>>& env = {});

// The directory of the running benchmark, where the programs are built too.
std::string BinDirectory();

// Seconds that a plain read of a file takes: by 128-byte records, or by
// lines.
double PlainRecordReadSeconds(const std::string& path);
double PlainLineReadSeconds(const std::string& path);

}  // namespace bench

#endif  // TOOLS_BENCH_BENCH_SUPPORT_H_
