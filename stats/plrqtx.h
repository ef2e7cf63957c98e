// PLRQTX: the PLU statistics of a day of the point-of-sale system, started
// by the waiter statistics at their end or on its own.
#ifndef STATS_PLRQTX_H_
#define STATS_PLRQTX_H_

#include "common/library.h"

namespace stats {

void RunPlrqtx(common::Library& lib);

}  // namespace stats

#endif  // STATS_PLRQTX_H_
