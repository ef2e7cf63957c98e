// The recipe cost of each concept record, costed once in a run and asked
// again from memory: while a day is closed nothing writes the recipes, the
// ingredients or a concept's lists (only its price, units and stored cost),
// so every line of a concept's adjustments and its line of the report get
// the figure of its first costing.
#ifndef COSTING_CONCEPT_COSTS_H_
#define COSTING_CONCEPT_COSTS_H_

#include <cstdint>
#include <vector>

#include "common/module_state.h"
#include "costing/master_file_set.h"
#include "costing/master_records.h"

namespace costing {

class ConceptCosts {
 public:
  // RecipeCosting::ConceptCost of concept record n, read from the set when
  // it was not costed yet (record, when given, is that record as read);
  // state.ResultFlag is left as that costing left it.
  double Of(common::ModuleState& state, MasterFileSet& set, int64_t n,
            const ConceptRecord* record = nullptr);

 private:
  struct Costed {
    bool known = false;
    int result_flag = 0;
    double cost = 0;
  };
  std::vector<Costed> costed_;  // by record number
};

}  // namespace costing

#endif  // COSTING_CONCEPT_COSTS_H_
