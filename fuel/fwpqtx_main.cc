// FWPQTX: closes a fuel station's day into the cost system by consumption
// centre. Started without arguments; asks nothing.
#include "common/program_frame.h"
#include "fuel/fwpqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kB, common::HandlerVariant::kNoLine,
                             "closes a fuel station's day by consumption centre"},
                            fuel::RunFwpqtx);
}
