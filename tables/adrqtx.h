// ADRQTX: empties the adjustment PLU table "AJUSTEAB.QUE".
#ifndef TABLES_ADRQTX_H_
#define TABLES_ADRQTX_H_

#include "common/library.h"

namespace tables {

void RunAdrqtx(common::Library& lib);

}  // namespace tables

#endif  // TABLES_ADRQTX_H_
