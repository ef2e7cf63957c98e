// The slots of a waiter or PLU statistics file, read once and written back
// slot by slot, with an index that answers the searches over the slots in
// the order the file gives them: the first slot in use for a key, the
// first free slot, the first slot of a key whatever its status. A day of
// sale lines then costs a look-up per line, not a pass over every slot.
#ifndef STATS_SLOT_TABLE_H_
#define STATS_SLOT_TABLE_H_

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/record_file.h"
#include "stats/statistics_records.h"

namespace stats {

// Record is WaiterSalesRecord or PluSalesRecord; Key names its key field.
template <class Record, std::string Record::*Key>
class SlotTable {
 public:
  // Reads slots 1..slot_count of file, which must outlive the table.
  SlotTable(platform::RecordFile<Record>& file, int slot_count) : file_(file) {
    slots_.reserve(slot_count);
    for (int slot = 1; slot <= slot_count; ++slot) {
      slots_.push_back(file_.Get(slot));
      Index(slot);
    }
  }

  int size() const { return static_cast<int>(slots_.size()); }
  // Slot 1..size().
  const Record& operator[](int slot) const { return slots_[slot - 1]; }

  // Replaces slot's record and writes it to the file.
  void Put(int slot, const Record& record) {
    Record& stored = slots_[slot - 1];
    bool reindex = stored.*Key != record.*Key || stored.SlotStatus != record.SlotStatus;
    if (reindex) Unindex(slot);
    stored = record;
    if (reindex) Index(slot);
    file_.Put(slot, stored);
  }

  // The first slot in use whose key is key, or 0.
  int FindInUse(std::string_view key) const { return First(in_use_, key); }

  // The first slot whose key is key, free or in use, or 0.
  int Find(std::string_view key) const { return First(all_, key); }

  // The first free slot, or 0.
  int FirstFree() const { return free_.empty() ? 0 : *free_.begin(); }

 private:
  using KeyIndex = std::unordered_map<std::string, std::set<int>>;

  static int First(const KeyIndex& index, std::string_view key) {
    auto it = index.find(std::string(key));
    return it == index.end() || it->second.empty() ? 0 : *it->second.begin();
  }
  void Index(int slot) {
    const Record& record = slots_[slot - 1];
    all_[record.*Key].insert(slot);
    if (record.SlotStatus == kFreeSlot) {
      free_.insert(slot);
    } else {
      in_use_[record.*Key].insert(slot);
    }
  }
  void Unindex(int slot) {
    const Record& record = slots_[slot - 1];
    all_[record.*Key].erase(slot);
    in_use_[record.*Key].erase(slot);
    free_.erase(slot);
  }

  platform::RecordFile<Record>& file_;
  std::vector<Record> slots_;
  KeyIndex all_;
  KeyIndex in_use_;  // slots whose status is not free
  std::set<int> free_;
};

using WaiterSlots = SlotTable<WaiterSalesRecord, &WaiterSalesRecord::WaiterNumber>;
using PluSlots = SlotTable<PluSalesRecord, &PluSalesRecord::PluCode>;

}  // namespace stats

#endif  // STATS_SLOT_TABLE_H_
