// The progress of the walks over the ingredients of one warehouse: "ALM w"
// and the percentage of ingredient i at row 23, column 61, in the colour in
// force.
#ifndef INVENTORY_WAREHOUSE_PROGRESS_H_
#define INVENTORY_WAREHOUSE_PROGRESS_H_

#include <cstdint>

#include "common/number_format.h"
#include "common/progress.h"

namespace inventory {

inline common::WalkProgress WarehouseProgress(int warehouse, int64_t count) {
  return {61,
          [warehouse, count](int64_t i) {
            return common::FormatPicture("ALM #  ###.##%",
                                         {double(warehouse), common::PercentOf(i, count)});
          },
          common::ProgressColour::kAsItIs};
}

}  // namespace inventory

#endif  // INVENTORY_WAREHOUSE_PROGRESS_H_
