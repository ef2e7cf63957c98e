// The intake of one sale line of the day: voided and non-costed lines set
// aside, quantity and amount taken, the ticket adjustments chained to the
// line prorated over it, its consumption centre found through the terminal
// routing and its concept through the PLU index. A line that fails a check
// goes to the printed error list and its amount to the sales not costed; a
// line that passes is posted (posting.h).
#ifndef DAYINTERFACE_SALE_LINE_INTAKE_H_
#define DAYINTERFACE_SALE_LINE_INTAKE_H_

#include <string_view>

#include "costing/master_records.h"
#include "costing/sales_records.h"
#include "dayinterface/day_session.h"

namespace dayinterface {

// Reads along a link chain past this many records are taken as a loop.
inline constexpr int kLinkLimit = 1000;

// The checks a line can fail, each with its message and figures.
enum class SaleLineError {
  kLoop,             // "  * REGISTRO EN LOOP"
  kIncorrectRecord,  // "  * REGISTRO INCORRECTO"
  kNoTerminal,       // "  * POS NO EXISTE EN TABLA"
  kNoSuperCategory,  // "  * SUP NO EXISTE EN TABLA"
  kNoWarehouse,      // "  * ALM NO EXISTE EN TABLA"
  kNoRecipe,         // "  * PLU NO TIENE RECETA"
  kBadPointer,       // "  * PTR PLU INCORRECTO"
  kNoConcept,        // "  * CONCEPTO NO EXISTE"
  kNoSalesClass,     // "  * CONCEPTO NO TIENE TIPO A o B"
  // The UPC posting's checks; the line's bar code follows its description.
  kNoUpcIngredient,  // "  * UPC NO TIENE INSUMO ASOCIADO"
  kBadUpcPointer,    // "  * PTR UPC INCORRECTO"
  kNoIngredient,     // "  * INSUMO NO EXISTE"
};

// Takes in the sale line read as record record_number of the day sales
// file: the intake, then the checks and the posting of a line that gets
// that far. Returns the line as it was last in hand.
LineInHand ProcessSaleLine(DaySession& day, const costing::SaleRecord& record, int record_number);

// The intake: lines set aside by their marks and PLU, terminal, quantity
// and amounts taken, the adjustments prorated and the routing record found.
struct Intake {
  LineInHand line;  // as far as the intake went
  // Whether the line goes on to the checks; not when its intake ended it
  // (set aside, counted as other sales, or an error line).
  bool to_checks = false;
};
Intake TakeInSaleLine(DaySession& day, const costing::SaleRecord& record, int record_number);

// The proration of the adjustments linked to the line: AdjustmentBase from
// the link record, AdjustmentSum, LineAdjustmentPlu and LineAdjustmentName
// from the chain's unvoided "94" lines, then AdjustmentShare,
// AdjustmentValue (for the adjustment table) and the reduced LineNetAmount.
// The walk stops once LinkCount passes kLinkLimit; the line's own record is
// read again at the end.
void ProrateLinkedAdjustments(DaySession& day, LineInHand& line);

// The checks of terminal, super-category, warehouse, PLU and concept in
// this order; the first that fails gives the error line. A line that
// passes goes to PostSaleLine with its concept record. With the rules'
// match_line, that match takes the line after the warehouse check.
void ValidateSaleLine(DaySession& day, LineInHand& line);

// The error line in condensed mode: record number, PLU, description, the
// figures of the error, the message. ErrorsPrinted is set and
// LineNetAmount added to NotCostedTotal. item_code is printed by the two
// concept errors and by "  * INSUMO NO EXISTE".
void PrintSaleLineError(DaySession& day, const LineInHand& line, SaleLineError error,
                        std::string_view item_code = {});
// An error of a build's own check, with the figures of "  * PLU NO TIENE
// RECETA" and its own message.
void PrintSaleLineError(DaySession& day, const LineInHand& line, std::string_view message);

void AddLineToNotCostedTotal(DayRun& run, const LineInHand& line);

// The location of a sale line: the numeric value of LocationNumber, with
// any value outside 1-9 (a blank, "0") counting as location 1.
int LocationOf(const costing::SaleRecord& record);

// The footer of the error list: a rule and NotCostedTotal at column 47.
void PrintNotCostedTotal(DaySession& day);

}  // namespace dayinterface

#endif  // DAYINTERFACE_SALE_LINE_INTAKE_H_
