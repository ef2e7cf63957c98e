// RLVQTX: shows the retail export file "RETAIL.QTX" that waits for the
// system that posts retail sales.
#include "common/program_frame.h"
#include "fuel/rlvqtx.h"

int main() {
  return common::RunProgram({common::Edition::kB, common::HandlerVariant::kRetail},
                            [](common::Library& lib) { fuel::RunRlvqtx(lib); });
}
