// A day interface closing the big generated day: the site written, the
// program run on it, and its figures reported.
#ifndef TOOLS_BENCH_BIG_DAY_H_
#define TOOLS_BENCH_BIG_DAY_H_

namespace bench {

// Writes the big day of tickets tickets (about four sale lines each) into a
// fresh temporary site, runs program there and prints sale lines closed
// per second, the ratio to a plain read of the day file and the peak
// memory. Returns 0 when the program ended with status 0, else 1.
int CloseBigDay(const char* program, int tickets);

}  // namespace bench

#endif  // TOOLS_BENCH_BIG_DAY_H_
