// RTLQTX: applies the substitution of "POSPRM.QUE" to the day sales file.
#ifndef TABLES_RTLQTX_H_
#define TABLES_RTLQTX_H_

#include "common/library.h"

namespace tables {

void RunRtlqtx(common::Library& lib);

}  // namespace tables

#endif  // TABLES_RTLQTX_H_
