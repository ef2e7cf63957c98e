// The copy of the waiters' names, codes and values from the point-of-sale
// master file "POS-B" into the waiter slots that their numbers already
// hold. The copy never opens a slot.
#ifndef STATS_WAITER_NAMES_H_
#define STATS_WAITER_NAMES_H_

#include <functional>

#include "platform/record_file.h"
#include "stats/slot_table.h"
#include "stats/statistics_records.h"

namespace stats {

struct WaiterNameCopyHooks {
  // After the search of each waiter record: its record number and the
  // slot it reached (the slot written, or the last slot when none matched).
  std::function<void(int record_number, int slot)> on_search;
  // After each slot written, with the record copied.
  std::function<void(const PosWaiterRecord& record)> on_written;
};

// Walks "POS-B" from record 1 while it has records: each waiter record
// (type 19) with a name that is not blank writes its name, code and value
// into the first slot whose number is the record's, whatever the slot's
// status. A later record of the same number overwrites an earlier one.
void CopyWaiterNames(platform::RecordFile<PosWaiterRecord>& pos_master, WaiterSlots& waiters,
                     const WaiterNameCopyHooks& hooks = {});

}  // namespace stats

#endif  // STATS_WAITER_NAMES_H_
