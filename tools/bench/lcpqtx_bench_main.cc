// LCPQTX_BENCH [TICKETS]: closes the big generated day (about 200,000 sale
// lines) by location with LCPQTX and reports sale lines per second, the
// ratio to a plain read of the same day file, and the peak memory of the
// run.
#include <cstdlib>

#include "tools/bench/big_day.h"

int main(int argc, char** argv) {
  return bench::CloseBigDay("LCPQTX", argc > 1 ? std::atoi(argv[1]) : 50000);
}
