// How many records of each master the code structure provides: the walks
// over the ingredient and concept files visit exactly these record numbers.
#ifndef INVENTORY_RECORD_COUNTS_H_
#define INVENTORY_RECORD_COUNTS_H_

#include <cstdint>

#include "costing/item_codes.h"

namespace inventory {

// Ingredient records: groups x items of types 1, 2 and 3.
inline int64_t IngredientRecordCount(const costing::CodeStructureValues& cs) {
  return int64_t{cs[0]} * cs[1] + int64_t{cs[2]} * cs[3] + int64_t{cs[4]} * cs[5];
}

// Concept records: groups x items of type 6.
inline int64_t ConceptRecordCount(const costing::CodeStructureValues& cs) {
  return int64_t{cs[8]} * cs[9];
}

}  // namespace inventory

#endif  // INVENTORY_RECORD_COUNTS_H_
