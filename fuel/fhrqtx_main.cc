// FHRQTX: the day's fuel sales by dispenser position and hour, printed.
#include "common/program_frame.h"
#include "fuel/fhrqtx.h"

int main() {
  return common::RunProgram({common::Edition::kB, common::HandlerVariant::kNoLine},
                            [](common::Library& lib) { fuel::RunFhrqtx(lib); });
}
