// Cost of one unit of a concept from its recipe: three lists of up to ten
// components (ingredients, sub-recipes, composite recipes) with the
// surcharges of the parameter record (cost tax on list 1, "UH" on list 2,
// "IND" on the whole) and the concept's own percentage (on list 2, or with
// "*" in CostMark on list 1 with its tax). Every partial amount is rounded
// to 4 decimals (R4) as it is added.
//
// Every component is read from its master file at every costing: the file
// layer keeps the records in memory, so no cache is kept here.
#ifndef COSTING_RECIPE_COSTING_H_
#define COSTING_RECIPE_COSTING_H_

#include <array>
#include <string>
#include <string_view>

#include "common/module_state.h"
#include "costing/master_records.h"
#include "platform/record_file.h"

namespace costing {

struct MasterFileSet;

// The master files that costing reads.
struct RecipeFiles {
  platform::RecordFile<IngredientRecord>* ingredients = nullptr;
  platform::RecordFile<RecipeRecord>* sub_recipes = nullptr;
  platform::RecordFile<RecipeRecord>* composites = nullptr;
};
RecipeFiles RecipeFilesOf(MasterFileSet& set);

// The costing routines with their working values. The inputs from the
// start-up state are CodeStructure, CostTaxPercent, UhPercent and
// IndPercent; ResultFlag is left by the last read, as the reads leave it.
struct RecipeCosting {
  RecipeCosting(common::ModuleState& state, RecipeFiles files) : state(state), files(files) {}

  common::ModuleState& state;
  RecipeFiles files;

  // The costing of the comma-separated closing: every RecipeUnitCost taken
  // from an ingredient record is rounded to 4 decimals before it is
  // multiplied, and no percentage applies (cost tax, UH, IND and the
  // concept's own percentage count as 0).
  bool round_ingredient_unit_costs = false;
  bool apply_percentages = true;

  // Working values.
  double ListCost = 0;
  bool HasCost = false;
  int RecipeSlot = 0;  // the list being costed, 1-3
  double Part1 = 0;
  double Part2 = 0;
  double Part3 = 0;
  double RecipeCost = 0;  // the result; callers set it to 0 first

  // The component handled last, for callers that list components.
  std::string ComponentCode;  // T-GG-NNNN
  std::string ComponentDescription;
  std::string ComponentUnit;
  float ComponentQuantity = 0;
  double ComponentUnitCost = 0;

  // Costs the concept into RecipeCost. When no component of any list has a
  // quantity other than 0, RecipeCost keeps the value the caller set.
  void CostConceptRecipe(const ConceptRecord& concept_record);
  // RecipeCost = 0, then CostConceptRecipe; returns RecipeCost.
  double ConceptCost(const ConceptRecord& concept_record);

  // The costing in hundredths of the currency unit (the fuel-station
  // interface's): the lists and recipes summed without rounding, the
  // concept level rounded to whole hundredths by RC (the cents rounding
  // left scaled), a percentage p of a value v in hundredths taken as
  // RC(p / 100 x v / 100). RecipeCost is in hundredths; 0 when no list had
  // a cost.
  void CostConceptRecipeInHundredths(const ConceptRecord& concept_record);
  double ConceptCostInHundredths(const ConceptRecord& concept_record);

  // One list into ListCost and HasCost; waste (list 1 only) may be null.
  void CostRecipeList(const ConceptRecord::RecipeList& list,
                      const std::array<float, ConceptRecord::kListLength>* waste);

  // A component of type 4 or 5: true when found (ResultFlag 0), with
  // ComponentUnitCost the cost of one portion and ComponentUnit,
  // ComponentDescription and ComponentCode those of the recipe.
  bool CostSubRecipe(std::string_view code);
  bool CostCompositeRecipe(std::string_view code);

  // The cost of one portion of a recipe record: every component of a
  // sub-recipe is read as an ingredient code, whatever its type; a
  // composite's type-4 components are costed as sub-recipes.
  double ExplodeSubRecipe(const RecipeRecord& recipe);
  double ExplodeCompositeRecipe(const RecipeRecord& recipe);

 private:
  // A component amount added to a sum: rounded to 4 decimals, or as it is
  // while costing in hundredths.
  double AddAmount(double sum, double amount) const;
  bool unrounded_sums_ = false;

  // Sets the component values for a component that costs nothing.
  void SetComponentNotFound(std::string_view code);
  // Sets the component values for a recipe found under code whose portion
  // costs portion_cost.
  void TakeRecipeComponent(std::string_view code, const RecipeRecord& recipe, double portion_cost);
  // The portion cost of a recipe; with costs_sub_recipes its type-4
  // components are costed as sub-recipes, otherwise every component is
  // read as an ingredient.
  double ExplodeRecipe(const RecipeRecord& recipe, bool costs_sub_recipes);
};

}  // namespace costing

#endif  // COSTING_RECIPE_COSTING_H_
