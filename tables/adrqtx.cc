// ADRQTX: empties the adjustment PLU table "AJUSTEAB.QUE": all 15 rows get a
// blank PLU and name and zero amounts. No screen, no question, no message.
#include "costing/day_records.h"
#include "tables/table_programs.h"
#include "tables/table_records.h"

namespace tables {

void RunAdrqtx(common::Library& lib) {
  using costing::AdjustmentPluRecord;
  auto table = lib.env().files().OpenRandom(kAdjustmentTableFile, AdjustmentPluRecord::kLength);
  AdjustmentPluRecord blank;
  blank.AdjustmentPlu = std::string(5, ' ');
  blank.AdjustmentName = std::string(15, ' ');
  for (int r = 1; r <= AdjustmentPluRecord::kRecords; ++r) table->Put(r, blank.Encode());
  lib.env().files().CloseAll();
}

}  // namespace tables
