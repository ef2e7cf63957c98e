// CLAQTX: clears the day part of the accumulators by centre, location and
// warehouse. Without an error handler: a run-time failure ends it with the
// platform's message (exit status 2).
#include "common/program_frame.h"
#include "inventory/claqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kA, common::HandlerVariant::kNone,
       "sets to zero the day part of the accumulators by centre, location and warehouse"},
      inventory::RunClaqtx);
}
