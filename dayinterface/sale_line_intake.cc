#include "dayinterface/sale_line_intake.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/number_format.h"
#include "costing/day_records.h"
#include "dayinterface/plu_index.h"
#include "dayinterface/posting.h"
#include "platform/coding.h"
#include "platform/runtime_error.h"

namespace dayinterface {

namespace {

constexpr char kRule = '\xCD';  // ═

// Which figures an error line shows after the description.
enum class Figures { kTerminal, kSuperCategory, kWarehouse, kPointer, kConcept };

struct ErrorForm {
  const char* message;
  Figures figures;
};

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
};

bool IsVoidMark(char c) { return c == 'V' || c == 'v'; }

bool IsAdjustmentPlu(std::string_view plu) { return plu[0] == '9' && plu[1] == '4'; }

// The numeric value of one character.
double DigitValue(char c) { return platform::Val(std::string_view(&c, 1)); }

// A record number held in a text field (0 ends a chain).
int64_t RecordNumberOf(double value) { return static_cast<int64_t>(std::nearbyint(value)); }

double LineQuantityOf(const costing::SaleRecord& line, const DayInterfaceRules& rules) {
  double decimal = line.DecimalQuantityValue();
  if (decimal != 0 && (line.DecimalQuantityHasPoint() || !rules.decimal_quantity_needs_point)) {
    return decimal;
  }
  return line.UnitCountValue();
}

void PrintErrorLine(DaySession& day, const costing::SaleRecord& line, int record_number,
                    std::string_view message, Figures figures, std::string_view concept_code) {
  const DayRun& run = day.run;
  std::string text = common::FormatPicture(">>> REGISTRO: #####", {double(record_number)});
  text += "  PLU ";
  text += line.PluCode();
  text += "  ";
  text += line.LineDescription();
  double quantity = run.LineQuantity;
  double amount = run.LineNetAmount;
  double terminal = run.LineTerminal;
  double centre = run.LineCentre;
  switch (figures) {
    case Figures::kTerminal:
      text += common::FormatPicture("#####  #####.##  POS ##", {quantity, amount, terminal});
      break;
    case Figures::kSuperCategory:
      text += common::FormatPicture("#####  #####.##  POS ##  SUP #",
                                    {quantity, amount, terminal, DigitValue(line.PluCode()[0])});
      break;
    case Figures::kWarehouse:
      text += common::FormatPicture("#####  #####.##  POS ##  ALM #",
                                    {quantity, amount, terminal, centre});
      break;
    case Figures::kPointer:
      text += common::FormatPicture(
          "#####  #####.##  POS ##  ALM #  PTR #####",
          {quantity, amount, terminal, centre, double(run.LineConceptRecord)});
      break;
    case Figures::kConcept:
      text += common::FormatPicture("#####  #####.##  POS ##  ALM #",
                                    {quantity, amount, terminal, centre});
      text += "  CONCEPTO ";
      text += concept_code;
      break;
  }
  text += message;
  platform::PrinterPort& printer = day.printer();
  printer.SelectMode(4);
  printer.Print(text);
  printer.NewLine();
}

}  // namespace

void AddLineToNotCostedTotal(DayRun& run) { run.NotCostedTotal += run.LineNetAmount; }

void PrintSaleLineError(DaySession& day, const costing::SaleRecord& line, int record_number,
                        SaleLineError error, std::string_view concept_code) {
  const ErrorForm& form = kErrorForms[static_cast<int>(error)];
  const char* message =
      error == SaleLineError::kIncorrectRecord ? day.rules.incorrect_record_message : form.message;
  day.run.ErrorsPrinted = true;
  PrintErrorLine(day, line, record_number, message, form.figures, concept_code);
  AddLineToNotCostedTotal(day.run);
}

void PrintSaleLineError(DaySession& day, const costing::SaleRecord& line, int record_number,
                        std::string_view message) {
  day.run.ErrorsPrinted = true;
  PrintErrorLine(day, line, record_number, message, Figures::kWarehouse, {});
  AddLineToNotCostedTotal(day.run);
}

void ProcessSaleLine(DaySession& day, const costing::SaleRecord& line, int record_number) {
  const DayInterfaceRules& rules = day.rules;
  DayRun& run = day.run;
  if (IsVoidMark(line.VoidMark())) return;
  if (rules.skip_mark_ignores_line && line.SkipMark() == 'f') return;
  char mark = line.LineMark();
  if (rules.line_mark_m == MarkMRule::kIgnoreLine && mark == 'm') return;

  run.LineTerminal = line.TerminalNumberValue();
  run.LineQuantity = LineQuantityOf(line, rules);
  if (rules.line_mark_m == MarkMRule::kZeroQuantity && mark == 'm') run.LineQuantity = 0;
  run.LineGrossAmount = run.LineNetAmount = line.LineAmountValue();

  if (rules.line_mark_rg_to_other_sales && (mark == 'R' || mark == 'G')) {
    // Sales outside the costing: prorated, counted as other sales, no more.
    run.LinkCount = 0;
    ProrateLinkedAdjustments(day, line, record_number);
    run.OtherSalesTotal += run.LineNetAmount;
    return;
  }
  std::string_view plu = line.PluCode();
  if (rules.ignore_plu_zero_in_second_or_third && (plu[1] == '0' || plu[2] == '0')) return;

  if (IsAdjustmentPlu(plu)) run.AdjustmentTotal += run.LineGrossAmount;
  // PLUs beginning "9" (the adjustments among them) are not costed.
  if (plu[0] == '9') return;

  // A dispenser sale counts its litres; its amount stays.
  if (rules.fuel_line_takes_litres && mark == 'F') run.LineQuantity = line.FuelLitresValue();

  if (rules.prorate_adjustments) {
    run.LinkCount = 0;
    ProrateLinkedAdjustments(day, line, record_number);
    if (run.LinkCount > kLinkLimit) {
      PrintSaleLineError(day, line, record_number, SaleLineError::kLoop);
      return;
    }
  }
  double routing = (run.LineTerminal - 1) * 8 + DigitValue(plu[0]);
  if (routing < 1) {
    PrintSaleLineError(day, line, record_number, SaleLineError::kIncorrectRecord);
    return;
  }
  run.RoutingRecordNumber = static_cast<int>(routing);
  ValidateSaleLine(day, line, record_number);
}

void ProrateLinkedAdjustments(DaySession& day, const costing::SaleRecord& line, int record_number) {
  DayRun& run = day.run;
  auto& sales = day.files.sales;
  run.AdjustmentSum = 0;
  run.AdjustmentShare = 0;
  run.AdjustmentBase = 0;
  run.AdjustmentValue = 0;
  run.LineAdjustmentPlu = std::string(5, ' ');
  run.LineAdjustmentName = std::string(15, ' ');

  int64_t link = RecordNumberOf(line.FirstLinkValue());
  if (link != 0) {
    costing::SaleRecord link_record = sales.Get(link);
    if (++run.LinkCount <= kLinkLimit) {
      run.AdjustmentBase = link_record.LinkBaseAmountValue();
      int64_t next = RecordNumberOf(link_record.FirstLinkValue());
      while (next != 0) {
        costing::SaleRecord chained = sales.Get(next);
        if (++run.LinkCount > kLinkLimit) break;
        if (!IsVoidMark(chained.VoidMark()) && IsAdjustmentPlu(chained.PluCode())) {
          run.AdjustmentSum += chained.LineAmountValue();
          run.LineAdjustmentPlu = std::string(chained.PluCode());
          run.LineAdjustmentName = std::string(chained.LineDescription());
        }
        next = RecordNumberOf(chained.NextLinkValue());
      }
    }
  }
  if (run.AdjustmentBase != 0) {
    run.AdjustmentShare = run.AdjustmentSum / run.AdjustmentBase;
    run.AdjustmentValue =
        platform::Divide(run.LineNetAmount * run.AdjustmentShare, day.TaxDivisor());
  }
  run.LineNetAmount = (1 - run.AdjustmentShare) * run.LineNetAmount;
  // The walk in record order goes on from the line's own record.
  sales->Get(record_number);
}

void ValidateSaleLine(DaySession& day, const costing::SaleRecord& line, int record_number) {
  DayRun& run = day.run;
  costing::MasterFileSet& set = day.files.set;
  costing::TerminalRoutingRecord routing = set.tsa.Get(run.RoutingRecordNumber);
  if (routing.RoutingDefined == 0) {
    if (day.rules.ignored_terminals &&
        costing::IgnoredTerminalsRecord::Decode(run.IgnoredTerminals).Lists(run.LineTerminal)) {
      AddLineToNotCostedTotal(run);
      return;
    }
    PrintSaleLineError(day, line, record_number, SaleLineError::kNoTerminal);
    return;
  }
  if (DigitValue(routing.RoutingSuperCategory) == 0) {
    PrintSaleLineError(day, line, record_number, SaleLineError::kNoSuperCategory);
    return;
  }
  run.LineCentre = static_cast<int>(DigitValue(routing.RoutingCentre));
  if (run.LineCentre == 0) {
    PrintSaleLineError(day, line, record_number, SaleLineError::kNoWarehouse);
    return;
  }
  costing::PluConceptIndexRecord index;
  if (!SearchPluIndex(day.lib.state, set, line.PluCode(), &index)) {
    PrintSaleLineError(day, line, record_number, SaleLineError::kNoRecipe);
    return;
  }
  run.LineConceptRecord = index.IndexConceptRecord;
  if (day.rules.alternate_concept) {
    std::string refusal = day.rules.alternate_concept(day, line, index);
    if (!refusal.empty()) {
      PrintSaleLineError(day, line, record_number, refusal);
      return;
    }
  }
  if (run.LineConceptRecord == 0) {
    PrintSaleLineError(day, line, record_number, SaleLineError::kBadPointer);
    return;
  }
  costing::ConceptRecord concept_record = set.concepts.Get(run.LineConceptRecord);
  if (concept_record.IsDeleted()) {
    PrintSaleLineError(day, line, record_number, SaleLineError::kNoConcept,
                       concept_record.ConceptCode);
    return;
  }
  PostSaleLine(day, line, record_number, concept_record);
}

void PrintNotCostedTotal(DaySession& day) {
  platform::PrinterPort& printer = day.printer();
  printer.SelectMode(4);
  printer.PrintAt(47, std::string(10, kRule));
  printer.NewLine();
  printer.PrintAt(47, common::FormatPicture("######.##", {day.run.NotCostedTotal}));
  printer.NewLine();
}

}  // namespace dayinterface
