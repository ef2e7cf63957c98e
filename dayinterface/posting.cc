/*
 * Routes each sale line by the sales class of its concept. Money is summed in DayRun in memory,
 * while adjustments, the unit price and the units go straight to their records, so a line that
 * raises an error part way leaves its earlier steps posted. The accumulator rule picks one of two
 * files and decides whether a slot means a location or a centre; posting and clearing must both
 * follow it. ClearAdjustmentAmounts and ClearDayBlock bring the stored figures back to zero, since
 * posting adds to whatever a record holds.
 */
#include "dayinterface/posting.h"

#include <string>

#include "common/number_format.h"
#include "common/progress.h"
#include "common/rounding.h"
#include "costing/item_codes.h"
#include "costing/recipe_costing.h"
#include "dayinterface/day_notices.h"
#include "dayinterface/sale_line_intake.h"
#include "platform/coding.h"
#include "platform/runtime_error.h"

namespace dayinterface {

namespace {

using common::FiniteOrZero;

constexpr char kFreePlu[] = "     ";

// Five blanks, or a record never written (zero bytes: a table made empty
// when it was missing).
bool IsFreeAdjustmentPlu(const std::string& plu) {
  return plu == kFreePlu || plu == std::string(5, '\0');
}

// The adjustment record a line's adjustment goes to: its PLU's record, else
// the first free one (which takes the PLU and name at once), else the last.
int ChooseAdjustmentRecord(DaySession& day, const LineInHand& line) {
  auto& table = day.files.adjustments;
  // The whole table is searched for the PLU before a free record is considered. With record 2 free
  // and the PLU in record 9, one joined loop would stop at 2 and split the PLU over two records.
  for (int n = 1; n <= costing::AdjustmentPluRecord::kRecords; ++n) {
    if (table.Get(n).AdjustmentPlu == line.LineAdjustmentPlu) return n;
  }
  for (int n = 1; n <= costing::AdjustmentPluRecord::kRecords; ++n) {
    costing::AdjustmentPluRecord record = table.Get(n);
    if (!IsFreeAdjustmentPlu(record.AdjustmentPlu)) continue;
    record.AdjustmentPlu = line.LineAdjustmentPlu;
    // Eight characters of the name plus seven blanks fill the 15-byte name field.
    record.AdjustmentName = line.LineAdjustmentName.substr(0, 8) + std::string(7, ' ');
    // Stored before any amount is added, because BookAdjustment reads the record again by its
    // number.
    table.Put(n, record);
    return n;
  }
  // The last record keeps its own PLU and name, and the amounts of the foreign PLU are added to
  // it.
  return costing::AdjustmentPluRecord::kRecords;
}

// A month outside 1-12 would address another centre's bytes.
void CheckMonth(int month) {
  if (month < 1 || month > 12) throw platform::RunTimeError(9, "Subscript out of range");
}

}  // namespace

void PostSaleLine(DaySession& day, const LineInHand& line,
                  costing::ConceptSaleFields& concept_record) {
  DayRun& run = day.run;
  const bool by_location = day.rules.accumulator == SalesAccumulator::kByLocation;
  const int slot = by_location ? line.LineLocation : line.LineCentre;
  switch (concept_record.SalesClass()) {
    case 'N':
      // Class N ends here, so it reaches neither the adjustment table, the price nor the units.
      run.OtherSalesTotal += line.LineNetAmount;
      return;
    case 'A':
      // Slots count from 1 and the array from 0. The amount still carries its taxes; the sales
      // analysis divides them out later.
      run.FoodSalesByCentre[slot - 1] += line.LineNetAmount;
      break;
    case 'B':
      run.BeverageSalesByCentre[slot - 1] += line.LineNetAmount;
      break;
    default:
      PrintSaleLineError(day, line, SaleLineError::kNoSalesClass, concept_record.ConceptCode);
      return;
  }
  if (day.rules.adjustment_table) BookAdjustment(day, line, concept_record);
  WriteBackNetUnitPrice(day, line, concept_record);
  if (by_location) return WriteLocationQuantities(day, line);
  WriteCentreQuantities(day, line);
}

void BookAdjustment(DaySession& day, const LineInHand& line,
                    const costing::ConceptSaleFields& concept_record) {
  // Leaving here also spares the costing of the concept for a line without adjustments.
  if (line.AdjustmentSum == 0) return;
  // Unit cost times share: a unit cost of 10.00 and a share of 0.05 book 0.50, multiplied by the
  // quantity only under the rule below.
  double cost = day.concept_costs.Of(day.lib.state, day.files.set, line.LineConceptRecord) *
                line.AdjustmentShare;
  if (day.rules.adjustment_cost_times_quantity) cost *= line.LineQuantity;
  double sale = line.AdjustmentValue;

  int n = ChooseAdjustmentRecord(day, line);
  auto& table = day.files.adjustments;
  costing::AdjustmentPluRecord record = table.Get(n);
  if (concept_record.SalesClass() == 'A') {
    // A stored amount that is not finite counts as 0, so it cannot spoil each later sum.
    record.AdjustmentSalesFood = FiniteOrZero(record.AdjustmentSalesFood) + sale;
    record.AdjustmentCostFood = FiniteOrZero(record.AdjustmentCostFood) + cost;
  } else {
    record.AdjustmentSalesBeverage = FiniteOrZero(record.AdjustmentSalesBeverage) + sale;
    record.AdjustmentCostBeverage = FiniteOrZero(record.AdjustmentCostBeverage) + cost;
  }
  table.Put(n, record);
}

void WriteBackNetUnitPrice(DaySession& day, const LineInHand& line,
                           costing::ConceptSaleFields& concept_record) {
  // No quantity would mean a division by zero, and no amount would give a price of 0 that option 1
  // would store.
  if (line.LineQuantity == 0 || line.LineGrossAmount == 0) return;
  // Uses the gross amount, so adjustments do not lower the price: 23.00 for 2 units with a divisor
  // of 1.2 gives 9.5833.
  double price = platform::Divide(line.LineGrossAmount / line.LineQuantity, day.TaxDivisor());
  double direction = 2;  // a higher price
  if (day.rules.price_write_back == PriceWriteBack::kByOption6) {
    char option = day.parameters().ReportOption(6);
    // A blank or a letter gives 0, which matches neither direction and stores nothing.
    direction = platform::Val(std::string_view(&option, 1));
  }
  bool store = (direction == 1 && price < concept_record.NetUnitPrice) ||
               (direction == 2 && price > concept_record.NetUnitPrice);
  if (!store) return;
  // The caller's copy changes too, and it is this copy that is written to the file.
  concept_record.NetUnitPrice = price;
  costing::WriteConceptBack(day.files.set, line.LineConceptRecord, concept_record);
}

void WriteCentreQuantities(DaySession& day, const LineInHand& line) {
  const int month = day.run.SalesMonth;
  const bool month_slot = day.rules.add_month_slot;
  const bool month_valid = month >= 1 && month <= 12;
  // Month 0 stands for no month, so the day total is added even when the month is out of range;
  // CheckMonth raises the error afterwards.
  costing::CentreDayMonthTotals::AddQuantity(*day.files.set.lcc, line.LineConceptRecord,
                                             costing::ConceptCentreSalesRecord::kTotalsPosition,
                                             line.LineCentre, month_slot && month_valid ? month : 0,
                                             line.LineQuantity);
  if (month_slot) CheckMonth(month);
}

void WriteLocationQuantities(DaySession& day, const LineInHand& line) {
  // Checked before the write, unlike the centre version, so a wrong month leaves the day total
  // untouched as well.
  CheckMonth(day.run.SalesMonth);
  costing::CentreDayMonthTotals::AddQuantity(*day.files.set.vpl, line.LineConceptRecord, 1,
                                             line.LineLocation, day.run.SalesMonth,
                                             line.LineQuantity);
}

void ClearAdjustmentAmounts(DaySession& day) {
  auto& table = day.files.adjustments;
  for (int n = 1; n <= costing::AdjustmentPluRecord::kRecords; ++n) {
    costing::AdjustmentPluRecord record = table.Get(n);
    // PLU and name are kept so that ChooseAdjustmentRecord finds the same record for a PLU in the
    // next run.
    record.AdjustmentSalesFood = 0;
    record.AdjustmentSalesBeverage = 0;
    record.AdjustmentCostFood = 0;
    record.AdjustmentCostBeverage = 0;
    table.Put(n, record);
  }
}

void ClearDayBlock(DaySession& day) {
  common::Library& lib = day.lib;
  const StatusRowForm& form = day.rules.status_row;
  const bool by_location = day.rules.accumulator == SalesAccumulator::kByLocation;
  ShowStepNotice(lib,
                 by_location ? "Inicializando localizaciones, favor de esperar..."
                             : "Inicializando centros de consumo, favor de esperar...",
                 true, form);
  // The count comes from the code structure and not from the length of the accumulator file.
  int64_t total = costing::ConceptRecordCount(lib.state.CodeStructure);
  common::RecordWalk walk(lib, common::PercentProgress(65, "###.##%", total, form.figure_colour()));
  platform::RandomFile& file = by_location ? *day.files.set.vpl : *day.files.set.lcc;
  const int block = by_location ? 1 : costing::ConceptCentreSalesRecord::kTotalsPosition;
  for (int n = 1; n <= total; ++n) {
    walk.ShowProgress(n);
    costing::CentreDayMonthTotals::ClearDays(file, n, block);
  }
}

bool LoadDayQuantities(const costing::CentreDayMonthTotals& totals,
                       std::array<float, 9>* quantities) {
  bool any = false;
  // No early exit at the first quantity found: the loop must overwrite all nine elements of the
  // caller's array.
  for (int c = 1; c <= 9; ++c) {
    float quantity = static_cast<float>(FiniteOrZero(totals.Day(c)));
    (*quantities)[c - 1] = quantity;
    if (quantity != 0) any = true;
  }
  return any;
}

bool LoadCentreDayQuantities(const costing::ConceptCentreSalesRecord& record,
                             std::array<float, 9>* centre_quantities) {
  return LoadDayQuantities(record.Totals, centre_quantities);
}

}  // namespace dayinterface
