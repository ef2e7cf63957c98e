/*
 * Moves the sale lines of one location over to an alternate concept. ReadRecipeSelector stores the
 * switch and the location in day.run, and CheckAlternateConcept tests them for each line, so the
 * selector must be read before the first check.
 */
#include "costing/alternate_recipes.h"

#include <cstdint>

#include "costing/file_names.h"
#include "costing/item_codes.h"
#include "costing/master_file_set.h"
#include "costing/master_records.h"

namespace costing {

void ReadRecipeSelector(DaySession& day) {
  auto selector =
      OpenRecordFile(day.lib.env().files(), kRecipeSelectorFileName, RecipeSelectorRecord::kLength);
  RecipeSelectorRecord record = RecipeSelectorRecord::Decode(selector->Get(1));
  selector->Close();
  day.run.AlternateSwitch = record.SwitchValue();
  day.run.AlternateLocation = record.LocationValue();
}

void OpenAlternateRecipes(DaySession& day) {
  day.files.alternate_recipes =
      OpenRecordFile(day.lib.env().files(), day.files.set.DerivedName(DerivedFile::kXx2),
                     AlternateRecipeRecord::kLength);
}

// Empty text means no error, whether or not the line was moved; the move itself shows only in
// run.LineConceptRecord, which stays unchanged on kNoAlternateRecipe. The code comes from the
// index record, not from the file opened by OpenAlternateRecipes.
std::string CheckAlternateConcept(DaySession& day, const SaleRecord& sale_line,
                                  const PluConceptIndexRecord& index_record) {
  DayRun& run = day.run;
  if (run.AlternateSwitch != 1) return {};
  if (sale_line.LocationNumberValue() != run.AlternateLocation) return {};
  const std::string& code = index_record.AlternateCode;
  if (!ValidateConceptCode(day.lib, code)) return kNoAlternateRecipe;
  ConceptRecord alternate;
  int64_t record_number = 0;
  if (!FindConcept(day.lib.state, *day.files.set.concepts, code, &alternate, &record_number)) {
    return kNoAlternateRecipe;
  }
  run.LineConceptRecord = static_cast<int>(record_number);
  return {};
}

}  // namespace costing
