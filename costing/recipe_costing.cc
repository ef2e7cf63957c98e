#include "costing/recipe_costing.h"

#include "common/rounding.h"
#include "costing/item_codes.h"
#include "costing/master_file_set.h"

namespace costing {

using common::FiniteOrZero;
using common::R4;

namespace {

const char kNotFoundDescription[] = "NO EXISTE";
const char kNoUnit[] = "    ";

bool IsStar(const std::string& cost_mark) { return !cost_mark.empty() && cost_mark[0] == '*'; }

double UnitCostOf(const IngredientRecord& ingredient, bool rounded) {
  double cost = FiniteOrZero(ingredient.RecipeUnitCost);
  return rounded ? R4(cost) : cost;
}

}  // namespace

RecipeFiles RecipeFilesOf(MasterFileSet& set) {
  return RecipeFiles{&set.ingredients, &set.sub_recipes, &set.composites};
}

void RecipeCosting::SetComponentNotFound(std::string_view code) {
  ComponentCode = DisplayItemCode(code);
  ComponentDescription = kNotFoundDescription;
  ComponentUnit = kNoUnit;
  ComponentQuantity = 0;
  ComponentUnitCost = 0;
}

void RecipeCosting::CostRecipeList(const ConceptRecord::RecipeList& list,
                                   const std::array<float, ConceptRecord::kListLength>* waste) {
  ListCost = 0;
  HasCost = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const RecipeComponent& component = list[i];
    if (component.EndsList()) break;
    const std::string& code = component.ItemCode;
    double waste_percent = waste != nullptr ? FiniteOrZero((*waste)[i]) : 0.0;
    auto type = static_cast<unsigned char>(code[0]);
    bool found = false;
    if (type < '4') {
      IngredientRecord ingredient;
      if (FindIngredient(state, *files.ingredients, code, &ingredient)) {
        found = true;
        ComponentCode = DisplayItemCode(code);
        ComponentDescription = ingredient.IngredientDescription;
        ComponentUnit = ingredient.RecipeUnit;
        ComponentUnitCost = UnitCostOf(ingredient, round_ingredient_unit_costs);
      }
    } else if (type == '4') {
      found = CostSubRecipe(code);
    } else if (type == '5') {
      found = CostCompositeRecipe(code);
    }
    if (found) {
      ComponentQuantity = static_cast<float>(FiniteOrZero(component.Quantity));
    } else {
      SetComponentNotFound(code);
    }
    double amount = ComponentQuantity * (100 + waste_percent) * ComponentUnitCost / 100;
    if (ComponentQuantity != 0) {
      HasCost = true;
      ListCost = AddAmount(ListCost, amount);
    }
  }
}

bool RecipeCosting::CostSubRecipe(std::string_view code) {
  RecipeRecord recipe;
  if (!FindSubRecipe(state, *files.sub_recipes, code, &recipe)) return false;
  TakeRecipeComponent(code, recipe, ExplodeSubRecipe(recipe));
  return true;
}

bool RecipeCosting::CostCompositeRecipe(std::string_view code) {
  RecipeRecord recipe;
  if (!FindCompositeRecipe(state, *files.composites, code, &recipe)) return false;
  TakeRecipeComponent(code, recipe, ExplodeCompositeRecipe(recipe));
  return true;
}

void RecipeCosting::TakeRecipeComponent(std::string_view code, const RecipeRecord& recipe,
                                        double portion_cost) {
  ComponentUnitCost = portion_cost;
  ComponentUnit = recipe.RecipeUnit;
  ComponentDescription = recipe.RecipeName;
  ComponentCode = DisplayItemCode(code);
  state.ResultFlag = 0;
}

double RecipeCosting::ExplodeSubRecipe(const RecipeRecord& recipe) {
  return ExplodeRecipe(recipe, false);
}

double RecipeCosting::ExplodeCompositeRecipe(const RecipeRecord& recipe) {
  return ExplodeRecipe(recipe, true);
}

double RecipeCosting::ExplodeRecipe(const RecipeRecord& recipe, bool costs_sub_recipes) {
  double total = 0;
  for (const RecipeComponent& component : recipe.RecipeComponents) {
    if (component.EndsList()) break;
    double quantity = 0, unit_cost = 0;
    if (costs_sub_recipes && component.ItemCode[0] == '4') {
      if (CostSubRecipe(component.ItemCode)) {
        quantity = FiniteOrZero(component.Quantity);
        unit_cost = ComponentUnitCost;
      }
    } else {
      IngredientRecord ingredient;
      if (FindIngredient(state, *files.ingredients, component.ItemCode, &ingredient)) {
        quantity = FiniteOrZero(component.Quantity);
        unit_cost = UnitCostOf(ingredient, round_ingredient_unit_costs);
      }
    }
    total = AddAmount(total, quantity * unit_cost);
  }
  return total;
}

void RecipeCosting::CostConceptRecipe(const ConceptRecord& concept_record) {
  bool costed = false;
  Part1 = Part2 = Part3 = 0;
  bool star = IsStar(concept_record.CostMark);
  const double own_percent = apply_percentages ? FiniteOrZero(concept_record.OwnPercent) : 0.0;
  const double cost_tax_percent = apply_percentages ? FiniteOrZero(state.CostTaxPercent) : 0.0;
  const double uh_percent = apply_percentages ? FiniteOrZero(state.UhPercent) : 0.0;
  const double ind_percent = apply_percentages ? FiniteOrZero(state.IndPercent) : 0.0;

  // List 1 with its waste and the cost tax.
  RecipeSlot = 1;
  CostRecipeList(concept_record.RecipeList1, &concept_record.WastePercents);
  if (HasCost) {
    costed = true;
    double tax = cost_tax_percent != 0 ? cost_tax_percent / 100.0 * ListCost : 0.0;
    Part1 = R4(ListCost) + R4(tax);
  }

  // List 2 with "UH" and the own percentage (or, with "*", the own
  // percentage of Part1).
  RecipeSlot = 2;
  CostRecipeList(concept_record.RecipeList2, nullptr);
  if (HasCost || star) {
    double own2 = 0, uh = 0, own1 = 0;
    if (HasCost) {
      costed = true;
      if (!(own_percent == 0 && uh_percent == 0)) {
        if (!star) own2 = own_percent / 100.0 * ListCost;
        uh = uh_percent / 100.0 * ListCost;
      }
    }
    if (star && own_percent != 0) {
      own1 = own_percent / 100.0 * Part1;
      Part2 = R4(ListCost) + R4(own2) + R4(uh) + R4(own1);
    } else {
      Part2 = R4(ListCost) + R4(own2) + R4(uh);
    }
  }

  // List 3 as it stands.
  RecipeSlot = 3;
  CostRecipeList(concept_record.RecipeList3, nullptr);
  if (HasCost) {
    costed = true;
    Part3 = ListCost;
  }

  if (!costed) return;
  double total = R4(Part1) + R4(Part2) + R4(Part3);
  double ind = ind_percent != 0 ? ind_percent / 100.0 * total : 0.0;
  RecipeCost = R4(total) + R4(ind);
}

double RecipeCosting::ConceptCost(const ConceptRecord& concept_record) {
  RecipeCost = 0;
  CostConceptRecipe(concept_record);
  return RecipeCost;
}

double RecipeCosting::AddAmount(double sum, double amount) const {
  return unrounded_sums_ ? sum + amount : R4(sum) + R4(amount);
}

void RecipeCosting::CostConceptRecipeInHundredths(const ConceptRecord& concept_record) {
  // RC of a value in currency units, and of a percentage of a value held
  // in hundredths (0 when the percentage is 0).
  auto rc = [](double x) { return common::RoundCentsScaled(x); };
  auto percent_of = [&rc](double percent, double hundredths) {
    return percent != 0 ? rc(percent / 100.0 * hundredths / 100.0) : 0.0;
  };
  unrounded_sums_ = true;
  bool costed = false;
  Part1 = Part2 = Part3 = 0;
  bool star = IsStar(concept_record.CostMark);
  const double own_percent = FiniteOrZero(concept_record.OwnPercent);
  const double cost_tax_percent = FiniteOrZero(state.CostTaxPercent);
  const double uh_percent = FiniteOrZero(state.UhPercent);
  const double ind_percent = FiniteOrZero(state.IndPercent);

  RecipeSlot = 1;
  CostRecipeList(concept_record.RecipeList1, &concept_record.WastePercents);
  if (HasCost) {
    costed = true;
    double list1 = rc(ListCost);
    Part1 = list1 + percent_of(cost_tax_percent, list1);
  }

  RecipeSlot = 2;
  CostRecipeList(concept_record.RecipeList2, nullptr);
  if (HasCost || star) {
    double list2 = 0, own2 = 0, uh = 0;
    if (HasCost) {
      costed = true;
      list2 = rc(ListCost);
      if (!(own_percent == 0 && uh_percent == 0)) {
        if (!star) own2 = percent_of(own_percent, list2);
        uh = percent_of(uh_percent, list2);
      }
    }
    Part2 = list2 + own2 + uh;
    if (star && own_percent != 0) Part2 += percent_of(own_percent, Part1);
  }

  RecipeSlot = 3;
  CostRecipeList(concept_record.RecipeList3, nullptr);
  if (HasCost) {
    costed = true;
    Part3 = rc(ListCost);
  }
  unrounded_sums_ = false;

  if (!costed) {
    RecipeCost = 0;
    return;
  }
  double total = Part1 + Part2 + Part3;
  RecipeCost = total + percent_of(ind_percent, total);
}

double RecipeCosting::ConceptCostInHundredths(const ConceptRecord& concept_record) {
  CostConceptRecipeInHundredths(concept_record);
  return RecipeCost;
}

}  // namespace costing
