// RLVQTX: the retail export file "RETAIL.QTX" listed on the screen, line
// by line from the top, 22 articles a screen with a key between screens.
#ifndef FUEL_RLVQTX_H_
#define FUEL_RLVQTX_H_

#include "common/library.h"

namespace fuel {

void RunRlvqtx(common::Library& lib);

}  // namespace fuel

#endif  // FUEL_RLVQTX_H_
