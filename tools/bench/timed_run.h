// Runs one of the suite's executables headless on a site and measures it.
#ifndef TOOLS_BENCH_TIMED_RUN_H_
#define TOOLS_BENCH_TIMED_RUN_H_

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/demo_site.h"

namespace bench {

// The demo site's shape at the size the benchmarks measure: 3,000 concepts
// with PLUs and about 4 sale lines a ticket (200,000 sale lines for 50,000
// tickets).
tools::SiteSize LargeDay(int tickets);

// Makes the site directory afresh and has write_site fill it in a process
// of its own, so that the memory the writing takes is not counted in the
// measured program's peak (a forked program starts with its parent's
// pages). Returns what write_site returned; ends the benchmark when it
// failed.
tools::SiteSummary WriteSiteApart(const std::string& site,
                                  const std::function<tools::SiteSummary()>& write_site);

struct TimedRun {
  int exit_status = -1;
  double seconds = 0;
  // User and system time of the program and its children: on a shared
  // machine, free of the time spent waiting for a processor.
  double cpu_seconds = 0;
  double peak_megabytes = 0;
};

// The directory of the bench binary, where the programs are built too.
std::string BinDirectory();

using EnvList = std::vector<std::pair<std::string, std::string>>;

// The program of the bench binary's own directory, in site, with an empty
// key script, a fixed clock, the printer into site/BENCH.PRN and env added.
TimedRun RunTimed(const std::string& program, const std::string& site, const EnvList& env = {});
// The same with the program of another build's directory bin.
TimedRun RunTimedFrom(const std::string& bin, const std::string& program, const std::string& site,
                      const EnvList& env = {});

// The system calls of the program and of the programs it starts, in a run
// as RunTimedFrom makes it, counted under ptrace (a run of its own: the
// tracing slows it). Returns -1 when the program could not be traced or
// ended with a status other than 0.
int64_t CountSystemCalls(const std::string& bin, const std::string& program,
                         const std::string& site, const EnvList& env = {});

// A plain read of a day file of 128-byte records, for the ratio.
double PlainReadSeconds(const std::string& path);
// A plain read of a text file line by line.
double PlainLineReadSeconds(const std::string& path);

}  // namespace bench

#endif  // TOOLS_BENCH_TIMED_RUN_H_
