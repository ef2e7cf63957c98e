// DAYCLOSE_BENCH [TICKETS]: closes a large generated day with DCPQTX3 and
// reports sale lines closed per second, the ratio to a plain read of the
// same day file, and the peak memory of the run.
#include <cstdlib>

#include "tools/bench/big_day.h"

int main(int argc, char** argv) {
  return bench::CloseBigDay("DCPQTX3", argc > 1 ? std::atoi(argv[1]) : 50000);
}
