// Posting of a checked sale line by the sales class of its concept: food
// and beverage lines add their amount to the sales of the line's centre,
// their units to the concept's day and month units of that centre, may
// write the concept's net unit price back and book their share of the
// ticket adjustments; other sales ("N") add to one total. Also the clearing
// of the adjustment amounts and of the day block at the start of a run.
#ifndef DAYINTERFACE_POSTING_H_
#define DAYINTERFACE_POSTING_H_

#include <array>

#include "costing/day_records.h"
#include "costing/master_records.h"
#include "costing/sales_records.h"
#include "dayinterface/day_session.h"

namespace dayinterface {

// Posts the line in hand under its concept, read as record
// LineConceptRecord.
void PostSaleLine(DaySession& day, const LineInHand& line,
                  costing::ConceptSaleFields& concept_record);

// Books the line's adjustment share (when AdjustmentSum is not 0) into the
// adjustment table: the record of LineAdjustmentPlu, else the first free
// one (taken for it), else record 15.
void BookAdjustment(DaySession& day, const LineInHand& line,
                    const costing::ConceptSaleFields& concept_record);

// The net unit price written back by option character 6 of ReportOptions
// ("1" when lower, "2" when higher than the stored NetUnitPrice).
void WriteBackNetUnitPrice(DaySession& day, const LineInHand& line,
                           costing::ConceptSaleFields& concept_record);

// The line's units added to the day total of LineCentre in the concept's
// accumulator record and, for a build that adds to the month slot, to month
// SalesMonth of LineCentre: one read and one write of the record (a month
// outside 1-12 raises 9 once the day total is written).
void WriteCentreQuantities(DaySession& day, const LineInHand& line);

// The line's units added to the day total and to month SalesMonth of
// LineLocation in the concept's record of the accumulator by location, and
// written once.
void WriteLocationQuantities(DaySession& day, const LineInHand& line);

// Records 1-15 of the adjustment table: the four amounts set to 0; PLU and
// name stay.
void ClearAdjustmentAmounts(DaySession& day);

// The notice "Inicializando centros de consumo, favor de esperar..." (or
// "Inicializando localizaciones, ..." for the accumulator by location) and
// the day block of every concept record of the code structure set to zero,
// with the progress on row 23; the month blocks stay.
void ClearDayBlock(DaySession& day);

// The nine day totals of a day-and-month block as 4-byte quantities;
// returns whether any of them is not 0.
bool LoadDayQuantities(const costing::CentreDayMonthTotals& totals,
                       std::array<float, 9>* quantities);

// The same for the block of an accumulator record by consumption centre.
bool LoadCentreDayQuantities(const costing::ConceptCentreSalesRecord& record,
                             std::array<float, 9>* centre_quantities);

}  // namespace dayinterface

#endif  // DAYINTERFACE_POSTING_H_
