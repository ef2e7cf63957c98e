// HPEQTX: the editor of the hour, terminal and location substitution, "POSPRM.QUE".
#ifndef TABLES_HPEQTX_H_
#define TABLES_HPEQTX_H_

#include "common/library.h"

namespace tables {

void RunHpeqtx(common::Library& lib);

}  // namespace tables

#endif  // TABLES_HPEQTX_H_
