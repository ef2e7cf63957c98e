/*
 * Reads the switch and location that select the alternate recipes, opens the file with the
 * alternate codes and moves a sale line over to its alternate concept. The selector must be read
 * before lines are checked, as CheckAlternateConcept works from the values it leaves in day.run.
 */
#include "dayinterface/alternate_recipes.h"

#include <cstdint>

#include "costing/file_names.h"
#include "costing/item_codes.h"
#include "costing/master_file_set.h"
#include "costing/master_records.h"

namespace dayinterface {

void ReadRecipeSelector(DaySession& day) {
  auto selector = costing::OpenRecords<costing::RecipeSelectorRecord>(
      day.lib.env().files(), costing::kRecipeSelectorFileName);
  costing::RecipeSelectorRecord record = selector.Get(1);
  selector->Close();
  day.run.AlternateSwitch = record.SwitchValue();
  day.run.AlternateLocation = record.LocationValue();
}

void OpenAlternateRecipes(DaySession& day) {
  day.files.alternate_recipes = costing::OpenRecords<costing::AlternateRecipeRecord>(
      day.lib.env().files(), day.files.set.DerivedName(costing::DerivedFile::kXx2));
}

std::string CheckAlternateConcept(DaySession& day, LineInHand& line,
                                  const costing::PluConceptIndexRecord& index_record) {
  const DayRun& run = day.run;
  if (run.AlternateSwitch != 1) return {};
  if (line.record.LocationNumberValue() != run.AlternateLocation) return {};
  const std::string& code = index_record.AlternateCode;
  // Comes after the switch and location tests, so lines that keep their own concept sound no bell
  // here.
  if (!costing::ValidateConceptCode(day.lib, code)) return kNoAlternateRecipe;
  costing::ConceptRecord alternate;
  int64_t record_number = 0;
  // A well-formed code can still fail here, for instance that of a deleted concept.
  if (!costing::FindConcept(day.lib.state, day.files.set.concepts, code, &alternate,
                            &record_number)) {
    return kNoAlternateRecipe;
  }
  // Set only once both checks have passed; after an error the line still has the concept of its
  // PLU.
  line.LineConceptRecord = static_cast<int>(record_number);
  return {};
}

}  // namespace dayinterface
