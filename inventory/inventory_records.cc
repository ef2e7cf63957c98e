#include "inventory/inventory_records.h"

#include <utility>

#include "platform/coding.h"

namespace inventory {

using platform::DigitByte;
using platform::DigitValue;
using platform::GetDouble;
using platform::GetFloat;
using platform::GetInt16;
using platform::GetText;
using platform::PutByte;
using platform::PutDouble;
using platform::PutFloat;
using platform::PutInt16;
using platform::PutRawText;
using platform::PutText;
using platform::SizedRecord;

// --- InventoryConfigurationRecord ---

const std::string& InventoryConfigurationRecord::InventoryName(int n) const {
  const std::string* names[] = {&InventoryName1, &InventoryName2, &InventoryName3,
                                &InventoryName4, &InventoryName5, &InventoryName6,
                                &InventoryName7, &InventoryName8, &InventoryName9};
  return *names[n - 1];
}

std::string& InventoryConfigurationRecord::InventoryName(int n) {
  return const_cast<std::string&>(std::as_const(*this).InventoryName(n));
}

InventoryConfigurationRecord InventoryConfigurationRecord::Decode(std::string_view bytes) {
  std::string record = SizedRecord(bytes, kLength);
  InventoryConfigurationRecord r;
  for (int n = 1; n <= 9; ++n)
    r.InventoryName(n) = GetText(record, 1 + (n - 1) * kNameWidth, kNameWidth);
  return r;
}

std::string InventoryConfigurationRecord::Encode() const {
  std::string record(kLength, ' ');
  for (int n = 1; n <= 9; ++n)
    PutText(&record, 1 + (n - 1) * kNameWidth, kNameWidth, InventoryName(n));
  return record;
}

// --- TitleRecord ---

bool TitleRecord::IsBlank() const {
  return Title.find_first_not_of(std::string_view(" \0", 2)) == std::string::npos;
}

TitleRecord TitleRecord::Decode(std::string_view bytes) {
  return TitleRecord{GetText(SizedRecord(bytes, kLength), 1, kLength)};
}

std::string TitleRecord::Encode() const {
  std::string record(kLength, ' ');
  PutText(&record, 1, kLength, Title);
  return record;
}

// --- InventoryControlRecord ---

InventoryControlRecord InventoryControlRecord::Decode(std::string_view bytes) {
  InventoryControlRecord r;
  r.bytes = SizedRecord(bytes, kLength);
  r.LastDocumentNumber = GetInt16(r.bytes, 1);
  r.HighestDocumentNumber = GetInt16(r.bytes, 3);
  r.ControlValue = GetDouble(r.bytes, 420);
  r.LastCardNumber = GetFloat(r.bytes, 511);
  return r;
}

std::string InventoryControlRecord::Encode() const {
  std::string record = SizedRecord(bytes, kLength);
  PutInt16(&record, 1, LastDocumentNumber);
  PutInt16(&record, 3, HighestDocumentNumber);
  PutDouble(&record, 420, ControlValue);
  PutFloat(&record, 511, LastCardNumber);
  return record;
}

// --- OutflowDocumentRecord ---

OutflowDocumentRecord OutflowDocumentRecord::Decode(std::string_view bytes) {
  std::string record = SizedRecord(bytes, kLength);
  OutflowDocumentRecord r;
  r.DocumentId = GetText(record, 2, 6);
  r.LastSalesDate = GetText(record, 8, 6);
  r.DocumentTotal = GetDouble(record, 47);
  r.ControlValue = GetDouble(record, 135);
  r.WarehouseNumber = DigitValue(record[224]);
  return r;
}

std::string OutflowDocumentRecord::Encode() const {
  std::string record(kLength, ' ');
  PutByte(&record, 1, '\0');
  PutText(&record, 2, 6, DocumentId);
  PutText(&record, 8, 6, LastSalesDate);
  PutInt16(&record, 14, 1);
  PutInt16(&record, 22, 1);
  PutByte(&record, 46, '1');
  PutDouble(&record, 47, DocumentTotal);
  for (int k = 1; k <= 9; ++k) PutDouble(&record, 47 + 8 * k, 0);
  PutDouble(&record, 127, DocumentTotal);
  PutDouble(&record, 135, ControlValue);
  PutByte(&record, 221, 'F');
  PutByte(&record, 225, DigitByte(WarehouseNumber));
  PutByte(&record, 226, '*');
  PutInt16(&record, 227, 1);
  return record;
}

// --- OutflowDocumentLinesRecord ---

OutflowDocumentLinesRecord OutflowDocumentLinesRecord::Decode(std::string_view bytes) {
  std::string record = SizedRecord(bytes, kLength);
  OutflowDocumentLinesRecord r;
  for (int k = 1; k <= kLines; ++k) {
    OutflowDocumentLine& line = r.Lines[k - 1];
    line.IngredientCode = GetText(record, 7 * k - 6, 7);
    if (line.IsEmpty()) continue;  // its figures are blanks, not numbers
    line.Quantity = GetDouble(record, 169 + 8 * (k - 1));
    line.Cost = GetDouble(record, 361 + 8 * (k - 1));
  }
  return r;
}

std::string OutflowDocumentLinesRecord::Encode() const {
  std::string record(kLength, ' ');
  for (int k = 1; k <= kLines; ++k) {
    const OutflowDocumentLine& line = Lines[k - 1];
    if (line.IsEmpty()) continue;
    PutText(&record, 7 * k - 6, 7, line.IngredientCode);
    PutDouble(&record, 169 + 8 * (k - 1), line.Quantity);
    PutDouble(&record, 361 + 8 * (k - 1), line.Cost);
    PutDouble(&record, 553 + 8 * (k - 1), line.Cost);
  }
  PutDouble(&record, 745, 0);
  PutDouble(&record, 753, 0);
  return record;
}

// --- MonthlyOutflowRecord ---

MonthlyOutflowRecord MonthlyOutflowRecord::Decode(std::string_view bytes) {
  MonthlyOutflowRecord r;
  r.bytes = SizedRecord(bytes, kLength);
  for (int m = 1; m <= 12; ++m) r.MonthOutflowTotals[m - 1] = GetDouble(r.bytes, 222 + 8 * (m - 1));
  r.LatestOutflowDate = GetText(r.bytes, 318, 6);
  return r;
}

std::string MonthlyOutflowRecord::Encode() const {
  std::string record = SizedRecord(bytes, kLength);
  for (int m = 1; m <= 12; ++m) PutDouble(&record, 222 + 8 * (m - 1), MonthOutflowTotals[m - 1]);
  PutRawText(&record, 318, 6, LatestOutflowDate);
  return record;
}

// --- IngredientStockRecord ---

namespace {

void DecodeBlock(const std::string& record, int start,
                 IngredientStockRecord::QuantityBlock* block) {
  for (int w = 0; w < IngredientStockRecord::kWarehouses; ++w) {
    for (int m = 0; m < IngredientStockRecord::kMonthSlots; ++m) {
      (*block)[w][m] = GetDouble(record, start + w * 104 + m * 8);
    }
  }
}

void EncodeBlock(const IngredientStockRecord::QuantityBlock& block, int start,
                 std::string* record) {
  for (int w = 0; w < IngredientStockRecord::kWarehouses; ++w) {
    for (int m = 0; m < IngredientStockRecord::kMonthSlots; ++m) {
      PutDouble(record, start + w * 104 + m * 8, block[w][m]);
    }
  }
}

}  // namespace

IngredientStockRecord IngredientStockRecord::Decode(std::string_view bytes) {
  IngredientStockRecord r;
  r.bytes = SizedRecord(bytes, kLength);
  DecodeBlock(r.bytes, 1, &r.OpeningQuantity);
  DecodeBlock(r.bytes, 937, &r.InflowQuantity);
  DecodeBlock(r.bytes, 1873, &r.OutflowQuantity);
  r.SalePrice = GetDouble(r.bytes, 2809);
  r.StockUnitCost = GetDouble(r.bytes, 2825);
  r.MaximumStock = GetDouble(r.bytes, 2853);
  r.MinimumStock = GetDouble(r.bytes, 2861);
  r.LastOutflowDate = GetText(r.bytes, 2870, 6);
  r.StockSectionFlags = GetText(r.bytes, 2876, 20);
  r.UpcCode = GetText(r.bytes, 2896, 12);
  return r;
}

std::string IngredientStockRecord::Encode() const {
  std::string record = SizedRecord(bytes, kLength);
  EncodeBlock(OpeningQuantity, 1, &record);
  EncodeBlock(InflowQuantity, 937, &record);
  EncodeBlock(OutflowQuantity, 1873, &record);
  PutDouble(&record, 2809, SalePrice);
  PutDouble(&record, 2825, StockUnitCost);
  PutDouble(&record, 2853, MaximumStock);
  PutDouble(&record, 2861, MinimumStock);
  // The text fields keep their exact bytes (a never-written field is zeros).
  PutRawText(&record, 2870, 6, LastOutflowDate);
  PutRawText(&record, 2876, 20, StockSectionFlags);
  PutRawText(&record, 2896, 12, UpcCode);
  return record;
}

// --- StockCardRecord ---

StockCardRecord StockCardRecord::Decode(std::string_view bytes) {
  std::string record = SizedRecord(bytes, kLength);
  StockCardRecord r;
  r.IngredientCode = GetText(record, 2, 7);
  r.LastSalesDate = GetText(record, 9, 6);
  r.DocumentNumber = GetInt16(record, 15);
  r.Quantity = GetDouble(record, 19);
  r.Cost = GetDouble(record, 27);
  r.Amount = GetDouble(record, 35);
  r.WarehouseNumber = DigitValue(record[42]);
  return r;
}

std::string StockCardRecord::Encode() const {
  std::string record(kLength, ' ');
  PutByte(&record, 1, '\0');
  PutText(&record, 2, 7, IngredientCode);
  PutText(&record, 9, 6, LastSalesDate);
  PutInt16(&record, 15, DocumentNumber);
  PutByte(&record, 17, 'V');
  PutByte(&record, 18, 'F');
  PutDouble(&record, 19, Quantity);
  PutDouble(&record, 27, Cost);
  PutDouble(&record, 35, Amount);
  PutByte(&record, 43, DigitByte(WarehouseNumber));
  PutByte(&record, 44, '*');
  PutInt16(&record, 45, 1);
  return record;
}

}  // namespace inventory
