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

// The sales analysis with PageNumber as set by the caller; divides the
// sales by centre, NotCostedTotal and OtherSalesTotal by the tax divisor in
// place, prints the adjustment analysis when AdjustmentTotal is not 0, the
// summary, and writes the day history record.
void PrintSalesAnalysis(DaySession& day);

// The header of "ANALISIS DE LA VENTA" with the rules' system name (and
// "LOC" for "CDC" in the column heads of a day accumulated by location),
// down to the empty line under the column heads.
void PrintAnalysisHeader(DaySession& day);

// Element 10 of the per-centre arrays (concepts, units, sales and cost of
// both classes) summed; then for centres 1-9 and the total row the food and
// the beverage row under the classes' names, each when the centre has
// concepts of the class, and an empty line after a centre with a row.
// The sales by centre are divided by the tax divisor in place; the cost %
// of the two total rows go to totals.
void PrintCentreRows(DaySession& day, const char* food_name, const char* beverage_name,
                     AnalysisTotals& totals);

// The line of the day's concepts, units, the given sales, CostOfSales, the
// profit and its percentages of the sales, in emphasized print, under title
// at title_column: the sales when shown_when is not 0 (0.00 included), each
// figure after them only when not 0.
void PrintFoodAndBeverageTotal(DaySession& day, const char* title, int title_column, double sales,
                               double shown_when);

// The adjustment analysis from the adjustment table.
void PrintAdjustmentAnalysis(DaySession& day, const AnalysisTotals& totals);

// Record DaySlot of SalesDate in the day history file: bytes 1-104 from the
// day's figures, the rest as it was.
void WriteDailyAnalysisRecord(DaySession& day, const AnalysisTotals& totals);

}  // namespace dayinterface

#endif  // DAYINTERFACE_REPORT_ANALYSIS_H_
