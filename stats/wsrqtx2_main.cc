// WSRQTX2: WSRQTX for sale lines that hold the waiter number in bytes 95-98.
#include "common/program_frame.h"
#include "stats/wsrqtx.h"

int main() {
  return common::RunProgram(
      {common::Edition::kA, common::HandlerVariant::kDataMessage},
      [](common::Library& lib) { stats::RunWsrqtx(lib, stats::kWsrqtx2Build); });
}
