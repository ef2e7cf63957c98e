// FWPQTX: closes a fuel station's day into the cost system by consumption
// centre. Started without arguments; asks nothing.
#include "common/program_frame.h"
#include "fuel/fwpqtx.h"

int main() {
  return common::RunProgram({common::Edition::kB, common::HandlerVariant::kNoLine},
                            [](common::Library& lib) { fuel::RunFwpqtx(lib); });
}
