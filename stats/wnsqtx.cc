/*
 * Opens the waiter statistics and the master file by their bare names, with no drive prefix, and
 * leaves the work to CopyWaiterNames, whose hook shows each slot written.
 */
#include "stats/wnsqtx.h"

#include "stats/slot_table.h"
#include "stats/statistics_run.h"
#include "stats/waiter_names.h"

namespace stats {

void RunWnsqtx(common::Library& lib) {
  platform::TextScreen& screen = lib.screen();
  screen.Clear();
  WaiterFile waiter_file = OpenRecords<WaiterSalesRecord>(lib, kWaiterFileName);
  WaiterSlots waiters(waiter_file, kWaiterSlots);
  auto pos_master = OpenRecords<PosWaiterRecord>(lib, kPosMasterFileName);
  // Each slot written shows its waiter on row 22, over the one before.
  WaiterNameCopyHooks hooks;
  hooks.on_written = [&](const PosWaiterRecord& record) {
    screen.Locate(22, 2);
    // The value is shown as its raw bytes, so 0x3837 appears as the characters 78.
    screen.Write(record.WaiterNumber + " " + record.PosWaiterName + " " + record.PosWaiterCode +
                 " " + record.ValueBytes());
    screen.NewLine();
  };
  CopyWaiterNames(pos_master, waiters, hooks);
  lib.env().files().CloseAll();
}

}  // namespace stats
