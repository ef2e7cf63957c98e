#include "inventory/recipe_explosion.h"

#include "common/library.h"
#include "common/number_format.h"
#include "common/progress.h"
#include "common/report_line.h"
#include "common/rounding.h"
#include "costing/day_records.h"
#include "platform/coding.h"
#include "platform/printer.h"
#include "platform/random_file.h"

namespace inventory {

namespace {

using common::FiniteOrZero;
using costing::ConceptRecord;
using costing::IngredientRecord;
using costing::RecipeRecord;

constexpr int kWarehouses = 9;

// The percentage of record k at row 23, column 65, left in white on red.
common::RecordWalk PercentWalk(common::Library& library, int64_t count) {
  return common::RecordWalk(
      library, common::PercentProgress(65, "###.##%", count, common::ProgressColour::kWhiteOnRed));
}

// A line on the printer, ended.
void PrintLine(common::Library& library, std::string_view bytes) {
  common::ReportLine(library.env().printer()).Text(bytes).End();
}

// Outside the limits; a value that is no number at all counts as damaged too.
bool IsDamaged(double value) { return !(value <= kUseValueLimit && value >= -kUseValueLimit); }

void PrintDamagedIngredient(common::Library& library, std::string_view code,
                            const IngredientRecord& ingredient, int warehouse, int month) {
  std::string line = common::Library::T("Insumo dañado: ");
  line += std::string(code.substr(0, 7));
  line += ' ';
  line += ingredient.IngredientDescription.substr(0, 40);
  line += common::FormatPicture(" ALM:# MES:## ", {double(warehouse), double(month)});
  PrintLine(library, line);
}

// Finds the ingredient a recipe names and posts it; an empty record (or a
// code that names no record) posts nothing.
void PostFoundIngredient(common::Library& library, const ExplosionFiles& files,
                         std::string_view code, float quantity_per_unit, int warehouse,
                         ExplosionRun& run) {
  IngredientRecord ingredient;
  if (!costing::FindIngredient(library.state, *files.Ingredients, code, &ingredient)) return;
  run.QuantityPerUnit = quantity_per_unit;
  PostIngredientUse(library, files, code, ingredient, warehouse, run);
}

// A sub-recipe reached with `quantity` portions per concept unit: each of
// its ingredients posts quantity x its own quantity. An ingredient whose
// record is empty still goes through the posting with nothing to add, so
// that a damaged month value of its LCI record is corrected.
void ExplodeSubRecipe(common::Library& library, const ExplosionFiles& files, std::string_view code,
                      float quantity, int warehouse, ExplosionRun& run) {
  RecipeRecord sub_recipe;
  if (!costing::FindSubRecipe(library.state, *files.SubRecipes, code, &sub_recipe)) return;
  for (const costing::RecipeComponent& component : sub_recipe.RecipeComponents) {
    if (component.EndsList()) break;
    IngredientRecord ingredient;
    bool found =
        costing::FindIngredient(library.state, *files.Ingredients, component.ItemCode, &ingredient);
    // A code that addresses no record has no LCI record to post into.
    if (!found && costing::ItemRecordNumber(component.ItemCode, costing::ItemFile::kIngredient,
                                            library.state.CodeStructure) < 1) {
      continue;
    }
    run.QuantityPerUnit =
        found ? quantity * static_cast<float>(FiniteOrZero(component.Quantity)) : 0.0f;
    PostIngredientUse(library, files, component.ItemCode, ingredient, warehouse, run);
  }
}

void ExplodeComposite(common::Library& library, const ExplosionFiles& files, std::string_view code,
                      float quantity, int warehouse, ExplosionRun& run) {
  RecipeRecord composite;
  if (!costing::FindCompositeRecipe(library.state, *files.Composites, code, &composite)) return;
  for (const costing::RecipeComponent& component : composite.RecipeComponents) {
    if (component.EndsList()) break;
    float portions = quantity * static_cast<float>(FiniteOrZero(component.Quantity));
    if (component.ItemCode[0] == '4') {
      ExplodeSubRecipe(library, files, component.ItemCode, portions, warehouse, run);
    } else {
      PostFoundIngredient(library, files, component.ItemCode, portions, warehouse, run);
    }
  }
}

}  // namespace

void ClearWarehouseDayUse(
    common::Library& library,
    platform::RecordFile<costing::IngredientWarehouseUseRecord>& warehouse_use) {
  library.state.StatusText = common::Library::T("Inicializando almacenes, favor de esperar...");
  library.ShowNotice();
  library.SetBrightText();
  int64_t count = costing::IngredientRecordCount(library.state.CodeStructure);
  if (count <= 0) return;
  library.ColourWhiteOnRed();
  common::RecordWalk walk = PercentWalk(library, count);
  for (int64_t k = 1; k <= count; ++k) {
    walk.ShowProgress(k);
    // Only the day block changes; the month totals go back as read.
    costing::IngredientWarehouseUseRecord use = warehouse_use.Get(k);
    use.DayTotals.fill(0);
    warehouse_use.Put(k, use);
  }
}

ExplosionEnd ExplodeConceptsSold(common::Library& library, const ExplosionFiles& files,
                                 ExplosionRun& run) {
  int64_t count = costing::ConceptRecordCount(library.state.CodeStructure);
  common::RecordWalk walk = PercentWalk(library, count);
  for (int64_t k = 1; k <= count; ++k) {
    ConceptRecord concept_record = files.Concepts->Get(k);
    if (walk.Cancelled(k)) return ExplosionEnd::kPrintCancelled;
    if (concept_record.IsDeleted()) continue;

    costing::ConceptCentreSalesRecord sales = files.ConceptSales->Get(k);
    run.ConceptDamaged = false;
    for (int w = 1; w <= kWarehouses; ++w) {
      run.ConceptDayQuantity = FiniteOrZero(sales.Totals.Day(w));
      if (run.ConceptDayQuantity == 0) continue;
      ExplodeConcept(library, files, concept_record, w, run);
    }
    if (run.ConceptDamaged) {
      std::string line = common::Library::T("RECETA DAÑADA: ");
      line += concept_record.ConceptCode.substr(0, 7);
      line += ' ';
      line += concept_record.ConceptDescription.substr(0, 40);
      PrintLine(library, line);
      ++run.DamagedCount;
    }
  }
  if (run.DamagedCount > 0) library.EjectPage();
  return ExplosionEnd::kDone;
}

void ExplodeConcept(common::Library& library, const ExplosionFiles& files,
                    const ConceptRecord& concept_record, int warehouse, ExplosionRun& run) {
  for (int list = 1; list <= 3; ++list) {
    const ConceptRecord::RecipeList& components = concept_record.RecipeListAt(list);
    for (int k = 0; k < ConceptRecord::kListLength; ++k) {
      const costing::RecipeComponent& component = components[k];
      if (component.EndsList()) break;
      // The waste of a list-1 component carries over to everything reached
      // through it.
      run.WastePercent =
          list == 1 ? static_cast<float>(FiniteOrZero(concept_record.WastePercents[k])) : 0.0f;
      const float quantity = static_cast<float>(FiniteOrZero(component.Quantity));
      unsigned char type = static_cast<unsigned char>(component.ItemCode[0]);
      if (type < '4') {
        PostFoundIngredient(library, files, component.ItemCode, quantity, warehouse, run);
      } else if (type == '4') {
        ExplodeSubRecipe(library, files, component.ItemCode, quantity, warehouse, run);
      } else if (type == '5') {
        ExplodeComposite(library, files, component.ItemCode, quantity, warehouse, run);
      }
    }
  }
}

void PostIngredientUse(common::Library& library, const ExplosionFiles& files, std::string_view code,
                       const IngredientRecord& ingredient, int warehouse, ExplosionRun& run) {
  // The quantity per unit is a 4-byte real, also with the waste applied.
  float per_unit = run.QuantityPerUnit;
  if (run.ApplyWasteInExplosion == '1') {
    per_unit = (100.0f + run.WastePercent) * run.QuantityPerUnit / 100.0f;
  }
  // Quantities that multiply past the range of a real add nothing either.
  double use = FiniteOrZero(static_cast<double>(per_unit) * run.ConceptDayQuantity);

  int64_t record_number =
      costing::ItemRecordNumber(code, costing::ItemFile::kIngredient, library.state.CodeStructure);
  // The day figure, then the month's: each read and written alone where
  // the file keeps the record, the rest of its bytes as they are.
  using Totals = costing::IngredientWarehouseUseRecord;
  platform::RandomFile& lci = **files.WarehouseUse;
  Totals::AddQuantity(lci, record_number, 1, warehouse, 0, use);

  const int month_position = Totals::MonthPosition(warehouse, run.SalesMonth);
  double value = platform::GetDouble(lci.View(record_number), month_position);
  if (IsDamaged(value)) {
    PrintDamagedIngredient(library, code, ingredient, warehouse, run.SalesMonth);
    value = 0;
    run.ConceptDamaged = true;
  }
  value += use;
  if (IsDamaged(value)) {
    PrintDamagedIngredient(library, code, ingredient, warehouse, run.SalesMonth);
    value = 0;
    run.ConceptDamaged = true;
  }
  std::string figure(8, '\0');
  platform::PutDouble(&figure, 1, value);
  const platform::RecordPart month[] = {{month_position, figure}};
  lci.PutParts(record_number, month);
}

}  // namespace inventory
