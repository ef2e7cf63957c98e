// Every record type decoded from any bytes, encoded and decoded again; a
// record that keeps the bytes it was read from must give them back.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "costing/day_records.h"
#include "costing/master_records.h"
#include "costing/sales_records.h"
#include "fuel/company_name_record.h"
#include "fuel/retail_export_records.h"
#include "inventory/inventory_records.h"
#include "platform/coding.h"
#include "tables/table_records.h"
#include "variants/csv_closing_records.h"

namespace {

// Failures leave as std::logic_error, which nothing here catches, so the process ends and the
// fuzzer keeps the input. `bytes` may be empty, shorter or longer than the record, and Decode has
// to cope with each.
template <class R>
void RoundTrip(std::string_view bytes) {
  R record = R::Decode(bytes);
  // For a type without Encode this branch is discarded at compile time, so such a type needs no
  // kLength either; its test is just that Decode returns.
  if constexpr (requires { record.Encode(); }) {  // not a record only read
    std::string encoded = record.Encode();
    if (encoded.size() != static_cast<size_t>(R::kLength)) throw std::logic_error("length");
    R again = R::Decode(encoded);
    // Compares the two encodings, not the input, since a first decode may normalise bytes.
    // Comparing bytes also avoids field equality, which a NaN would fail.
    if (again.Encode() != encoded) throw std::logic_error("not stable");
    // Input length varies, so it is brought to the record's length before the comparison.
    if constexpr (requires { record.raw; }) {
      if (encoded != platform::SizedRecord(bytes, R::kLength)) throw std::logic_error("bytes lost");
    }
  }
}

using RoundTripFunction = void (*)(std::string_view);

// The first input byte modulo the table size picks the entry: with these 34, byte 36 gives index
// 2, TerminalRoutingRecord. Adding, removing or reordering entries changes which decoder a saved
// input reaches.
constexpr RoundTripFunction kTypes[] = {
    RoundTrip<costing::SaleRecord>,
    RoundTrip<costing::ClosingStatusRecord>,
    RoundTrip<costing::TerminalRoutingRecord>,
    RoundTrip<costing::IgnoredTerminalsRecord>,
    RoundTrip<costing::CentreDayMonthTotals>,
    RoundTrip<costing::ConceptCentreSalesRecord>,
    RoundTrip<costing::AdjustmentPluRecord>,
    RoundTrip<costing::DailyAnalysisRecord>,
    RoundTrip<costing::RecipeSelectorRecord>,
    RoundTrip<costing::AlternateRecipeRecord>,
    RoundTrip<costing::ConfigurationRecord>,
    RoundTrip<costing::ParameterRecord>,
    RoundTrip<costing::IngredientRecord>,
    RoundTrip<costing::RecipeRecord>,
    RoundTrip<costing::ConceptRecord>,
    RoundTrip<inventory::InventoryConfigurationRecord>,
    RoundTrip<inventory::TitleRecord>,
    RoundTrip<inventory::InventoryControlRecord>,
    RoundTrip<inventory::OutflowDocumentRecord>,
    RoundTrip<inventory::OutflowDocumentLinesRecord>,
    RoundTrip<inventory::MonthlyOutflowRecord>,
    RoundTrip<inventory::IngredientStockRecord>,
    RoundTrip<inventory::StockCardRecord>,
    RoundTrip<tables::SiteTitleRecord>,
    RoundTrip<tables::SuperCategoryClassRecord>,
    RoundTrip<tables::TerminalSubstitutionRecord>,
    RoundTrip<variants::ClosedDaysRecord>,
    RoundTrip<variants::LastRunResultRecord>,
    RoundTrip<variants::AnalysisDayRecord>,
    RoundTrip<variants::PrintSwitchRecord>,
    RoundTrip<fuel::RetailExportHeader>,
    RoundTrip<fuel::RetailExportRecord>,
    RoundTrip<fuel::RetailSortRecord>,
    RoundTrip<fuel::CompanyNameRecord>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a selector byte there is nothing to pick, and `size - 1` would wrap round.
  if (size == 0) return 0;
  // A one-byte input leaves an empty view, so decoders also meet zero-length data.
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  kTypes[data[0] % std::size(kTypes)](bytes);
  // The index record comes in two lengths.
  for (int length : {14, 21}) {
    // Decode takes the length as an argument here, so this type does not fit RoundTrip; it is
    // decoded for every non-empty input whose round trip passed.
    costing::PluConceptIndexRecord index = costing::PluConceptIndexRecord::Decode(bytes, length);
    (void)index;
  }
  return 0;
}
