// FHRQTX: prints "VENTA DE GASOLINA", the day's fuel sales of "ORDER1.QUE"
// by dispenser position and hour; it writes no file.
#ifndef FUEL_FHRQTX_H_
#define FUEL_FHRQTX_H_

#include "common/library.h"

namespace fuel {

void RunFhrqtx(common::Library& lib);

}  // namespace fuel

#endif  // FUEL_FHRQTX_H_
