// LCPQTX: closes one day of the point-of-sale system by location into the
// accumulator by location. Started without arguments; Enter passes each of
// its two start-up screens.
#include "common/program_frame.h"
#include "variants/lcpqtx.h"

int main() {
  return common::RunProgram({common::Edition::kA, common::HandlerVariant::kNoLine},
                            [](common::Library& lib) { variants::RunLcpqtx(lib); });
}
