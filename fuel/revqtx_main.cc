// REVQTX: exports every non-fuel line of the day, by bar code or PLU, into "RETAIL.QTX" for the
// system that posts retail sales.
#include "common/program_frame.h"
#include "fuel/retail_export.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kB, common::HandlerVariant::kRetail,
       "exports every non-fuel sale line of the day by bar code into RETAIL.QTX"},
      [](common::Library& lib) { fuel::RunRetailExport(lib, fuel::RevqtxRules()); });
}
