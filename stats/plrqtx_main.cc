// PLRQTX: the PLU statistics of the day. Started without arguments (by
// WSRQTX or on its own); asks nothing.
#include "common/program_frame.h"
#include "stats/plrqtx.h"

int main() {
  return common::RunProgram({common::Edition::kA, common::HandlerVariant::kDataMessage},
                            stats::RunPlrqtx);
}
