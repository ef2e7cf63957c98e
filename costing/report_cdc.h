// The report "VENTAS POR CDC": a walk over every concept that refreshes its
// stored recipe cost, prints the concepts sold today with their units per
// consumption centre (when option character 1 is "1") and gathers the food
// and beverage figures per centre for the sales analysis, which ends the
// report chain when option character 2 is "1".
#ifndef COSTING_REPORT_CDC_H_
#define COSTING_REPORT_CDC_H_

#include "costing/day_session.h"
#include "costing/master_records.h"

namespace costing {

// The printing notice, then PrintSalesByCdc.
void ShowPrintingThenReport(DaySession& day);

// The walk and the report; ends through PrintAnalysisIfSelected or
// FinishPrinting.
void PrintSalesByCdc(DaySession& day);

// The page header, called by the page break (Library::PageHeader).
void PrintCdcPageHeader(DaySession& day);

// The current concept's units of centre c (1-9) added to that centre's
// food or beverage figures by its sales class.
void AddConceptToCentreTotals(DaySession& day, const ConceptRecord& concept_record, int c);

// Empty lines that fill the page.
void PadPageWithBlankLines(DaySession& day);

// The sales analysis when option character 2 is "1", then FinishPrinting.
void PrintAnalysisIfSelected(DaySession& day);

// The notice that the printing finished.
void FinishPrinting(DaySession& day);

}  // namespace costing

#endif  // COSTING_REPORT_CDC_H_
