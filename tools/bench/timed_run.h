// Runs one of the suite's programs headless in a site directory and
// measures it: wall time and the peak memory of the process.
#ifndef TOOLS_BENCH_TIMED_RUN_H_
#define TOOLS_BENCH_TIMED_RUN_H_

#include <string>
#include <utility>
#include <vector>

namespace bench {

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

#endif  // TOOLS_BENCH_TIMED_RUN_H_
