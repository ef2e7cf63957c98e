// The outflow reports by warehouse: the day's ingredient use per warehouse
// from the DayTotals of the ingredient-use file, by ingredient type and
// group. One walk prints every member of the family; what a member does
// differently is told by one OutflowReportVariant value.
//
// Members: "SALIDAS POR ALMACEN" (the recipe explosion, kRecipeOutflowReport)
// and "SALIDAS POR ALMACEN UPCs" (the UPC posting, kUpcOutflowReport).
#ifndef INVENTORY_OUTFLOW_REPORT_H_
#define INVENTORY_OUTFLOW_REPORT_H_

#include <array>
#include <string>

#include "costing/day_records.h"
#include "costing/master_records.h"
#include "inventory/inventory_records.h"
#include "platform/record_file.h"

namespace common {
class Library;
}

namespace inventory {

// Which unit the quantities are shown in.
enum class OutflowUnitRule {
  kBySwitch,            // purchase units when OutflowReportUnitSwitch is "1"
  kAlwaysAnalysisUnit,  // always the recipe (analysis) unit
};

// Which ingredients take part in the listing and its headings.
enum class ListedIngredients {
  kEveryIngredientWithUse,
  kOnlyWithUpcCode,  // the stock record holds a bar code, not blank and not 0
};

// Where the date after "Ventas del dia " comes from.
enum class SalesDateSource {
  kLastSalesDate,  // the LastSalesDate of the parameter record
  kDaySalesFile,   // the sales date found in the day sales file
};

// What the report prints after the global count.
enum class EndTotals {
  // "COSTO DE VENTA" and then the count of corrected values.
  kCostOfSalesAndDamagedCount,
  // "TOTAL DE VENTA" net of sales tax, then "COSTO DE VENTA" with its share,
  // and no count line: the UPC posting corrects damaged values one by one,
  // each with its own printed line, and keeps no count of them.
  kSalesAndCostShare,
};

// The print columns of an ingredient line; a column of 0 is not printed.
struct OutflowLineColumns {
  int Code = 2;
  int UpcCode = 0;
  int Description = 10;
  int DescriptionWidth = 27;
  int Unit = 38;
  int FirstWarehouse = 42;  // warehouse w at FirstWarehouse + 9 (w - 1)
  int Total = 123;
};

struct OutflowReportVariant {
  OutflowUnitRule UnitRule;
  ListedIngredients Listed;
  OutflowLineColumns Columns;
  const char* Title;  // UTF-8
  int TitleColumn;
  SalesDateSource DateSource;
  std::array<const char*, 3> BoxLines;  // UTF-8
  EndTotals Totals;
};

extern const OutflowReportVariant kRecipeOutflowReport;
extern const OutflowReportVariant kUpcOutflowReport;

// What the report reads besides the library's state (header date,
// CompanyName, CodeStructure) and what the program's run left.
struct OutflowReportInput {
  platform::RecordFile<costing::IngredientRecord>* Ingredients = nullptr;  // the ingredient master
  platform::RecordFile<costing::IngredientWarehouseUseRecord>* WarehouseUse = nullptr;  // LCI
  // The stock file; only for kOnlyWithUpcCode (opened by the caller for the
  // report and closed after it).
  platform::RecordFile<IngredientStockRecord>* Stock = nullptr;
  char OutflowReportUnitSwitch = ' ';
  // The sales dates as day "-" month abbreviation "-" year pieces.
  std::string LastSalesDay, LastSalesMonthName, LastSalesYear;
  std::string DaySalesDay, DaySalesMonthName, DaySalesYear;
  int DamagedCount = 0;
  // For kSalesAndCostShare.
  double UpcSalesTotal = 0;
  float SalesTaxPercent = 0;
};

// Prints the report (nothing at all when no ingredient has a line):
// the printing notice, the listing with its page breaks through the
// library's CountReportLine, the totals, the page fill and the finish
// notice. A print cancel ends the listing; the totals still follow.
void PrintOutflowReport(common::Library& library, const OutflowReportVariant& variant,
                        const OutflowReportInput& input);

}  // namespace inventory

#endif  // INVENTORY_OUTFLOW_REPORT_H_
