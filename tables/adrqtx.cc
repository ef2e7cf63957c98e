// ADRQTX: empties the adjustment PLU table "AJUSTEAB.QUE": all 15 rows get a
// blank PLU and name and zero amounts. No screen, no question, no message.
#include "tables/adrqtx.h"

#include "costing/day_records.h"
#include "costing/file_names.h"
#include "costing/master_file_set.h"

namespace tables {

void RunAdrqtx(common::Library& lib) {
  using costing::AdjustmentPluRecord;
  auto table =
      costing::OpenRecords<AdjustmentPluRecord>(lib.env().files(), costing::kAdjustmentFileName);
  AdjustmentPluRecord blank;
  blank.AdjustmentPlu = std::string(5, ' ');
  blank.AdjustmentName = std::string(15, ' ');
  for (int r = 1; r <= AdjustmentPluRecord::kRecords; ++r) table.Put(r, blank);
  lib.env().files().CloseAll();
}

}  // namespace tables
