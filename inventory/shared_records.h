// The read-change-write cycles on the inventory system's shared records.
// Other stations post into the same files, so every cycle runs under the
// lock of the record it changes; a get inside a locked range reads the disk,
// so what is read is what the last station wrote. A lock held elsewhere
// raises 70 and the program's error handler retries.
//
// Lock order: the control record (record 1 of the control file) is always
// taken first and released last; a stock card's record is locked only
// while the control record is held.
#ifndef INVENTORY_SHARED_RECORDS_H_
#define INVENTORY_SHARED_RECORDS_H_

#include <cstdint>
#include <string>

#include "inventory/inventory_records.h"
#include "platform/record_file.h"

namespace inventory {

// The next outflow document number: LastDocumentNumber + 1, also stored as
// HighestDocumentNumber when above it, written back under the control
// record's lock. A number past 32767 does not fit the 2-byte field: error
// 6 is raised (after the lock is released) instead of wrapping around.
int16_t TakeDocumentNumber(platform::RecordFile<InventoryControlRecord>& control);

// Appends a stock card: LastCardNumber + 1 is its record number; the card
// record is locked, the card written, the new LastCardNumber written, the
// card record unlocked, then the control record. Returns the card's record
// number.
int64_t AppendStockCard(platform::RecordFile<InventoryControlRecord>& control,
                        platform::RecordFile<StockCardRecord>& cards, const StockCardRecord& card);

// Adds a document total to month `month` (1-12) of the monthly record and
// moves its date forward to `sales_date` when that is later (as text).
void AddMonthlyOutflow(platform::RecordFile<MonthlyOutflowRecord>& monthly, int month, double total,
                       const std::string& sales_date);

// Adds `quantity` to the outflow of `warehouse`, month `month` of stock
// record `record`, and moves LastOutflowDate forward to `sales_date` when
// that is later (as text).
void AddStockOutflow(platform::RecordFile<IngredientStockRecord>& stock, int64_t record,
                     int warehouse, int month, double quantity, const std::string& sales_date);

// Dates as YYMMDD texts, compared as text: only a later date replaces.
inline bool IsLaterDate(const std::string& date, const std::string& than) { return date > than; }

}  // namespace inventory

#endif  // INVENTORY_SHARED_RECORDS_H_
