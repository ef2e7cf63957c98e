// IGTQTX: the editor of the terminals to ignore, "TERMPOS.QUE".
#ifndef TABLES_IGTQTX_H_
#define TABLES_IGTQTX_H_

#include "common/library.h"

namespace tables {

void RunIgtqtx(common::Library& lib);

}  // namespace tables

#endif  // TABLES_IGTQTX_H_
