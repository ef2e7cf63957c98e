#include "inventory/claqtx.h"

#include <cstdint>

#include "common/library.h"
#include "common/number_format.h"
#include "costing/day_records.h"
#include "costing/item_codes.h"
#include "costing/master_file_set.h"

namespace inventory {

namespace {

using common::Library;

void ShowPercent(Library& lib, int64_t k, int64_t count) {
  lib.ColourWhiteOnRed();
  lib.Locate(23, 65);
  lib.Print(common::FormatPicture("###.##%", {k * 100.0 / count}));
}

void ShowStep(Library& lib, const char* utf8_text) {
  lib.state.StatusText = Library::T(utf8_text);
  lib.ShowNotice();
  lib.SetBrightText();
}

// The concepts' day units by centre (after the PLU) and by location.
void ClearConceptDays(Library& lib, costing::MasterFileSet& set) {
  int64_t count = costing::ConceptRecordCount(lib.state.CodeStructure);
  for (int64_t k = 1; k <= count; ++k) {
    ShowPercent(lib, k, count);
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
  for (int64_t k = 1; k <= count; ++k) {
    ShowPercent(lib, k, count);
    costing::IngredientWarehouseUseRecord use = set.lci.Get(k);
    use.DayTotals.fill(0);
    set.lci.Put(k, use);
  }
}

}  // namespace

void RunClaqtx(Library& lib) {
  lib.env().printer().SetWidth(150);
  lib.BuildHeaderDate();
  costing::MasterFileOptions options;
  options.lcc = options.vpl = options.lci = options.tit = options.tsa = true;
  costing::MasterFileSet set = costing::OpenMasterFileSet(lib.env().files(), options);
  costing::ReadParameterRecord(set, lib.state);
  lib.ReadRuleStyle();
  lib.SetUpScreen("INTERFASE VELOR", "Zero CDC LOC y alm");

  ShowStep(lib, "Inicializando CDC y LOC, favor de esperar...");
  ClearConceptDays(lib, set);
  ShowStep(lib, "Inicializando almacenes de insumos, favor de esperar...");
  ClearIngredientDays(lib, set);

  lib.ShowEndMessage();
}

}  // namespace inventory
