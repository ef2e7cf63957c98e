// What the benchmarks share: the large generated day, a plain read of the
// day file to compare with, and a program run headless in the site with
// its time and peak memory.
#ifndef TOOLS_BENCH_BENCH_RUN_H_
#define TOOLS_BENCH_BENCH_RUN_H_

#include <functional>
#include <string>

#include "tools/demo_site.h"

namespace bench {

// The demo site's shape at its large size: 3,000 concepts with PLUs and
// about 4 sale lines a ticket (200,000 sale lines for 50,000 tickets).
tools::SiteSize LargeDay(int tickets);

// Makes the site directory afresh and has write_site fill it in a process
// of its own, so that the memory the writing takes is not counted as the
// measured program's (a forked program starts with its parent's pages).
// Returns what write_site returned; exits the benchmark when it failed.
tools::SiteSummary WriteSiteApart(const std::string& site,
                                  const std::function<tools::SiteSummary()>& write_site);

// Seconds to read the day file record by record, as plainly as a program can.
double PlainReadSeconds(const std::string& path);

struct ProgramRun {
  int exit_status = -1;
  double seconds = 0;
  double peak_megabytes = 0;  // the largest of the program and the children it waited for
};

// Runs the program of the benchmark's own directory in the site, headless
// with no keys, the clock at 2026-03-07 06:30 and the printer into
// BENCH.PRN of the site.
ProgramRun RunInSite(const std::string& program, const std::string& site);

}  // namespace bench

#endif  // TOOLS_BENCH_BENCH_RUN_H_
