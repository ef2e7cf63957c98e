// HSPQTX: prints on one page the sales analysis of one day from the day
// history file: food, beverage and their total with concepts, units, sale,
// cost, profit and percentages. The day is the one that "MES.QTX" names
// (left there by CMXQTX, which starts this program). Shows nothing, asks
// nothing, writes no file.
#ifndef VARIANTS_HSPQTX_H_
#define VARIANTS_HSPQTX_H_

#include <memory>
#include <string>

#include "common/library.h"
#include "costing/day_records.h"
#include "costing/master_file_set.h"
#include "platform/printer.h"
#include "platform/record_file.h"

namespace variants {

// The figures of one printed line of the analysis.
struct AnalysisLineFigures {
  double concepts = 0;
  double units = 0;
  double sales = 0;
  double cost = 0;
};

// Profit and percentages, cost first: COSTO% = cost x 100 / sale and
// VENTA% = 100 - COSTO%; both 0 when the sale is 0.
struct AnalysisMargin {
  double profit = 0;
  double sale_percent = 0;
  double cost_percent = 0;
};
AnalysisMargin CostFirstMargin(double sales, double cost);

struct DayAnalysisReport {
  explicit DayAnalysisReport(common::Library& lib) : lib(lib) {}

  common::Library& lib;
  costing::MasterFileSet set;
  platform::RecordFile<costing::DailyAnalysisRecord> history;
  std::string AnalysisDay;  // CCYYMMDD from "MES.QTX"
  int Month = 0;
  int Day = 0;
  costing::DailyAnalysisRecord figures;
  int LineCount = 1;

  platform::PrinterPort& printer() { return lib.env().printer(); }
};

// The whole run, in the order of the steps below.
void RunHspqtx(common::Library& lib);

// Step 2: "CORVAN.DWK", the file set and the day history file; the company
// name of the parameter record.
void OpenDayAnalysisFiles(DayAnalysisReport& report);

// Step 3: the day of "MES.QTX"; false when its month or day is out of
// range (the run then ends, printing nothing).
bool ReadAnalysisDay(DayAnalysisReport& report);

// Step 5: the day's record of the day history.
void ReadDayFigures(DayAnalysisReport& report);

// Steps 4 and 6: the page header with the title date (four-digit year).
void PrintDayAnalysisHeader(DayAnalysisReport& report);

// Steps 7-11: the food line, the beverage line, their total and the page
// filled to 57 lines, without a form feed.
void PrintDayAnalysisLines(DayAnalysisReport& report);

}  // namespace variants

#endif  // VARIANTS_HSPQTX_H_
