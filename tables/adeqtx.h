// ADEQTX: the editor of the adjustment PLU table "AJUSTEAB.QUE".
#ifndef TABLES_ADEQTX_H_
#define TABLES_ADEQTX_H_

#include "common/library.h"

namespace tables {

void RunAdeqtx(common::Library& lib);

}  // namespace tables

#endif  // TABLES_ADEQTX_H_
