// UPOQTX_BENCH [TICKETS]: the UPC posting over the big generated day that
// DAYCLOSE_BENCH closes (about 200,000 sale lines, one in ten marked "R" with
// the bar code of one of the third of the ingredients that have one); sale
// lines per second, the ratio to a plain read of the day file and the peak
// memory of the run.
#include <cstdlib>

#include "tools/bench/big_day.h"

int main(int argc, char** argv) {
  return bench::CloseBigDay("UPOQTX", argc > 1 ? std::atoi(argv[1]) : 50000);
}
