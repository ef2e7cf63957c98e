/*
 * Builds the sorted index that leads from a bar code to an ingredient code, and looks codes up in
 * it. RebuildUpcIndex describes the build to the shared sorted-index code and hands it a callback
 * that makes one index record from an ingredient and its stock record. The finished index is then
 * loaded into a table, and SearchUpcIndex uses that table, or the file when no table is loaded.
 */
#include "inventory/upc_index.h"

#include <utility>

#include "costing/item_codes.h"
#include "costing/master_records.h"
#include "inventory/inventory_records.h"

namespace inventory {

namespace {

const char kBuildNotice[] = "Creando indice UPC/INSUMO, favor de esperar...";
const char kSortNotice[] = "Ordenando indice UPC/INSUMO, favor de esperar...";
const char kSortFailedMessage[] =
    "*** ERROR AL ORDENAR ARCHIVO INDICE UPC/INSUMO...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE";

}  // namespace

UpcIngredientIndexRecord UpcIngredientIndexRecord::Decode(std::string_view bytes) {
  return platform::DecodeRecord<UpcIngredientIndexRecord>(bytes);
}
std::string UpcIngredientIndexRecord::Encode() const { return platform::EncodeRecord(*this); }

UpcIndex RebuildUpcIndex(common::Library& lib, costing::MasterFileSet& set) {
  dayinterface::SortedIndexBuild build;
  build.name = set.DerivedName(costing::DerivedFile::kUpc);
  build.record_length = UpcIngredientIndexRecord::kLength;
  build.key_length = UpcIngredientIndexRecord::kKeyLength;
  build.build_notice = kBuildNotice;
  build.sort_notice = kSortNotice;
  build.sort_failed_message = kSortFailedMessage;
  // The percentage is left white on red, and the count takes that colour.
  build.percent_colour = common::ProgressColour::kWhiteOnRed;
  build.count_in_colour_in_force = true;
  // The code structure fixes how many records are walked, not the length of the file.
  build.count = costing::IngredientRecordCount(lib.state.CodeStructure);
  // The stock file is open for the walk only (and not at all without one).
  platform::RecordFile<IngredientStockRecord> stock;
  if (build.count > 0) {
    stock = costing::OpenRecords<IngredientStockRecord>(lib.env().files(),
                                                        set.DerivedName(costing::DerivedFile::kExi));
  }
  // Called with a record number during the build; an empty result means no index record for that
  // ingredient. It holds stock and set by reference, so the stock file must stay open until
  // BuildSortedIndex has returned.
  build.record_of = [&](int64_t i) -> std::optional<std::string> {
    costing::IngredientRecord ingredient = set.ingredients.Get(i);
    if (ingredient.IsDeleted()) return std::nullopt;
    IngredientStockRecord stock_record = stock.Get(i);
    // Blanks, twelve zeros and twelve NUL bytes do not count as a bar code.
    if (!stock_record.HasUpcCode()) return std::nullopt;
    UpcIngredientIndexRecord record;
    record.IndexUpcCode = stock_record.UpcCode;
    record.IndexIngredientCode = ingredient.IngredientCode;
    // IndexKeepFlag keeps its default of 1, without which the sort would drop the record.
    return record.Encode();
  };
  dayinterface::SortedIndex sorted = dayinterface::BuildSortedIndex(lib, build);
  stock.Close();

  UpcIndex index;
  index.result = sorted.result;
  index.UpcIndexCount = sorted.IndexCount;
  index.file = std::move(sorted.file);
  // There may be no file to load from, so the result must be looked at before searching.
  if (index.file) {
    index.table = dayinterface::SortedIndexTable::Load(*index.file, index.UpcIndexCount,
                                                        UpcIngredientIndexRecord::kKeyLength);
  }
  return index;
}

std::optional<UpcIngredientIndexRecord> SearchUpcIndex(UpcIndex& index, std::string_view upc) {
  if (index.table.loaded()) {
    // Points at a whole record inside the table, so its length has to be supplied to decode it.
    // The decoded record has its own strings and does not depend on the table afterwards.
    const char* found = index.table.Search(upc);
    if (found == nullptr) return std::nullopt;
    return UpcIngredientIndexRecord::Decode(std::string_view(found, index.table.record_length()));
  }
  // This path reads index.file without a test, so it needs a build that left a file.
  const std::string* found =
      dayinterface::SearchSortedIndex(*index.file, index.UpcIndexCount, upc);
  if (found == nullptr) return std::nullopt;
  return UpcIngredientIndexRecord::Decode(*found);
}

}  // namespace inventory
