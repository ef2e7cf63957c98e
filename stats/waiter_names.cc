/*
 * Makes one pass over the master file and, for each usable record, takes the matching slot's
 * record, replaces three fields and puts it back, so the slot's sales and day counts are kept.
 */
#include "stats/waiter_names.h"

#include <string>

namespace stats {

void CopyWaiterNames(platform::RecordFile<PosWaiterRecord>& pos_master, WaiterSlots& waiters,
                     const WaiterNameCopyHooks& hooks) {
  const std::string blank_name(24, ' ');
  for (int n = 1;; ++n) {
    PosWaiterRecord record = pos_master.Get(n);
    if (pos_master->eof()) break;
    if (!record.IsWaiter() || record.PosWaiterName == blank_name) continue;
    int slot = waiters.Find(record.WaiterNumber);
    // Without a match the hook gets the table size, as for a search that ran to the end.
    if (hooks.on_search) hooks.on_search(n, slot != 0 ? slot : waiters.size());
    if (slot == 0) continue;
    WaiterSalesRecord waiter = waiters[slot];
    waiter.WaiterName = record.PosWaiterName;
    waiter.WaiterCode = record.PosWaiterCode;
    waiter.WaiterCValue = record.PosWaiterValue;
    waiters.Put(slot, waiter);
    if (hooks.on_written) hooks.on_written(record);
  }
  pos_master.Close();
}

}  // namespace stats
