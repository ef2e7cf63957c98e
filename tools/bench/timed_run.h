// Runs one of the suite's executables headless on a site and measures it.
#ifndef TOOLS_BENCH_TIMED_RUN_H_
#define TOOLS_BENCH_TIMED_RUN_H_

#include <string>

namespace bench {

struct TimedRun {
  int exit_status = -1;
  double seconds = 0;
  double peak_megabytes = 0;
};

// The program of the bench binary's own directory, in site, with an empty
// key script, a fixed clock and the printer into site/BENCH.PRN.
TimedRun RunTimed(const std::string& program, const std::string& site);

// A plain read of a day file of 128-byte records, for the ratio.
double PlainReadSeconds(const std::string& path);

}  // namespace bench

#endif  // TOOLS_BENCH_TIMED_RUN_H_
