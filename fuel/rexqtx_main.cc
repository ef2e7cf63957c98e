// REXQTX: exports the day's lines marked "R", by PLU, into "RETAIL.QTX" for the
// system that posts retail sales.
#include "common/program_frame.h"
#include "fuel/retail_export.h"

int main() {
  return common::RunProgram(
      {common::Edition::kB, common::HandlerVariant::kRetail},
      [](common::Library& lib) { fuel::RunRetailExport(lib, fuel::RexqtxRules()); });
}
