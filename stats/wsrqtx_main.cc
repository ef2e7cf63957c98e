// WSRQTX: the waiter statistics of the day, then the PLU statistics.
// Started without arguments; asks nothing.
#include "common/program_frame.h"
#include "stats/wsrqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kA, common::HandlerVariant::kDataMessage,
       "adds the day's sales to the waiter statistics, then runs the PLU statistics"},
      [](common::Library& lib) { stats::RunWsrqtx(lib, stats::kWsrqtxBuild); });
}
