// SDCQTXX: the date check of a restored day sales file "ORDERn.QUE".
#ifndef TABLES_SDCQTXX_H_
#define TABLES_SDCQTXX_H_

#include "common/library.h"

namespace tables {

void RunSdcqtxx(common::Library& lib);

}  // namespace tables

#endif  // TABLES_SDCQTXX_H_
