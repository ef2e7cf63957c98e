// SFIQTX: creates the point-of-sale statistics files. Started without
// arguments; asks nothing; a failure ends it with the run time's message.
#include "common/program_frame.h"
#include "stats/sfiqtx.h"

int main() {
  return common::RunProgram({common::Edition::kA, common::HandlerVariant::kNone}, stats::RunSfiqtx);
}
