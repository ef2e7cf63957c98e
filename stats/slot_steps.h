// The steps that the waiter and the PLU statistics take over their slots
// alike, on the fields each names: the day reset, the slot of a sale, and
// the count of days with sales.
#ifndef STATS_SLOT_STEPS_H_
#define STATS_SLOT_STEPS_H_

#include <string_view>

#include "common/library.h"
#include "common/number_format.h"
#include "platform/runtime_error.h"
#include "stats/statistics_records.h"
#include "stats/statistics_run.h"

namespace stats {

// Every slot read, its day fields set to 0 by clear_day, and written back.
template <class Slots, class ClearDay>
void ResetDaySales(Slots& slots, ClearDay clear_day) {
  for (int slot = 1; slot <= slots.size(); ++slot) {
    auto record = slots[slot];
    clear_day(record);
    slots.Put(slot, record);
  }
}

// The slot that a sale of key goes to, with its record in *record: the
// first slot in use for the key, else the first free slot, opened as
// new_slot(key). 0 when the key has no slot and none is free.
template <class Slots, class Record, class NewSlot>
int SlotForSale(const Slots& slots, std::string_view key, Record* record, NewSlot new_slot) {
  int slot = slots.FindInUse(key);
  if (slot != 0) {
    *record = slots[slot];
    return slot;
  }
  slot = slots.FirstFree();
  if (slot != 0) *record = new_slot(key);
  return slot;
}

// Adds 1 to the month's days of every slot whose day sales are not 0,
// with "Graba dias" and the share of the slots on row 23.
template <class Slots, class Record>
void CountDaysWithSales(common::Library& lib, Slots& slots, double Record::*day_sales,
                        MonthCounts Record::*month_days, int sales_month) {
  for (int slot = 1; slot <= slots.size(); ++slot) {
    ShowProgress(lib, common::FormatPicture("Graba dias ###.##%", {slot * 100.0 / slots.size()}));
    const Record& stored = slots[slot];
    if (stored.*day_sales == 0) continue;
    Record record = stored;
    int16_t& days = (record.*month_days)[sales_month - 1];
    days = platform::ToInt16(days + 1.0);
    slots.Put(slot, record);
  }
}

}  // namespace stats

#endif  // STATS_SLOT_STEPS_H_
