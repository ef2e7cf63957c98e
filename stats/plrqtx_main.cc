// PLRQTX: the PLU statistics of the day. Started without arguments (by
// WSRQTX or on its own); asks nothing.
#include "common/program_frame.h"
#include "stats/plrqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kA, common::HandlerVariant::kDataMessage,
       "adds the day's sales to the PLU statistics and prints their rankings"},
      stats::RunPlrqtx);
}
