/*
 * Hands out document and stock card numbers and adds outflows to the monthly and stock records.
 * Each cycle locks a record, reads it, announces the old state, writes the changed record and
 * unlocks. The two With functions do the arithmetic on a copy and touch no file, so the record
 * given to the callback is still the old one. Appending a card nests a second lock inside that of
 * the control record.
 */
#include "inventory/shared_records.h"

#include <cmath>
#include <source_location>

#include "common/rounding.h"
#include "platform/runtime_error.h"

namespace inventory {

// A last number of 7 gives 8, and 7.6 gives 9, since the sum 8.6 is rounded.
int64_t NextCardNumber(float last_card_number) { return std::llround(last_card_number + 1.0f); }

int16_t TakeDocumentNumber(platform::RecordFile<InventoryControlRecord>& control,
                           const Announce<InventoryControlRecord>& announce) {
  return WithRecordLocked(*control, kControlRecord, [&] {
    InventoryControlRecord record = control.Get(kControlRecord);
    // Through the error handler, which ends the run for error 6.
    int16_t number = platform::Attempt(std::source_location::current(), [&] {
      return platform::ToInt16(record.LastDocumentNumber + 1.0);
    });
    // Must stay ahead of the assignments below, which change this same record in place.
    if (announce) announce(record);
    record.LastDocumentNumber = number;
    if (number > record.HighestDocumentNumber) record.HighestDocumentNumber = number;
    control.Put(kControlRecord, record);
    return number;
  });
}

int64_t AppendStockCard(platform::RecordFile<InventoryControlRecord>& control,
                        platform::RecordFile<StockCardRecord>& cards, const StockCardRecord& card,
                        const AnnounceCard& announce) {
  return WithRecordLocked(*control, kControlRecord, [&] {
    InventoryControlRecord record = control.Get(kControlRecord);
    float next = record.LastCardNumber + 1.0f;
    // A 4-byte real counts whole numbers exactly only up to 2^24: past that
    // the number no longer grows and two cards would share it (a number that
    // is no number does not grow either).
    platform::Attempt(std::source_location::current(), [&] {
      // 16777216 + 1.0f rounds back to 16777216 and is caught here. The negated comparison also
      // catches NaN, which "next <= last" would miss.
      if (!(next > record.LastCardNumber)) {
        throw platform::RunTimeError(platform::kOverflow, "Overflow");
      }
    });
    int64_t number = NextCardNumber(record.LastCardNumber);
    WithRecordLocked(*cards, number, [&] {
      if (announce) announce(record, number);
      // The card goes first: if this write raises, the stored LastCardNumber has not moved and the
      // next append takes the same number again.
      cards.Put(number, card);
      record.LastCardNumber = next;
      control.Put(kControlRecord, record);
    });
    return number;
  });
}

// The month must be 1 to 12, as it is used less 1 as the index. The record comes by value, so the
// caller's copy keeps its old total and date.
MonthlyOutflowRecord WithMonthlyOutflow(MonthlyOutflowRecord record, int month, double total,
                                        const std::string& sales_date) {
  double& month_total = record.MonthOutflowTotals[month - 1];
  month_total = common::FiniteOrZero(month_total) + total;
  if (IsLaterDate(sales_date, record.LatestOutflowDate)) record.LatestOutflowDate = sales_date;
  return record;
}

void AddMonthlyOutflow(platform::RecordFile<MonthlyOutflowRecord>& monthly, int month, double total,
                       const std::string& sales_date,
                       const Announce<MonthlyOutflowRecord>& announce) {
  WithRecordLocked(*monthly, kMonthlyRecord, [&] {
    MonthlyOutflowRecord record = monthly.Get(kMonthlyRecord);
    if (announce) announce(record);
    monthly.Put(kMonthlyRecord, WithMonthlyOutflow(record, month, total, sales_date));
  });
}

// Warehouse and month both count from 1: warehouse 4, month 3 is element [3][2].
IngredientStockRecord WithStockOutflow(IngredientStockRecord record, int warehouse, int month,
                                       double quantity, const std::string& sales_date) {
  double& outflow = record.OutflowQuantity[warehouse - 1][month - 1];
  outflow = common::FiniteOrZero(outflow) + quantity;
  if (IsLaterDate(sales_date, record.LastOutflowDate)) record.LastOutflowDate = sales_date;
  return record;
}

void AddStockOutflow(platform::RecordFile<IngredientStockRecord>& stock, int64_t record_number,
                     int warehouse, int month, double quantity, const std::string& sales_date,
                     const Announce<IngredientStockRecord>& announce) {
  WithRecordLocked(*stock, record_number, [&] {
    IngredientStockRecord record = stock.Get(record_number);
    if (announce) announce(record);
    stock.Put(record_number, WithStockOutflow(record, warehouse, month, quantity, sales_date));
  });
}

}  // namespace inventory
