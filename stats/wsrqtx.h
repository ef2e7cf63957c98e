// WSRQTX and WSRQTX2: the waiter statistics of a day of the point-of-sale
// system. The two builds differ only in where the sale line holds the
// waiter number.
#ifndef STATS_WSRQTX_H_
#define STATS_WSRQTX_H_

#include "common/library.h"

namespace stats {

struct WaiterStatisticsBuild {
  int waiter_number_position;  // 1-based byte of the 4-byte waiter number
};

inline constexpr WaiterStatisticsBuild kWsrqtxBuild = {91};
inline constexpr WaiterStatisticsBuild kWsrqtx2Build = {95};

void RunWsrqtx(common::Library& lib, const WaiterStatisticsBuild& build);

}  // namespace stats

#endif  // STATS_WSRQTX_H_
