// KDXQTX: posts the day's ingredient use into the inventory system's files
// (outflow documents, monthly totals, stock, stock cards) and prints the
// stock report of the warehouses that ask for it.
#ifndef INVENTORY_KDXQTX_H_
#define INVENTORY_KDXQTX_H_

#include "common/library.h"

namespace inventory {

void RunKdxqtx(common::Library& lib);

}  // namespace inventory

#endif  // INVENTORY_KDXQTX_H_
