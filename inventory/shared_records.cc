#include "inventory/shared_records.h"

#include <cmath>
#include <source_location>
#include <type_traits>

#include "common/rounding.h"
#include "platform/runtime_error.h"

namespace inventory {

namespace {

constexpr int64_t kControlRecord = 1;
constexpr int64_t kMonthlyRecord = 1;

// Runs `change` with the record locked, and unlocks it also when `change`
// raises, so that an error that ends the run does not leave the other
// stations waiting on the record until the file is closed.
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

}  // namespace

int16_t TakeDocumentNumber(platform::RecordFile<InventoryControlRecord>& control) {
  return WithRecordLocked(*control, kControlRecord, [&] {
    InventoryControlRecord record = control.Get(kControlRecord);
    // Through the error handler, which ends the run for error 6.
    int16_t number = platform::Attempt(std::source_location::current(), [&] {
      return platform::ToInt16(record.LastDocumentNumber + 1.0);
    });
    record.LastDocumentNumber = number;
    if (number > record.HighestDocumentNumber) record.HighestDocumentNumber = number;
    control.Put(kControlRecord, record);
    return number;
  });
}

int64_t AppendStockCard(platform::RecordFile<InventoryControlRecord>& control,
                        platform::RecordFile<StockCardRecord>& cards, const StockCardRecord& card) {
  return WithRecordLocked(*control, kControlRecord, [&] {
    InventoryControlRecord record = control.Get(kControlRecord);
    float next = record.LastCardNumber + 1.0f;
    int64_t number = std::llround(next);
    // A 4-byte real counts whole numbers exactly only up to 2^24: past that
    // the number no longer grows and two cards would share it. A number with
    // a fraction is used rounded, as a record number is.
    platform::Attempt(std::source_location::current(), [&] {
      if (!(next > record.LastCardNumber)) {
        throw platform::RunTimeError(platform::kOverflow, "Overflow");
      }
    });
    WithRecordLocked(*cards, number, [&] {
      cards.Put(number, card);
      record.LastCardNumber = next;
      control.Put(kControlRecord, record);
    });
    return number;
  });
}

void AddMonthlyOutflow(platform::RecordFile<MonthlyOutflowRecord>& monthly, int month, double total,
                       const std::string& sales_date) {
  WithRecordLocked(*monthly, kMonthlyRecord, [&] {
    MonthlyOutflowRecord record = monthly.Get(kMonthlyRecord);
    double& month_total = record.MonthOutflowTotals[month - 1];
    month_total = common::FiniteOrZero(month_total) + total;
    if (IsLaterDate(sales_date, record.LatestOutflowDate)) record.LatestOutflowDate = sales_date;
    monthly.Put(kMonthlyRecord, record);
  });
}

void AddStockOutflow(platform::RecordFile<IngredientStockRecord>& stock, int64_t record_number,
                     int warehouse, int month, double quantity, const std::string& sales_date) {
  WithRecordLocked(*stock, record_number, [&] {
    IngredientStockRecord record = stock.Get(record_number);
    double& outflow = record.OutflowQuantity[warehouse - 1][month - 1];
    outflow = common::FiniteOrZero(outflow) + quantity;
    if (IsLaterDate(sales_date, record.LastOutflowDate)) record.LastOutflowDate = sales_date;
    stock.Put(record_number, record);
  });
}

}  // namespace inventory
