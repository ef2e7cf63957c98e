#include "inventory/claqtx.h"

#include <cstdint>

#include "common/library.h"
#include "common/progress.h"
#include "costing/day_records.h"
#include "costing/item_codes.h"
#include "costing/master_file_set.h"
#include "costing/program_start.h"

namespace inventory {

namespace {

using common::Library;

// The percentage of record k at row 23, column 65, left in white on red.
common::RecordWalk PercentWalk(Library& lib, int64_t count) {
  return common::RecordWalk(
      lib, common::PercentProgress(65, "###.##%", count, common::ProgressColour::kWhiteOnRed));
}

void ShowStep(Library& lib, const char* utf8_text) {
  lib.state.StatusText = Library::T(utf8_text);
  lib.ShowNotice();
  lib.SetBrightText();
}

// The concepts' day units by centre (after the PLU) and by location.
void ClearConceptDays(Library& lib, costing::MasterFileSet& set) {
  int64_t count = costing::ConceptRecordCount(lib.state.CodeStructure);
  common::RecordWalk walk = PercentWalk(lib, count);
  for (int64_t k = 1; k <= count; ++k) {
    walk.ShowProgress(k);
    costing::ConceptCentreSalesRecord by_centre = set.lcc.Get(k);
    by_centre.Totals.DayTotals.fill(0);
    set.lcc.Put(k, by_centre);
    costing::ConceptLocationSalesRecord by_location = set.vpl.Get(k);
    by_location.DayTotals.fill(0);
    set.vpl.Put(k, by_location);
  }
}

void ClearIngredientDays(Library& lib, costing::MasterFileSet& set) {
  int64_t count = costing::IngredientRecordCount(lib.state.CodeStructure);
  common::RecordWalk walk = PercentWalk(lib, count);
  for (int64_t k = 1; k <= count; ++k) {
    walk.ShowProgress(k);
    costing::IngredientWarehouseUseRecord use = set.lci.Get(k);
    use.DayTotals.fill(0);
    set.lci.Put(k, use);
  }
}

}  // namespace

void RunClaqtx(Library& lib) {
  costing::ProgramStartOptions options;
  options.files.lcc = options.files.vpl = options.files.lci = true;
  options.files.tit = options.files.tsa = true;
  options.screen_subtitle = "Zero CDC LOC y alm";
  costing::MasterFileSet set;
  costing::StartCostProgram(lib, options, &set);

  ShowStep(lib, "Inicializando CDC y LOC, favor de esperar...");
  ClearConceptDays(lib, set);
  ShowStep(lib, "Inicializando almacenes de insumos, favor de esperar...");
  ClearIngredientDays(lib, set);

  lib.ShowEndMessage();
}

}  // namespace inventory
