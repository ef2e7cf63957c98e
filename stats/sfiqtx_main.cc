// SFIQTX: creates the point-of-sale statistics files. Started without
// arguments; asks nothing; a failure ends it with the run time's message.
#include "common/program_frame.h"
#include "stats/sfiqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kA, common::HandlerVariant::kNone,
                             "creates the point-of-sale statistics files"},
                            stats::RunSfiqtx);
}
