// The read-change-write cycles on the inventory system's shared records.
// Other stations post into the same files, so every cycle runs under the
// lock of the record it changes; a get inside a locked range reads the disk,
// so what is read is what the last station wrote. A lock held elsewhere
// raises 70 and the program's error handler retries.
//
// Lock order: the control record (record 1 of the control file) is always
// taken first and released last; a stock card's record is locked only
// while the control record is held.
//
// Each cycle can announce what it is about to change: the callback gets the
// record as read under the lock, just before the changed record is written
// (the posting log makes it durable there, posting_log.h).
#ifndef INVENTORY_SHARED_RECORDS_H_
#define INVENTORY_SHARED_RECORDS_H_

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "inventory/inventory_records.h"
#include "platform/record_file.h"

namespace inventory {

inline constexpr int64_t kControlRecord = 1;
inline constexpr int64_t kMonthlyRecord = 1;

// Runs `change` with record `record` of the file locked, and unlocks it
// also when `change` raises, so that an error that ends the run does not
// leave the other stations waiting on the record until the file is closed.
template <class Change>
auto WithRecordLocked(platform::RandomFile& file, int64_t record, Change&& change) {
  file.Lock(record);
  try {
    if constexpr (std::is_void_v<decltype(change())>) {
      change();
      file.Unlock(record);
    } else {
      auto result = change();
      file.Unlock(record);
      return result;
    }
  } catch (...) {
    // An error handler that ends the run has closed every file already,
    // and the close has dropped the lock.
    if (file.is_open()) {
      try {
        file.Unlock(record);
      } catch (...) {
      }
    }
    throw;
  }
}

template <class R>
using Announce = std::function<void(const R& before)>;
// The card number too: LastCardNumber + 1 as a record number.
using AnnounceCard = std::function<void(const InventoryControlRecord& before, int64_t number)>;

// The card number that follows a LastCardNumber (a 4-byte real counting up;
// one with a fraction is used rounded, as a record number is).
int64_t NextCardNumber(float last_card_number);

// The next outflow document number: LastDocumentNumber + 1, also stored as
// HighestDocumentNumber when above it, written back under the control
// record's lock. A number past 32767 does not fit the 2-byte field: error
// 6 is raised (after the lock is released) instead of wrapping around.
int16_t TakeDocumentNumber(platform::RecordFile<InventoryControlRecord>& control,
                           const Announce<InventoryControlRecord>& announce = nullptr);

// Appends a stock card: LastCardNumber + 1 is its record number; the card
// record is locked, the card written, the new LastCardNumber written, the
// card record unlocked, then the control record. Returns the card's record
// number.
int64_t AppendStockCard(platform::RecordFile<InventoryControlRecord>& control,
                        platform::RecordFile<StockCardRecord>& cards, const StockCardRecord& card,
                        const AnnounceCard& announce = nullptr);

// Adds a document total to month `month` (1-12) of the monthly record and
// moves its date forward to `sales_date` when that is later (as text).
void AddMonthlyOutflow(platform::RecordFile<MonthlyOutflowRecord>& monthly, int month, double total,
                       const std::string& sales_date,
                       const Announce<MonthlyOutflowRecord>& announce = nullptr);
// The monthly record with a document's total added (what AddMonthlyOutflow
// writes).
MonthlyOutflowRecord WithMonthlyOutflow(MonthlyOutflowRecord record, int month, double total,
                                        const std::string& sales_date);

// Adds `quantity` to the outflow of `warehouse`, month `month` of stock
// record `record`, and moves LastOutflowDate forward to `sales_date` when
// that is later (as text).
void AddStockOutflow(platform::RecordFile<IngredientStockRecord>& stock, int64_t record,
                     int warehouse, int month, double quantity, const std::string& sales_date,
                     const Announce<IngredientStockRecord>& announce = nullptr);
// The stock record with a line's quantity added (what AddStockOutflow
// writes).
IngredientStockRecord WithStockOutflow(IngredientStockRecord record, int warehouse, int month,
                                       double quantity, const std::string& sales_date);

// Dates as YYMMDD texts, compared as text: only a later date replaces.
inline bool IsLaterDate(const std::string& date, const std::string& than) { return date > than; }

}  // namespace inventory

#endif  // INVENTORY_SHARED_RECORDS_H_
