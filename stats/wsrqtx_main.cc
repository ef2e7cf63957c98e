// WSRQTX: the waiter statistics of the day, then the PLU statistics.
// Started without arguments; asks nothing.
#include "common/program_frame.h"
#include "stats/wsrqtx.h"

int main() {
  return common::RunProgram(
      {common::Edition::kA, common::HandlerVariant::kDataMessage},
      [](common::Library& lib) { stats::RunWsrqtx(lib, stats::kWsrqtxBuild); });
}
