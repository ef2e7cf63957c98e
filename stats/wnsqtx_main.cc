// WNSQTX: copies the waiter names of "POS-B" into the waiter statistics.
// Started without arguments; no frame, no error handler, no end message.
#include "common/program_frame.h"
#include "stats/wnsqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kA, common::HandlerVariant::kNone,
                             "copies the waiter names of POS-B into the waiter statistics"},
                            stats::RunWnsqtx);
}
