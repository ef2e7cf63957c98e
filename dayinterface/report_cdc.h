// The report "VENTAS POR CDC": a walk over every concept that refreshes its
// stored recipe cost, prints the concepts sold today with their units per
// consumption centre (when option character 1 is "1") and gathers the food
// and beverage figures per centre for the sales analysis, which ends the
// report chain when option character 2 is "1".
#ifndef DAYINTERFACE_REPORT_CDC_H_
#define DAYINTERFACE_REPORT_CDC_H_

#include "costing/master_records.h"
#include "dayinterface/day_session.h"

namespace dayinterface {

// The printing notice, then PrintSalesByCdc.
void ShowPrintingThenReport(DaySession& day);

// The walk and the report in the columns of the build's rules
// (PrintSalesByCdcWithIdeal for the ideal-cost columns); ends through
// PrintAnalysisIfSelected or FinishPrinting.
void PrintSalesByCdc(DaySession& day);

// The walk and the listing with its totals, without the rest of the chain;
// returns whether a concept sold units (a program with its own analysis
// goes on from there).
bool PrintCdcListing(DaySession& day);

// The same walk with the ideal-cost columns: a description of 32
// characters, the centres from column 48, the total at 111, then the
// concept's %COSTO at 119, its %IDEAL at 126 and "*" at 133 when the cost
// percentage is above the ideal one.
void PrintSalesByCdcWithIdeal(DaySession& day);

// The page headers, called by the page break (Library::PageHeader); they
// differ in the column heads only.
void PrintCdcPageHeader(DaySession& day);
void PrintCdcPageHeaderWithIdeal(DaySession& day);

// What the ideal-cost columns print for the concept of the report state
// (ReportSalePrice, CostPercent, IdealPercent): a percentage above 999.99
// as 0, both as 0 for a concept without a sale price, and the mark when the
// cost percentage (after that) is above the ideal one.
struct IdealCostFigures {
  double cost_percent = 0;
  double ideal_percent = 0;
  bool marked = false;
};
IdealCostFigures IdealCostFiguresOf(const CdcReportState& report);

// The current concept's units of centre c (1-9) added to that centre's
// food or beverage figures by its sales class.
void AddConceptToCentreTotals(DaySession& day, const costing::ConceptRecord& concept_record, int c);

// Empty lines that fill the page.
void PadPageWithBlankLines(DaySession& day);

// The sales analysis when option character 2 is "1", then FinishPrinting.
void PrintAnalysisIfSelected(DaySession& day);

// The notice that the printing finished.
void FinishPrinting(DaySession& day);

}  // namespace dayinterface

#endif  // DAYINTERFACE_REPORT_CDC_H_
