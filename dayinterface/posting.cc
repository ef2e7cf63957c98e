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

// The adjustment record a line's adjustment goes to: its PLU's record, else
// the first free one (which takes the PLU and name at once), else the last.
int ChooseAdjustmentRecord(DaySession& day, const LineInHand& line) {
  auto& table = day.files.adjustments;
  for (int n = 1; n <= costing::AdjustmentPluRecord::kRecords; ++n) {
    if (table.Get(n).AdjustmentPlu == line.LineAdjustmentPlu) return n;
  }
  for (int n = 1; n <= costing::AdjustmentPluRecord::kRecords; ++n) {
    costing::AdjustmentPluRecord record = table.Get(n);
    if (record.AdjustmentPlu != kFreePlu) continue;
    record.AdjustmentPlu = line.LineAdjustmentPlu;
    record.AdjustmentName = line.LineAdjustmentName.substr(0, 8) + std::string(7, ' ');
    table.Put(n, record);
    return n;
  }
  return costing::AdjustmentPluRecord::kRecords;
}

// A month outside 1-12 would address another centre's bytes.
void CheckMonth(int month) {
  if (month < 1 || month > 12) throw platform::RunTimeError(9, "Subscript out of range");
}

}  // namespace

void PostSaleLine(DaySession& day, const LineInHand& line, costing::ConceptRecord& concept_record) {
  DayRun& run = day.run;
  const bool by_location = day.rules.accumulator == SalesAccumulator::kByLocation;
  const int slot = by_location ? line.LineLocation : line.LineCentre;
  switch (concept_record.SalesClass()) {
    case 'N':
      run.OtherSalesTotal += line.LineNetAmount;
      return;
    case 'A':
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
  if (day.rules.add_month_slot) AddQuantityToMonthSlot(day, line);
}

void BookAdjustment(DaySession& day, const LineInHand& line,
                    const costing::ConceptRecord& concept_record) {
  if (line.AdjustmentSum == 0) return;
  costing::RecipeCosting costing(day.lib.state, costing::RecipeFilesOf(day.files.set));
  double cost = costing.ConceptCost(concept_record) * line.AdjustmentShare;
  if (day.rules.adjustment_cost_times_quantity) cost *= line.LineQuantity;
  double sale = line.AdjustmentValue;

  int n = ChooseAdjustmentRecord(day, line);
  auto& table = day.files.adjustments;
  costing::AdjustmentPluRecord record = table.Get(n);
  if (concept_record.SalesClass() == 'A') {
    record.AdjustmentSalesFood = FiniteOrZero(record.AdjustmentSalesFood) + sale;
    record.AdjustmentCostFood = FiniteOrZero(record.AdjustmentCostFood) + cost;
  } else {
    record.AdjustmentSalesBeverage = FiniteOrZero(record.AdjustmentSalesBeverage) + sale;
    record.AdjustmentCostBeverage = FiniteOrZero(record.AdjustmentCostBeverage) + cost;
  }
  table.Put(n, record);
}

void WriteBackNetUnitPrice(DaySession& day, const LineInHand& line,
                           costing::ConceptRecord& concept_record) {
  if (line.LineQuantity == 0 || line.LineGrossAmount == 0) return;
  double price = platform::Divide(line.LineGrossAmount / line.LineQuantity, day.TaxDivisor());
  double direction = 2;  // a higher price
  if (day.rules.price_write_back == PriceWriteBack::kByOption6) {
    char option = day.parameters().ReportOption(6);
    direction = platform::Val(std::string_view(&option, 1));
  }
  bool store = (direction == 1 && price < concept_record.NetUnitPrice) ||
               (direction == 2 && price > concept_record.NetUnitPrice);
  if (!store) return;
  concept_record.NetUnitPrice = price;
  costing::WriteConceptBack(day.files.set, line.LineConceptRecord, concept_record);
}

void WriteCentreQuantities(DaySession& day, const LineInHand& line) {
  auto& lcc = day.files.set.lcc;
  costing::ConceptCentreSalesRecord record = lcc.Get(line.LineConceptRecord);
  double& day_total = record.Totals.Day(line.LineCentre);
  day_total = FiniteOrZero(day_total) + line.LineQuantity;
  lcc.Put(line.LineConceptRecord, record);
}

void AddQuantityToMonthSlot(DaySession& day, const LineInHand& line) {
  const DayRun& run = day.run;
  CheckMonth(run.SalesMonth);
  auto& lcc = day.files.set.lcc;
  costing::ConceptCentreSalesRecord record = lcc.Get(line.LineConceptRecord);
  double& month_total = record.Totals.Month(line.LineCentre, run.SalesMonth);
  month_total = FiniteOrZero(month_total) + line.LineQuantity;
  lcc.Put(line.LineConceptRecord, record);
}

void WriteLocationQuantities(DaySession& day, const LineInHand& line) {
  CheckMonth(day.run.SalesMonth);
  auto& vpl = day.files.set.vpl;
  costing::ConceptLocationSalesRecord record = vpl.Get(line.LineConceptRecord);
  double& day_total = record.Day(line.LineLocation);
  day_total = FiniteOrZero(day_total) + line.LineQuantity;
  double& month_total = record.Month(line.LineLocation, day.run.SalesMonth);
  month_total = FiniteOrZero(month_total) + line.LineQuantity;
  vpl.Put(line.LineConceptRecord, record);
}

void ClearAdjustmentAmounts(DaySession& day) {
  auto& table = day.files.adjustments;
  for (int n = 1; n <= costing::AdjustmentPluRecord::kRecords; ++n) {
    costing::AdjustmentPluRecord record = table.Get(n);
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
  int64_t total = costing::ConceptRecordCount(lib.state.CodeStructure);
  common::RecordWalk walk(lib, common::PercentProgress(65, "###.##%", total, form.figure_colour()));
  for (int n = 1; n <= total; ++n) {
    walk.ShowProgress(n);
    if (by_location) {
      costing::ConceptLocationSalesRecord record = day.files.set.vpl.Get(n);
      record.DayTotals.fill(0);
      day.files.set.vpl.Put(n, record);
      continue;
    }
    costing::ConceptCentreSalesRecord record = day.files.set.lcc.Get(n);
    record.Totals.DayTotals.fill(0);
    day.files.set.lcc.Put(n, record);
  }
}

bool LoadDayQuantities(const costing::CentreDayMonthTotals& totals,
                       std::array<float, 9>* quantities) {
  bool any = false;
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
