#include "inventory/claqtx.h"

#include <cstdint>

#include "common/library.h"
#include "common/progress.h"
#include "costing/day_records.h"
#include "costing/item_codes.h"
#include "costing/master_file_set.h"
#include "costing/program_start.h"
#include "platform/record_file.h"

namespace inventory {

namespace {

using common::Library;

void ShowStep(Library& lib, const char* utf8_text) {
  lib.state.StatusText = Library::T(utf8_text);
  lib.ShowNotice();
  lib.SetBrightText();
}

// The day block (nine zeros) of record k of an accumulator; every other
// byte, the month blocks and the LCC file's PLU among them, as it was.
template <class R>
void ClearDay(platform::RecordFile<R>& file, int64_t k) {
  R record = file.Get(k);
  if constexpr (requires { record.Totals; }) {
    record.Totals.DayTotals.fill(0);
  } else {
    record.DayTotals.fill(0);
  }
  file.Put(k, record);
}

// Records 1..count, with the percentage of record k at row 23, column 65,
// left in white on red.
template <class ClearRecord>
void ClearEach(Library& lib, int64_t count, ClearRecord clear) {
  common::RecordWalk walk(
      lib, common::PercentProgress(65, "###.##%", count, common::ProgressColour::kWhiteOnRed));
  for (int64_t k = 1; k <= count; ++k) {
    walk.ShowProgress(k);
    clear(k);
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
  ClearEach(lib, costing::ConceptRecordCount(lib.state.CodeStructure), [&](int64_t k) {
    ClearDay(set.lcc, k);
    ClearDay(set.vpl, k);
  });
  ShowStep(lib, "Inicializando almacenes de insumos, favor de esperar...");
  ClearEach(lib, costing::IngredientRecordCount(lib.state.CodeStructure),
            [&](int64_t k) { ClearDay(set.lci, k); });

  lib.ShowEndMessage();
}

}  // namespace inventory
