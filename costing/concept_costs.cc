/*
 * Remembers the cost and result flag of each concept record number from 1 up, in a vector that
 * grows as higher numbers are asked for.
 */
#include "costing/concept_costs.h"

#include "costing/recipe_costing.h"

namespace costing {

double ConceptCosts::Of(common::ModuleState& state, MasterFileSet& set, int64_t n,
                        const ConceptRecord* record) {
  if (n >= 1 && n <= static_cast<int64_t>(costed_.size()) && costed_[n - 1].known) {
    state.ResultFlag = costed_[n - 1].result_flag;
    return costed_[n - 1].cost;
  }
  RecipeCosting costing(state, RecipeFilesOf(set));
  double cost =
      record != nullptr ? costing.ConceptCost(*record) : costing.ConceptCost(set.concepts.Get(n));
  if (n >= 1) {
    // Record n is at index n - 1; entries skipped by the growth stay not known.
    if (costed_.size() < static_cast<size_t>(n)) costed_.resize(static_cast<size_t>(n));
    costed_[n - 1] = {true, state.ResultFlag, cost};
  }
  return cost;
}

}  // namespace costing
