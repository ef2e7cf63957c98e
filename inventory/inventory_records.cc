/*
 * Turns the inventory records into bytes and back through the shared DecodeRecord and
 * EncodeRecord, which work from each type's Layout. Field positions are therefore changed in the
 * Layout alone, for both directions. Only the lookup of a file name by number and the two tests
 * for blank contents have logic of their own.
 */
#include "inventory/inventory_records.h"

#include <utility>

#include "platform/coding.h"
#include "platform/record_layout.h"

namespace inventory {

using platform::DecodeRecord;
using platform::EncodeRecord;

// n must be 1-9, as it is not checked; the order of the array ties each number to its name.
const std::string& InventoryConfigurationRecord::InventoryName(int n) const {
  const std::string* names[] = {&InventoryName1, &InventoryName2, &InventoryName3,
                                &InventoryName4, &InventoryName5, &InventoryName6,
                                &InventoryName7, &InventoryName8, &InventoryName9};
  return *names[n - 1];
}

std::string& InventoryConfigurationRecord::InventoryName(int n) {
  // as_const selects the const overload; without it this function would call itself. Casting the
  // const away is allowed because the object here is not const.
  return const_cast<std::string&>(std::as_const(*this).InventoryName(n));
}

InventoryConfigurationRecord InventoryConfigurationRecord::Decode(std::string_view bytes) {
  return DecodeRecord<InventoryConfigurationRecord>(bytes);
}
std::string InventoryConfigurationRecord::Encode() const { return EncodeRecord(*this); }

bool TitleRecord::IsBlank() const {
  // The length 2 is given because a plain literal would end at its zero byte. An empty title is
  // blank too.
  return Title.find_first_not_of(std::string_view(" \0", 2)) == std::string::npos;
}

TitleRecord TitleRecord::Decode(std::string_view bytes) { return DecodeRecord<TitleRecord>(bytes); }
std::string TitleRecord::Encode() const { return EncodeRecord(*this); }

InventoryControlRecord InventoryControlRecord::Decode(std::string_view bytes) {
  return DecodeRecord<InventoryControlRecord>(bytes);
}
std::string InventoryControlRecord::Encode() const { return EncodeRecord(*this); }

OutflowDocumentRecord OutflowDocumentRecord::Decode(std::string_view bytes) {
  return DecodeRecord<OutflowDocumentRecord>(bytes);
}
std::string OutflowDocumentRecord::Encode() const { return EncodeRecord(*this); }

OutflowDocumentLinesRecord OutflowDocumentLinesRecord::Decode(std::string_view bytes) {
  return DecodeRecord<OutflowDocumentLinesRecord>(bytes);
}
std::string OutflowDocumentLinesRecord::Encode() const { return EncodeRecord(*this); }

MonthlyOutflowRecord MonthlyOutflowRecord::Decode(std::string_view bytes) {
  return DecodeRecord<MonthlyOutflowRecord>(bytes);
}
std::string MonthlyOutflowRecord::Encode() const { return EncodeRecord(*this); }

IngredientStockRecord IngredientStockRecord::Decode(std::string_view bytes) {
  return DecodeRecord<IngredientStockRecord>(bytes);
}
std::string IngredientStockRecord::Encode() const { return EncodeRecord(*this); }

bool IngredientStockRecord::HasUpcCode() const {
  // "750100000017" passes both tests; twelve "0" digits are not blank but have value 0, so they
  // fail the second.
  return !platform::TrimRight(UpcCode).empty() && platform::Val(UpcCode) != 0;
}

StockCardRecord StockCardRecord::Decode(std::string_view bytes) {
  return DecodeRecord<StockCardRecord>(bytes);
}
std::string StockCardRecord::Encode() const { return EncodeRecord(*this); }

}  // namespace inventory
