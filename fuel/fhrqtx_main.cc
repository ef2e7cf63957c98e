// FHRQTX: the day's fuel sales by dispenser position and hour, printed.
#include "common/program_frame.h"
#include "fuel/fhrqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kB, common::HandlerVariant::kNoLine,
                             "prints the day's fuel sales by dispenser position and hour"},
                            fuel::RunFhrqtx);
}
