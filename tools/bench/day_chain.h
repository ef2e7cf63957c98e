// The day's chain on the big generated day: DCPQTX3 closes the day, QINQTX
// explodes the concepts sold into ingredients, KDXQTX posts them to the
// inventory set. Measured run by run on fresh copies of one site, scaled
// over days from 25,000 to 1,000,000 sale lines, and checked byte for byte
// against another build of the suite.
#ifndef TOOLS_BENCH_DAY_CHAIN_H_
#define TOOLS_BENCH_DAY_CHAIN_H_

#include <string>

namespace bench {

struct ChainOptions {
  int tickets = 50000;  // about 4.1 sale lines each
  int runs = 5;         // timed runs of each program; the best and the median are shown
};

// The table of the chain: for each program its lines per second (sale
// lines of the day over its time), system calls per sale line, peak memory,
// and its time against a plain read of the day file. Returns 0 when every
// run ended with status 0.
int MeasureChain(const ChainOptions& options);

// DCPQTX3 over days of 25,000 to 1,000,000 sale lines: time, cost per line
// (and of the lines added over the day before), lines per second, system
// calls per line, peak memory.
int MeasureScaling(int runs);

// Every program that walks a day, this build against the one in
// reference_bin, each on its own copy of the same site (PLRQTX as the child
// that WSRQTX starts, each build its own): exit status, every file of the
// site and the print-out must be the same. Returns 0 when all are.
int CompareWithBuild(const std::string& reference_bin, int tickets);

}  // namespace bench

#endif  // TOOLS_BENCH_DAY_CHAIN_H_
