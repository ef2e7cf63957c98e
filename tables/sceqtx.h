// SCEQTX: the editor of the super-category classes, "TABLASUP.QUE".
#ifndef TABLES_SCEQTX_H_
#define TABLES_SCEQTX_H_

#include "common/library.h"

namespace tables {

void RunSceqtx(common::Library& lib);

}  // namespace tables

#endif  // TABLES_SCEQTX_H_
