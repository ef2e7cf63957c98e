// DAYCLOSE_BENCH [TICKETS] [--runs N] [--scaling] [--reference BIN_DIR]:
// the day's chain (DCPQTX3, QINQTX, KDXQTX) on a large generated day of
// TICKETS tickets (50,000: about 200,000 sale lines) with an inventory set:
// lines per second, system calls per line, peak memory and the ratio to a
// plain read of the day file of each program. --scaling adds DCPQTX3 over
// days of 25,000 to 1,000,000 lines; --reference compares the files and
// print-outs of every program that walks a day with those of the build in
// BIN_DIR.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/bench/day_chain.h"

int main(int argc, char** argv) {
  bench::ChainOptions options;
  bool scaling = false;
  std::string reference;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      options.runs = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--scaling") == 0) {
      scaling = true;
    } else if (std::strcmp(argv[i], "--reference") == 0 && i + 1 < argc) {
      reference = argv[++i];
    } else if (argv[i][0] != '-') {
      options.tickets = std::atoi(argv[i]);
    } else {
      std::fprintf(stderr,
                   "usage: DAYCLOSE_BENCH [TICKETS] [--runs N] [--scaling] [--reference BIN_DIR]\n");
      return 2;
    }
  }
  int status = bench::MeasureChain(options);
  if (scaling) status |= bench::MeasureScaling(options.runs);
  if (!reference.empty()) status |= bench::CompareWithBuild(reference, options.tickets);
  return status;
}
