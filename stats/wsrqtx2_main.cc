// WSRQTX2: WSRQTX for sale lines that hold the waiter number in bytes 95-98.
#include "common/program_frame.h"
#include "stats/wsrqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kA, common::HandlerVariant::kDataMessage,
       "adds the day's sales to the waiter statistics (waiter in bytes 95-98), then runs the PLU "
       "statistics"},
      [](common::Library& lib) { stats::RunWsrqtx(lib, stats::kWsrqtx2Build); });
}
