// The inventory posting: the day's ingredient use per warehouse (the
// DayTotals of the LCI file) converted to purchase units and written as
// numbered outflow documents of up to 24 lines, with the monthly outflow
// totals, the outflow of each stock record and one stock card per line.
#ifndef INVENTORY_INVENTORY_POSTING_H_
#define INVENTORY_INVENTORY_POSTING_H_

#include <array>
#include <memory>
#include <string>

#include "costing/day_records.h"
#include "costing/master_records.h"
#include "inventory/inventory_records.h"
#include "inventory/posting_log.h"
#include "platform/file_system.h"
#include "platform/record_file.h"

namespace common {
class Library;
}

namespace inventory {

// Record lengths of the inventory files that the posting only opens.
inline constexpr int kInventoryFile1Length = 143;
inline constexpr int kInventoryFile2Length = 114;
inline constexpr int kInventoryFile8Length = 699;
inline constexpr int kInventoryFile9Length = 135;
inline constexpr char kInventoryConfigurationFileName[] = "CORVAN.ALM";

// The inventory files as the posting works on them.
struct InventoryFiles {
  InventoryConfigurationRecord configuration;
  platform::RecordFile<OutflowDocumentRecord> Documents;                     // InventoryName3
  platform::RecordFile<InventoryControlRecord> Control;                      // InventoryName4
  platform::RecordFile<MonthlyOutflowRecord> Monthly;                        // InventoryName5
  platform::RecordFile<IngredientStockRecord> Stock;                         // InventoryName6
  platform::RecordFile<OutflowDocumentLinesRecord> DocumentLines;            // InventoryName7
  platform::RecordFile<costing::IngredientRecord> Ingredients;               // INS
  platform::RecordFile<TitleRecord> Titles;                                  // TIT
  platform::RecordFile<costing::IngredientWarehouseUseRecord> WarehouseUse;  // LCI
  platform::RecordFile<StockCardRecord> Cards;                               // CDX
};

// The names formed from InventoryName1.
std::string InventoryIngredientFileName(const InventoryConfigurationRecord& configuration);
std::string InventoryTitleFileName(const InventoryConfigurationRecord& configuration);
std::string InventoryWarehouseUseFileName(const InventoryConfigurationRecord& configuration);
std::string StockCardFileName(const InventoryConfigurationRecord& configuration);

// Reads "CORVAN.ALM", opens the nine inventory files (closing 1, 2, 8 and 9
// again), then INS, TIT, LCI and CDX; every open goes through the error
// handler. None of them is kept in the run's journal: other stations write
// them too, and the posting log (posting_log.h) makes a cut posting whole.
InventoryFiles OpenInventoryFiles(platform::FileSystem& files);

// A use in recipe units to purchase units, rounded to hundredths as the
// inventory keeps them: INT(use * 100 / f + 0.4999999888241291) / 100, a
// factor of 0 counting as 1.
double ToPurchaseUnits(double use, double conversion_factor);

// The document being filled for one warehouse.
struct PendingDocument {
  std::array<OutflowDocumentLine, OutflowDocumentLinesRecord::kLines> Lines;
  int NextLine = 1;  // 1-25

  void Clear() { *this = PendingDocument(); }
};

// The module values of the posting run.
struct PostingRun {
  std::string LastSalesDate;  // YYMMDD
  int SalesMonth = 0;         // 1-12
  double ControlValue = 0;    // repeated in every document header
  bool DocumentWritten = false;
  PendingDocument Document;
  // Where the walk begins: after the documents of a posting cut short that
  // this run goes on with.
  int FirstWarehouse = 1;
  int64_t FirstIngredient = 1;
};

// Walks warehouses 1-9 that have a name and their ingredients (from
// run.FirstWarehouse and run.FirstIngredient on), filling and writing
// documents, each kept in the log first.
void PostOutflows(common::Library& library, InventoryFiles& files, PostingRun& run,
                  PostingLog& log);

// Numbers and writes the pending document of warehouse w (header, lines,
// monthly totals, stock records and cards), then clears it. walk_index: the
// ingredient record the walk stands at.
void WriteDocument(common::Library& library, InventoryFiles& files, int warehouse,
                   int64_t walk_index, PostingRun& run, PostingLog& log);

// Whether a document line changes stock and gets a card: its code does not
// begin with "C" or "c", passes the ingredient code check (a rejected code
// sounds the bell) and names an INS record that is not empty.
bool LineChangesStock(common::Library& library, InventoryFiles& files,
                      const OutflowDocumentLine& line);

}  // namespace inventory

#endif  // INVENTORY_INVENTORY_POSTING_H_
