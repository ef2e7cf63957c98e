// Runs one of the suite's executables headless on a site and measures it;
// the big generated day and the plain reads the runs are compared with.
#ifndef TOOLS_BENCH_TIMED_RUN_H_
#define TOOLS_BENCH_TIMED_RUN_H_

#include <string>
#include <utility>
#include <vector>

#include "tools/demo_site.h"

namespace bench {

// The big day: 3,000 concepts with PLUs and about four sale lines a ticket
// (50,000 tickets give some 200,000 sale lines).
tools::SiteSize BigDaySize(int tickets);

// The directory of the bench binary, where the programs are built too.
std::string BinDirectory();

struct TimedRun {
  int exit_status = -1;
  double seconds = 0;
  double peak_megabytes = 0;
};

// The program of the bench binary's own directory, in site, with an empty
// key script, a fixed clock, the printer into site/BENCH.PRN and env added.
TimedRun RunTimed(const std::string& program, const std::string& site,
                  const std::vector<std::pair<std::string, std::string>>& env = {});

// A plain read of a day file of 128-byte records, for the ratio.
double PlainReadSeconds(const std::string& path);
// A plain read of a text file line by line.
double PlainLineReadSeconds(const std::string& path);

}  // namespace bench

#endif  // TOOLS_BENCH_TIMED_RUN_H_
