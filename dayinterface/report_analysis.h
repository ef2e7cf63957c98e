// The report "ANALISIS DE LA VENTA" (per consumption centre and in total:
// food and beverage concepts, units, net sales, cost, profit and
// percentages, then the day's totals down to the gross sales), "ANALISIS
// DE AJUSTES" by adjustment PLU when the day had adjustments, the closing
// summary, and the day's record in the day history file.
#ifndef DAYINTERFACE_REPORT_ANALYSIS_H_
#define DAYINTERFACE_REPORT_ANALYSIS_H_

#include "dayinterface/day_session.h"

namespace dayinterface {

// The day's totals of the analysis (8-byte reals).
struct AnalysisTotals {
  double NetFoodAndBeverage = 0;
  double NetSalesBeforeTax = 0;
  double SalesTaxAmount = 0;
  double SecondTaxAmount = 0;
  double NetSalesWithTax = 0;
  double GrossSalesWithTax = 0;
  // Cost % of the food and beverage total rows (0 when not printed).
  double FoodCostPercent = 0;
  double BeverageCostPercent = 0;
};

// The analysis down to its line "TOTAL AyB": the page header, the food
// and beverage rows per centre (or location) and in total, with the sales,
// NotCostedTotal and OtherSalesTotal divided by the tax divisor in place.
// Returns NetFoodAndBeverage and the cost % of the two total rows.
AnalysisTotals PrintAnalysisRows(DaySession& day);

// The sales analysis with PageNumber as set by the caller; divides the
// sales by centre, NotCostedTotal and OtherSalesTotal by the tax divisor in
// place, prints the adjustment analysis when AdjustmentTotal is not 0, the
// summary, and writes the day history record.
void PrintSalesAnalysis(DaySession& day);

// The adjustment analysis from the adjustment table.
void PrintAdjustmentAnalysis(DaySession& day, const AnalysisTotals& totals);

// Record DaySlot of SalesDate in the day history file: bytes 1-104 from the
// day's figures, the rest as it was.
void WriteDailyAnalysisRecord(DaySession& day, const AnalysisTotals& totals);

}  // namespace dayinterface

#endif  // DAYINTERFACE_REPORT_ANALYSIS_H_
