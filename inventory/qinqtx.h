// QINQTX: turns the day's sales of concepts into ingredient use per
// warehouse and prints "SALIDAS POR ALMACEN".
#ifndef INVENTORY_QINQTX_H_
#define INVENTORY_QINQTX_H_

#include "common/library.h"

namespace inventory {

void RunQinqtx(common::Library& lib);

}  // namespace inventory

#endif  // INVENTORY_QINQTX_H_
