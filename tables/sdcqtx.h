// SDCQTX: the date check of the day sales file "ORDER1.QUE".
#ifndef TABLES_SDCQTX_H_
#define TABLES_SDCQTX_H_

#include "common/library.h"

namespace tables {

void RunSdcqtx(common::Library& lib);

}  // namespace tables

#endif  // TABLES_SDCQTX_H_
