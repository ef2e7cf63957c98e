// WNSQTX: copies the waiters' names from the point-of-sale master file into
// the waiter statistics, at any time. It draws no frame and ends without a
// message.
#ifndef STATS_WNSQTX_H_
#define STATS_WNSQTX_H_

#include "common/library.h"

namespace stats {

void RunWnsqtx(common::Library& lib);

}  // namespace stats

#endif  // STATS_WNSQTX_H_
