/*
 * Opens the inventory system's files and turns the day's ingredient use of each warehouse into
 * outflow documents. PostOutflows walks warehouses and ingredients and gathers lines in
 * run.Document; WriteDocument logs and posts them whenever the document fills or the warehouse
 * ends. The run's starting warehouse and ingredient let the walk begin part-way.
 */
#include "inventory/inventory_posting.h"

#include <algorithm>
#include <cmath>
#include <source_location>

#include "common/library.h"
#include "common/number_format.h"
#include "common/rounding.h"
#include "costing/day_records.h"
#include "costing/file_names.h"
#include "costing/item_codes.h"
#include "costing/master_file_set.h"
#include "costing/master_records.h"
#include "inventory/shared_records.h"
#include "inventory/warehouse_progress.h"

namespace inventory {

namespace {

using costing::DerivedFileName;
using costing::DerivedTail;
using costing::OpenRecords;

constexpr int kWarehouses = 9;

}  // namespace

std::string InventoryIngredientFileName(const InventoryConfigurationRecord& c) {
  return DerivedFileName(c.InventoryName1, "INS", DerivedTail::kChars6To8DotDwk);
}
std::string InventoryTitleFileName(const InventoryConfigurationRecord& c) {
  return DerivedFileName(c.InventoryName1, "TIT", DerivedTail::kChars6To9Qtx);
}
std::string InventoryWarehouseUseFileName(const InventoryConfigurationRecord& c) {
  return DerivedFileName(c.InventoryName1, "LCI", DerivedTail::kChars6To8DotDwk);
}
std::string StockCardFileName(const InventoryConfigurationRecord& c) {
  return DerivedFileName(c.InventoryName1, "CDX", DerivedTail::kChars6To12);
}

// The configuration must be read first, since every other file name comes from it. Its own file is
// closed again at once, and the record stays in files.configuration.
InventoryFiles OpenInventoryFiles(platform::FileSystem& fs) {
  InventoryFiles files;
  {
    auto configuration =
        OpenRecords<InventoryConfigurationRecord>(fs, kInventoryConfigurationFileName);
    files.configuration = configuration.Get(1);
    configuration->Close();
  }
  const InventoryConfigurationRecord& c = files.configuration;
  auto name = [&](int n) { return costing::MasterFileName(c.InventoryName(n)); };
  // The inventory system's files are shared with other stations, which may
  // write them (or be the first to) after this run: the run's journal keeps
  // nothing of them, not even that this run created one. The posting log
  // makes a cut posting whole instead.
  auto open = [&](std::string_view dos_name, int length) {
    const std::source_location where = std::source_location::current();
    return platform::Attempt(where, [&] { return fs.OpenRandomShared(dos_name, length, where); });
  };
  // The record length comes from the type of the member being opened, so a file cannot be opened
  // with a length that differs from its record's.
  auto records = [&]<class R>(platform::RecordFile<R>& file, std::string_view dos_name) {
    file = platform::RecordFile<R>(open(dos_name, R::kLength));
  };
  // Files 1, 2, 8 and 9 belong to the inventory system; they are opened with
  // the set, as that system expects, and closed again.
  auto file1 = open(name(1), kInventoryFile1Length);
  auto file2 = open(name(2), kInventoryFile2Length);
  records(files.Documents, name(3));
  records(files.Control, name(4));
  records(files.Monthly, name(5));
  records(files.Stock, name(6));
  records(files.DocumentLines, name(7));
  auto file8 = open(name(8), kInventoryFile8Length);
  auto file9 = open(name(9), kInventoryFile9Length);
  file1->Close();
  file2->Close();
  file8->Close();
  file9->Close();
  records(files.Ingredients, InventoryIngredientFileName(c));
  records(files.Titles, InventoryTitleFileName(c));
  records(files.WarehouseUse, InventoryWarehouseUseFileName(c));
  records(files.Cards, StockCardFileName(c));
  return files;
}

// Converts to purchase units, rounded to hundredths; a factor that is 0 or no finite number counts
// as 1. The added constant is just under one half, so an exact half goes down: 2.5 over 4 gives
// 62.5 hundredths and posts 0.62, while 2.51 gives 62.75 and posts 0.63. A use that rounds to 0
// makes no line in PostOutflows.
double ToPurchaseUnits(double use, double conversion_factor) {
  double factor = common::FiniteOrZero(conversion_factor);
  if (factor == 0) factor = 1;
  // A use that is no number, or one that no real can hold in hundredths,
  // posts nothing.
  return common::FiniteOrZero(
      std::floor(common::FiniteOrZero(use) * 100 / factor + 0.4999999888241291) / 100);
}

void PostOutflows(common::Library& library, InventoryFiles& files, PostingRun& run,
                  PostingLog& log) {
  int64_t count = costing::IngredientRecordCount(library.state.CodeStructure);
  // A FirstWarehouse of 0 or less starts at warehouse 1, and one above 9 posts nothing. A
  // warehouse whose title is blank is passed over.
  for (int w = std::max(run.FirstWarehouse, 1); w <= kWarehouses; ++w) {
    TitleRecord title = files.Titles.Get(TitleRecord::kFirstWarehouseRecord - 1 + w);
    if (title.IsBlank()) continue;
    run.Document.Clear();
    common::RecordWalk walk(library, WarehouseProgress(w, count));
    // FirstIngredient applies only to the starting warehouse: with warehouse 3 and ingredient 40,
    // the walk takes warehouse 3 from 40 on and warehouse 4 from 1.
    int64_t first = w == run.FirstWarehouse ? std::max<int64_t>(run.FirstIngredient, 1) : 1;
    for (int64_t i = first; i <= count; ++i) {
      walk.ShowProgress(i);
      costing::IngredientRecord ingredient = files.Ingredients.Get(i);
      if (ingredient.IsDeleted()) continue;
      costing::IngredientWarehouseUseRecord use = files.WarehouseUse.Get(i);
      double quantity = ToPurchaseUnits(use.Day(w), ingredient.ConversionFactor);
      if (quantity == 0) continue;
      // NextLine counts from 1 and the array from 0, hence the minus 1.
      run.Document.Lines[run.Document.NextLine - 1] = {
          ingredient.IngredientCode, quantity, common::FiniteOrZero(ingredient.PurchaseCost)};
      // The document must be written as soon as its last line is taken, because the next store
      // would fall past the array. WriteDocument clears it, and the walk goes on in an empty one.
      if (++run.Document.NextLine == OutflowDocumentLinesRecord::kLines + 1) {
        WriteDocument(library, files, w, i, run, log);
      }
    }
    // Writes the partly filled document left at the end of a warehouse, so no document mixes two
    // of them. It carries count as its walk index because the walk is complete, where a full one
    // carries the ingredient it stopped at. If the last ingredient filled a document, nothing is
    // left to write.
    if (run.Document.NextLine > 1) WriteDocument(library, files, w, count, run, log);
  }
}

void WriteDocument(common::Library& library, InventoryFiles& files, int warehouse,
                   int64_t walk_index, PostingRun& run, PostingLog& log) {
  LoggedDocument document;
  document.Warehouse = warehouse;
  document.WalkIndex = walk_index;
  for (size_t k = 0; k < document.Lines.size(); ++k) {
    const OutflowDocumentLine& line = run.Document.Lines[k];
    document.Lines[k].Line = line;
    // A line that changes no stock stays in the document and is logged with it; only its
    // StockRecord is left at the default.
    if (line.IsEmpty() || !LineChangesStock(library, files, line)) continue;
    document.Lines[k].StockRecord = costing::ItemRecordNumber(
        line.IngredientCode, costing::ItemFile::kIngredient, library.state.CodeStructure);
  }
  LoggedRun logged;
  logged.LastSalesDate = run.LastSalesDate;
  logged.SalesMonth = run.SalesMonth;
  logged.ControlValue = run.ControlValue;
  // The log receives the complete document, stock record numbers included, before PostDocument
  // touches the inventory files; reversing the two would leave a posting cut short with no log to
  // complete it from. The run's document is cleared only after posting.
  log.BeginDocument(document);
  PostDocument(files, log, logged, document, DocumentProgress());
  run.DocumentWritten = true;
  run.Document.Clear();
}

// Codes beginning with C or c never change stock, whether or not such an ingredient exists. Any
// other code must pass validation and then be found in the ingredient file; the record found is
// not used, only the fact that it exists. An empty code is read as a blank first character, which
// avoids indexing an empty string.
bool LineChangesStock(common::Library& library, InventoryFiles& files,
                      const OutflowDocumentLine& line) {
  char first = line.IngredientCode.empty() ? ' ' : line.IngredientCode[0];
  if (first == 'C' || first == 'c') return false;
  if (!costing::ValidateIngredientCode(library, line.IngredientCode)) return false;
  costing::IngredientRecord ingredient;
  return costing::FindIngredient(library.state, files.Ingredients, line.IngredientCode,
                                 &ingredient);
}

}  // namespace inventory
