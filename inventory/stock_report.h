// "EXISTENCIAS": the stock of the month of one warehouse, as the posting has
// just left it: per ingredient the opening stock, inflows, outflows, final
// stock, its cost and value, by ingredient type and group, with the totals
// of the warehouse.
#ifndef INVENTORY_STOCK_REPORT_H_
#define INVENTORY_STOCK_REPORT_H_

#include <string>

#include "costing/day_records.h"
#include "costing/master_records.h"
#include "inventory/inventory_records.h"
#include "platform/record_file.h"

namespace common {
class Library;
}

namespace inventory {

struct StockReportInput {
  int Warehouse = 0;                // 1-9
  std::string WarehouseName;        // its title (20 characters)
  std::string MonthName;            // "MARZO     "
  int SalesMonth = 0;               // 1-12
  int StockSectionByWarehouse = 0;  // the parameter value for this warehouse
  platform::RecordFile<costing::IngredientRecord>* Ingredients = nullptr;  // INS
  platform::RecordFile<IngredientStockRecord>* Stock = nullptr;            // the stock file
};

// The month names of the stock report header, 10 characters each.
const std::string& MonthName(int month);

// The section the report lists: 1-20, or 0 (every ingredient) for any
// other value.
int StockSectionOf(int stock_section_by_warehouse);

// Prints the report of one warehouse with its own page count (nothing at
// all when no ingredient is listed), then the finish notice and the
// posting's notice again. A print cancel ends the listing; the totals and
// the page fill still follow.
void PrintStockReport(common::Library& library, const StockReportInput& input);

}  // namespace inventory

#endif  // INVENTORY_STOCK_REPORT_H_
