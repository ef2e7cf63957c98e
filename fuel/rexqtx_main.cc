// REXQTX: exports the day's lines marked "R", by PLU, into "RETAIL.QTX" for the
// system that posts retail sales.
#include "common/program_frame.h"
#include "fuel/retail_export.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kB, common::HandlerVariant::kRetail,
       "exports the day's retail sale lines by PLU into RETAIL.QTX"},
      [](common::Library& lib) { fuel::RunRetailExport(lib, fuel::RexqtxRules()); });
}
