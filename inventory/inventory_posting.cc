#include "inventory/inventory_posting.h"

#include <cmath>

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
using costing::OpenRecordFile;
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
  // Files 1, 2, 8 and 9 belong to the inventory system; they are opened with
  // the set, as that system expects, and closed again.
  auto file1 = OpenRecordFile(fs, name(1), kInventoryFile1Length);
  auto file2 = OpenRecordFile(fs, name(2), kInventoryFile2Length);
  files.Documents = OpenRecords<OutflowDocumentRecord>(fs, name(3));
  files.Control = OpenRecords<InventoryControlRecord>(fs, name(4));
  files.Monthly = OpenRecords<MonthlyOutflowRecord>(fs, name(5));
  files.Stock = OpenRecords<IngredientStockRecord>(fs, name(6));
  files.DocumentLines = OpenRecords<OutflowDocumentLinesRecord>(fs, name(7));
  auto file8 = OpenRecordFile(fs, name(8), kInventoryFile8Length);
  auto file9 = OpenRecordFile(fs, name(9), kInventoryFile9Length);
  file1->Close();
  file2->Close();
  file8->Close();
  file9->Close();
  files.Ingredients = OpenRecords<costing::IngredientRecord>(fs, InventoryIngredientFileName(c));
  files.Titles = OpenRecords<TitleRecord>(fs, InventoryTitleFileName(c));
  files.WarehouseUse =
      OpenRecords<costing::IngredientWarehouseUseRecord>(fs, InventoryWarehouseUseFileName(c));
  files.Cards = OpenRecords<StockCardRecord>(fs, StockCardFileName(c));
  return files;
}

double ToPurchaseUnits(double use, double conversion_factor) {
  double factor = common::FiniteOrZero(conversion_factor);
  if (factor == 0) factor = 1;
  // A use that is no number, or one that no real can hold in hundredths,
  // posts nothing.
  return common::FiniteOrZero(
      std::floor(common::FiniteOrZero(use) * 100 / factor + 0.4999999888241291) / 100);
}

double PendingDocument::Total() const {
  double total = 0;
  for (const OutflowDocumentLine& line : Lines) total += line.Cost * line.Quantity;
  return total;
}

void PostOutflows(common::Library& library, InventoryFiles& files, PostingRun& run) {
  int64_t count = costing::IngredientRecordCount(library.state.CodeStructure);
  for (int w = 1; w <= kWarehouses; ++w) {
    TitleRecord title = files.Titles.Get(TitleRecord::kFirstWarehouseRecord - 1 + w);
    if (title.IsBlank()) continue;
    run.Document.Clear();
    common::RecordWalk walk(library, WarehouseProgress(w, count));
    for (int64_t i = 1; i <= count; ++i) {
      walk.ShowProgress(i);
      costing::IngredientRecord ingredient = files.Ingredients.Get(i);
      if (ingredient.IsDeleted()) continue;
      costing::IngredientWarehouseUseRecord use = files.WarehouseUse.Get(i);
      double quantity = ToPurchaseUnits(use.Day(w), ingredient.ConversionFactor);
      if (quantity == 0) continue;
      run.Document.Lines[run.Document.NextLine - 1] = {
          ingredient.IngredientCode, quantity, common::FiniteOrZero(ingredient.PurchaseCost)};
      if (++run.Document.NextLine == OutflowDocumentLinesRecord::kLines + 1) {
        WriteDocument(library, files, w, run);
      }
    }
    if (run.Document.NextLine > 1) WriteDocument(library, files, w, run);
  }
}

void WriteDocument(common::Library& library, InventoryFiles& files, int warehouse,
                   PostingRun& run) {
  int16_t number = TakeDocumentNumber(files.Control);
  double total = run.Document.Total();

  OutflowDocumentRecord header;
  header.DocumentId = "VD" + run.LastSalesDate.substr(2, 4);
  header.LastSalesDate = run.LastSalesDate;
  header.DocumentTotal = total;
  header.ControlValue = run.ControlValue;
  header.WarehouseNumber = warehouse;
  files.Documents.Put(number, header);
  run.DocumentWritten = true;

  OutflowDocumentLinesRecord lines;
  lines.Lines = run.Document.Lines;
  files.DocumentLines.Put(number, lines);

  AddMonthlyOutflow(files.Monthly, run.SalesMonth, total, run.LastSalesDate);

  for (const OutflowDocumentLine& line : run.Document.Lines) {
    if (line.IsEmpty() || !LineChangesStock(library, files, line)) continue;
    int64_t record = costing::ItemRecordNumber(line.IngredientCode, costing::ItemFile::kIngredient,
                                               library.state.CodeStructure);
    AddStockOutflow(files.Stock, record, warehouse, run.SalesMonth, line.Quantity,
                    run.LastSalesDate);
    StockCardRecord card;
    card.IngredientCode = line.IngredientCode;
    card.LastSalesDate = run.LastSalesDate;
    card.DocumentNumber = number;
    card.Quantity = line.Quantity;
    card.Cost = line.Cost;
    card.Amount = line.Quantity * line.Cost;
    card.WarehouseNumber = warehouse;
    AppendStockCard(files.Control, files.Cards, card);
  }
  run.Document.Clear();
}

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
