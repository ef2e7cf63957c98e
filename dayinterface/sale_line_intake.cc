/*
 * Takes one line of the sales file from its raw record to the posting of its concept.
 * TakeInSaleLine drops the lines that do not count, works out quantity and amounts and finds the
 * routing record number; ValidateSaleLine, called for a line that got that far, looks up terminal,
 * centre and concept and ends in PostSaleLine. Both work on the same LineInHand, and later steps
 * read what earlier ones filled in. A refused line is printed with its error, and its net amount
 * goes to NotCostedTotal.
 */
#include "dayinterface/sale_line_intake.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/number_format.h"
#include "common/report_line.h"
#include "costing/day_records.h"
#include "dayinterface/plu_index.h"
#include "dayinterface/posting.h"
#include "platform/coding.h"
#include "platform/runtime_error.h"

namespace dayinterface {

namespace {

constexpr char kRule = '\xCD';  // ═

// Which figures an error line shows after the description.
enum class Figures {
  kTerminal,
  kSuperCategory,
  kWarehouse,
  kPointer,            // the concept's record number
  kConcept,            // "  CONCEPTO " and its code
  kIngredientPointer,  // the ingredient's record number
  kIngredient,         // "  INSUMO " and its code
};

struct ErrorForm {
  const char* message;
  Figures figures;
  // The line's bar code, after a blank, between the description and the
  // figures.
  bool with_upc = false;
};

// PrintSaleLineError picks the row by the numeric value of the SaleLineError, so the rows have to
// follow the order of that enum; a value added there needs its row here at the same place.
constexpr ErrorForm kErrorForms[] = {
    {"  * REGISTRO EN LOOP", Figures::kTerminal},
    {"  * REGISTRO INCORRECTO", Figures::kTerminal},
    {"  * POS NO EXISTE EN TABLA", Figures::kTerminal},
    {"  * SUP NO EXISTE EN TABLA", Figures::kSuperCategory},
    {"  * ALM NO EXISTE EN TABLA", Figures::kWarehouse},
    {"  * PLU NO TIENE RECETA", Figures::kWarehouse},
    {"  * PTR PLU INCORRECTO", Figures::kPointer},
    {"  * CONCEPTO NO EXISTE", Figures::kConcept},
    {"  * CONCEPTO NO TIENE TIPO A o B", Figures::kConcept},
    {"  * UPC NO TIENE INSUMO ASOCIADO", Figures::kWarehouse, true},
    {"  * PTR UPC INCORRECTO", Figures::kIngredientPointer, true},
    {"  * INSUMO NO EXISTE", Figures::kIngredient, true},
};

bool IsVoidMark(char c) { return c == 'V' || c == 'v'; }

bool IsAdjustmentPlu(std::string_view plu) { return plu[0] == '9' && plu[1] == '4'; }

// The numeric value of one character.
// (A single character is a number only as a digit.)
double DigitValue(char c) { return platform::DigitValue(c); }

// A record number held in a text field (0 ends a chain).
int64_t RecordNumberOf(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

// The decimal field wins when it is not 0 and either holds a point or the rules do not ask for
// one. Under the rule that needs a point, a field of 150 without one is passed over and the unit
// count is taken.
double LineQuantityOf(const costing::SaleRecord& line, const DayInterfaceRules& rules) {
  double decimal = line.DecimalQuantityValue();
  if (decimal != 0 && (line.DecimalQuantityHasPoint() || !rules.decimal_quantity_needs_point)) {
    return decimal;
  }
  return line.UnitCountValue();
}

void PrintErrorLine(DaySession& day, const LineInHand& line, std::string_view message,
                    const ErrorForm& form, std::string_view item_code) {
  const costing::SaleRecord& record = line.record;
  std::string text = common::FormatPicture(">>> REGISTRO: #####", {double(line.record_number)});
  text += "  PLU ";
  text += record.PluCode();
  text += "  ";
  text += record.LineDescription();
  if (form.with_upc) {
    text += ' ';
    text += record.UpcCode();
  }
  double quantity = line.LineQuantity;
  double amount = line.LineNetAmount;
  double terminal = line.LineTerminal;
  double centre = line.LineCentre;
  switch (form.figures) {
    case Figures::kTerminal:
      text += common::FormatPicture("#####  #####.##  POS ##", {quantity, amount, terminal});
      break;
    case Figures::kSuperCategory:
      text += common::FormatPicture("#####  #####.##  POS ##  SUP #",
                                    {quantity, amount, terminal, DigitValue(record.PluCode()[0])});
      break;
    case Figures::kWarehouse:
      text += common::FormatPicture("#####  #####.##  POS ##  ALM #",
                                    {quantity, amount, terminal, centre});
      break;
    case Figures::kPointer:
      text += common::FormatPicture(
          "#####  #####.##  POS ##  ALM #  PTR #####",
          {quantity, amount, terminal, centre, double(line.LineConceptRecord)});
      break;
    case Figures::kConcept:
      text += common::FormatPicture("#####  #####.##  POS ##  ALM #",
                                    {quantity, amount, terminal, centre});
      text += "  CONCEPTO ";
      text += item_code;
      break;
    case Figures::kIngredientPointer:
      text += common::FormatPicture(
          "#####  #####.##  POS ##  ALM #  PTR #####",
          {quantity, amount, terminal, centre, double(line.LineIngredientRecord)});
      break;
    case Figures::kIngredient:
      text += common::FormatPicture("#####  #####.##  POS ##  ALM #",
                                    {quantity, amount, terminal, centre});
      text += "  INSUMO ";
      text += item_code;
      break;
  }
  text += message;
  common::ReportLine(day.printer()).Mode(4).Text(text).End();
}

}  // namespace

void AddLineToNotCostedTotal(DayRun& run, const LineInHand& line) {
  run.NotCostedTotal += line.LineNetAmount;
}

// A location outside 1-9 counts as 1: both 0 and 10 give 1. A fraction within the range is cut, so
// 2.7 gives 2.
int LocationOf(const costing::SaleRecord& record) {
  double location = record.LocationNumberValue();
  return location >= 1 && location <= 9 ? static_cast<int>(location) : 1;
}

void PrintSaleLineError(DaySession& day, const LineInHand& line, SaleLineError error,
                        std::string_view item_code) {
  const ErrorForm& form = kErrorForms[static_cast<int>(error)];
  const char* message =
      error == SaleLineError::kIncorrectRecord ? day.rules.incorrect_record_message : form.message;
  day.run.ErrorsPrinted = true;
  PrintErrorLine(day, line, message, form, item_code);
  AddLineToNotCostedTotal(day.run, line);
}

// For a text that has no row in the table, such as a refusal from alternate_concept. It prints in
// the warehouse form, which needs no item code.
void PrintSaleLineError(DaySession& day, const LineInHand& line, std::string_view message) {
  day.run.ErrorsPrinted = true;
  PrintErrorLine(day, line, message, ErrorForm{"", Figures::kWarehouse}, {});
  AddLineToNotCostedTotal(day.run, line);
}

// The line comes back in either case, filled in as far as it got: a voided one has its record and
// number but no amounts.
LineInHand ProcessSaleLine(DaySession& day, const costing::SaleRecord& record, int record_number) {
  Intake intake = TakeInSaleLine(day, record, record_number);
  if (intake.to_checks) ValidateSaleLine(day, intake.line);
  return intake.line;
}

// to_checks is set in the last step, so each return before it ends the line here. Voided and
// skipped lines leave before they touch a total.
Intake TakeInSaleLine(DaySession& day, const costing::SaleRecord& record, int record_number) {
  const DayInterfaceRules& rules = day.rules;
  DayRun& run = day.run;
  Intake intake;
  LineInHand& line = intake.line;
  line.record = record;
  line.record_number = record_number;
  if (IsVoidMark(record.VoidMark())) return intake;
  if (rules.skip_mark_ignores_line && record.SkipMark() == 'f') return intake;
  char mark = record.LineMark();
  if (rules.line_mark_m == MarkMRule::kIgnoreLine && mark == 'm') return intake;
  if (rules.only_lines_marked_rg && mark != 'R' && mark != 'G') return intake;

  line.LineTerminal = record.TerminalNumberValue();
  line.LineQuantity = LineQuantityOf(record, rules);
  if (rules.line_mark_m == MarkMRule::kZeroQuantity && mark == 'm') line.LineQuantity = 0;
  line.LineGrossAmount = line.LineNetAmount = record.LineAmountValue();
  if (rules.accumulator == SalesAccumulator::kByLocation) line.LineLocation = LocationOf(record);

  if (rules.line_mark_rg_to_other_sales && (mark == 'R' || mark == 'G')) {
    // Sales outside the costing: prorated, counted as other sales, no more.
    ProrateLinkedAdjustments(day, line);
    run.OtherSalesTotal += line.LineNetAmount;
    return intake;
  }
  std::string_view plu = record.PluCode();
  if (rules.ignore_plu_zero_in_second_or_third && (plu[1] == '0' || plu[2] == '0')) {
    return intake;
  }

  // Must come before the return for PLUs beginning 9, which would take the adjustments out first.
  // The gross amount is added, as no proration has run on this line.
  if (IsAdjustmentPlu(plu)) run.AdjustmentTotal += line.LineGrossAmount;
  // PLUs beginning "9" (the adjustments among them) are not costed.
  if (plu[0] == '9') return intake;

  // A dispenser sale counts its litres; its amount stays.
  if (rules.fuel_line_takes_litres && mark == 'F') line.LineQuantity = record.FuelLitresValue();

  // The net amount enters UpcSalesTotal before the loop test, so a line refused for its chain or
  // by a later check is in this total as well as in NotCostedTotal.
  if (rules.prorate_adjustments) {
    ProrateLinkedAdjustments(day, line);
    run.UpcSalesTotal += line.LineNetAmount;
    if (line.LinkCount > kLinkLimit) {
      PrintSaleLineError(day, line, SaleLineError::kLoop);
      return intake;
    }
  }
  // Each terminal has eight routing records, one for each first digit 1-8; 9 has already left.
  // Terminal 3 with PLU digit 2 gives (3 - 1) x 8 + 2 = 18. Terminal 0 gives at most 0 and is
  // refused, as is digit 0 at terminal 1.
  double routing = (line.LineTerminal - 1) * 8 + DigitValue(plu[0]);
  if (routing < 1) {
    PrintSaleLineError(day, line, SaleLineError::kIncorrectRecord);
    return intake;
  }
  line.RoutingRecordNumber = static_cast<int>(routing);
  intake.to_checks = true;
  return intake;
}

// The line's first link leads to a record with the base amount; that record's first link starts
// the chain of adjustments, joined by their next links. With adjustments of 20 on a base of 200
// the share is 0.10, and a line of 50.00 keeps a net of 45.00. Without a link, or with base 0, the
// net stays as it was.
void ProrateLinkedAdjustments(DaySession& day, LineInHand& line) {
  auto& sales = day.files.sales;
  line.LinkCount = 0;
  line.AdjustmentSum = 0;
  line.AdjustmentShare = 0;
  line.AdjustmentBase = 0;
  line.AdjustmentValue = 0;
  line.LineAdjustmentPlu = std::string(5, ' ');
  line.LineAdjustmentName = std::string(15, ' ');

  int64_t link = RecordNumberOf(line.record.FirstLinkValue());
  if (link != 0) {
    costing::SaleRecord link_record = sales.Get(link);
    if (++line.LinkCount <= kLinkLimit) {
      line.AdjustmentBase = link_record.LinkBaseAmountValue();
      int64_t next = RecordNumberOf(link_record.FirstLinkValue());
      while (next != 0) {
        costing::SaleRecord chained = sales.Get(next);
        // Ends a chain that runs in a circle. The count is left one above the limit, which is how
        // TakeInSaleLine recognises the loop.
        if (++line.LinkCount > kLinkLimit) break;
        // Voided records and other PLUs add nothing, but the walk still goes on through their next
        // link.
        if (!IsVoidMark(chained.VoidMark()) && IsAdjustmentPlu(chained.PluCode())) {
          line.AdjustmentSum += chained.LineAmountValue();
          line.LineAdjustmentPlu = std::string(chained.PluCode());
          line.LineAdjustmentName = std::string(chained.LineDescription());
        }
        next = RecordNumberOf(chained.NextLinkValue());
      }
    }
  }
  if (line.AdjustmentBase != 0) {
    line.AdjustmentShare = line.AdjustmentSum / line.AdjustmentBase;
    // Uses the net amount before the share is taken off below: 50.00 x 0.10 = 5.00, divided by the
    // tax divisor.
    if (day.rules.adjustment_table) {
      line.AdjustmentValue =
          platform::Divide(line.LineNetAmount * line.AdjustmentShare, day.TaxDivisor());
    }
  }
  line.LineNetAmount = (1 - line.AdjustmentShare) * line.LineNetAmount;
  // The walk in record order goes on from the line's own record.
  sales->Get(line.record_number);
}

// The first check that fails prints its error and returns, so those after it do not run. The
// centre is set before the concept is looked for, since the error lines from there on print it.
void ValidateSaleLine(DaySession& day, LineInHand& line) {
  DayRun& run = day.run;
  costing::MasterFileSet& set = day.files.set;
  costing::TerminalRoutingRecord routing = set.tsa.Get(line.RoutingRecordNumber);
  if (routing.RoutingDefined == 0) {
    // An ignored terminal prints no error and leaves ErrorsPrinted alone, but its amount is still
    // counted as not costed.
    if (day.rules.ignored_terminals &&
        costing::IgnoredTerminalsRecord::Decode(run.IgnoredTerminals).Lists(line.LineTerminal)) {
      AddLineToNotCostedTotal(run, line);
      return;
    }
    PrintSaleLineError(day, line, SaleLineError::kNoTerminal);
    return;
  }
  if (DigitValue(routing.RoutingSuperCategory) == 0) {
    PrintSaleLineError(day, line, SaleLineError::kNoSuperCategory);
    return;
  }
  line.LineCentre = static_cast<int>(DigitValue(routing.RoutingCentre));
  if (line.LineCentre == 0) {
    PrintSaleLineError(day, line, SaleLineError::kNoWarehouse);
    return;
  }
  // When this hook is set it takes over from here: neither the PLU search nor the PostSaleLine
  // call below runs.
  if (day.rules.match_line) {
    day.rules.match_line(day, line);
    return;
  }
  costing::PluConceptIndexRecord index;
  bool found =
      day.files.plu_table.loaded()
          ? SearchPluIndex(day.lib.state, day.files.plu_table, line.record.PluCode(), &index)
          : SearchPluIndex(day.lib.state, set, line.record.PluCode(), &index);
  if (!found) {
    PrintSaleLineError(day, line, SaleLineError::kNoRecipe);
    return;
  }
  line.LineConceptRecord = index.IndexConceptRecord;
  // A non-empty answer is the text of the error. The test for record 0 comes after this hook, so
  // it sees the line as the hook leaves it.
  if (day.rules.alternate_concept) {
    std::string refusal = day.rules.alternate_concept(day, line, index);
    if (!refusal.empty()) {
      PrintSaleLineError(day, line, refusal);
      return;
    }
  }
  // Record 0 stands for no concept, so it has to be caught before GetInto reads by that number.
  if (line.LineConceptRecord == 0) {
    PrintSaleLineError(day, line, SaleLineError::kBadPointer);
    return;
  }
  costing::ConceptSaleFields concept_record;
  set.concepts.GetInto(line.LineConceptRecord, &concept_record);
  if (concept_record.IsDeleted()) {
    PrintSaleLineError(day, line, SaleLineError::kNoConcept, concept_record.ConceptCode);
    return;
  }
  PostSaleLine(day, line, concept_record);
}

// Prints a rule of ten characters at column 47 and the total beneath it, also when the total is 0.
void PrintNotCostedTotal(DaySession& day) {
  common::ReportLine(day.printer()).Mode(4).At(47, std::string(10, kRule)).End();
  common::ReportLine(day.printer()).Figure(47, "######.##", day.run.NotCostedTotal).End();
}

}  // namespace dayinterface
