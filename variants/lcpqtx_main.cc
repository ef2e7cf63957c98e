// LCPQTX: closes one day of the point-of-sale system by location into the
// accumulator by location. Started without arguments; Enter passes each of
// its two start-up screens.
#include "common/program_frame.h"
#include "variants/lcpqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kA, common::HandlerVariant::kNoLine,
                             "closes a day of the point-of-sale system by location"},
                            variants::RunLcpqtx);
}
