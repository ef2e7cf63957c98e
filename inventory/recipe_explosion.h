// The recipe explosion: the day's units of every concept sold per
// consumption centre (the LCC day block) turned into ingredient use per
// warehouse (the LCI file), walking each concept's three recipe lists and
// the sub-recipes and composite recipes they name.
#ifndef INVENTORY_RECIPE_EXPLOSION_H_
#define INVENTORY_RECIPE_EXPLOSION_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "costing/item_codes.h"
#include "costing/master_records.h"
#include "costing/day_records.h"
#include "costing/master_records.h"
#include "platform/record_file.h"

namespace common {
class Library;
}

namespace inventory {

// A month value of the LCI file outside -UseValueLimit..UseValueLimit is
// damaged and is reset to 0.
inline constexpr double kUseValueLimit = 999999999.99;

// The module values of the explosion run.
struct ExplosionRun {
  std::string LastSalesDate;  // YYMMDD, the day exploded
  int SalesMonth = 0;         // 1-12
  char ApplyWasteInExplosion = ' ';
  double ConceptDayQuantity = 0;  // units of the concept in hand, in the centre in hand
  float QuantityPerUnit = 0;      // of the ingredient in hand, per unit of the concept
  float WastePercent = 0;         // of the concept component in hand (list 1 only)
  bool ConceptDamaged = false;
  int DamagedCount = 0;
};

// The open files the explosion works on (the cost system's masters, the
// concept accumulator by centre, read only, and the LCI file).
struct ExplosionFiles {
  platform::RecordFile<costing::IngredientRecord>* Ingredients = nullptr;
  platform::RecordFile<costing::RecipeRecord>* SubRecipes = nullptr;
  platform::RecordFile<costing::RecipeRecord>* Composites = nullptr;
  platform::RecordFile<costing::ConceptRecord>* Concepts = nullptr;
  platform::RecordFile<costing::ConceptCentreSalesRecord>* ConceptSales = nullptr;      // LCC
  platform::RecordFile<costing::IngredientWarehouseUseRecord>* WarehouseUse = nullptr;  // LCI
};

// Sets the DayTotals of every ingredient's LCI record to zero (the month
// values stay), with the notice and the progress on the status line.
void ClearWarehouseDayUse(
    common::Library& library,
    platform::RecordFile<costing::IngredientWarehouseUseRecord>& warehouse_use);

enum class ExplosionEnd { kDone, kPrintCancelled };

// Explodes every concept that is not deleted for every centre with units,
// lists each concept with corrected values ("RECETA DAÑADA: ") and counts it
// in DamagedCount; a form feed follows the list. A print cancel (P, then C)
// stops at once and returns kPrintCancelled.
ExplosionEnd ExplodeConceptsSold(common::Library& library, const ExplosionFiles& files,
                                 ExplosionRun& run);

// Explodes one concept's three lists for warehouse w with
// run.ConceptDayQuantity units.
void ExplodeConcept(common::Library& library, const ExplosionFiles& files,
                    const costing::ConceptRecord& concept_record, int warehouse, ExplosionRun& run);

// Adds run.QuantityPerUnit (with the waste when the switch is "1") times
// run.ConceptDayQuantity to the ingredient's day use in the warehouse and
// to its month SalesMonth; a damaged month value or sum is reset to 0 with
// an "Insumo dañado: " line, and run.ConceptDamaged is set. code is the
// ingredient's code as the recipe names it; ingredient is its record as read
// (also an empty one).
void PostIngredientUse(common::Library& library, const ExplosionFiles& files, std::string_view code,
                       const costing::IngredientRecord& ingredient, int warehouse,
                       ExplosionRun& run);

}  // namespace inventory

#endif  // INVENTORY_RECIPE_EXPLOSION_H_
