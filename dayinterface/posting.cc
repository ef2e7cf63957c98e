#include "dayinterface/posting.h"

#include <string>

#include "common/number_format.h"
#include "costing/item_codes.h"
#include "costing/recipe_costing.h"
#include "dayinterface/day_notices.h"
#include "dayinterface/sale_line_intake.h"
#include "platform/coding.h"
#include "platform/runtime_error.h"

namespace dayinterface {

namespace {

constexpr char kFreePlu[] = "     ";

// The adjustment record a line's adjustment goes to: its PLU's record, else
// the first free one (which takes the PLU and name at once), else the last.
int ChooseAdjustmentRecord(DaySession& day) {
  auto& table = day.files.adjustments;
  const DayRun& run = day.run;
  for (int n = 1; n <= costing::AdjustmentPluRecord::kRecords; ++n) {
    if (table.Get(n).AdjustmentPlu == run.LineAdjustmentPlu) return n;
  }
  for (int n = 1; n <= costing::AdjustmentPluRecord::kRecords; ++n) {
    costing::AdjustmentPluRecord record = table.Get(n);
    if (record.AdjustmentPlu != kFreePlu) continue;
    record.AdjustmentPlu = run.LineAdjustmentPlu;
    record.AdjustmentName = run.LineAdjustmentName.substr(0, 8) + std::string(7, ' ');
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

void PostSaleLine(DaySession& day, const costing::SaleRecord& line, int record_number,
                  costing::ConceptRecord& concept_record) {
  DayRun& run = day.run;
  switch (concept_record.SalesClass()) {
    case 'N':
      run.OtherSalesTotal += run.LineNetAmount;
      return;
    case 'A':
      run.FoodSalesByCentre[run.LineCentre - 1] += run.LineNetAmount;
      break;
    case 'B':
      run.BeverageSalesByCentre[run.LineCentre - 1] += run.LineNetAmount;
      break;
    default:
      PrintSaleLineError(day, line, record_number, SaleLineError::kNoSalesClass,
                         concept_record.ConceptCode);
      return;
  }
  BookAdjustment(day, concept_record);
  WriteBackNetUnitPrice(day, concept_record);
  WriteCentreQuantities(day);
  if (day.rules.add_month_slot) AddQuantityToMonthSlot(day);
}

void BookAdjustment(DaySession& day, const costing::ConceptRecord& concept_record) {
  const DayRun& run = day.run;
  if (run.AdjustmentSum == 0) return;
  costing::RecipeCosting costing(day.lib.state, costing::RecipeFilesOf(day.files.set));
  double cost = costing.ConceptCost(concept_record) * run.AdjustmentShare;
  if (day.rules.adjustment_cost_times_quantity) cost *= run.LineQuantity;
  double sale = run.AdjustmentValue;

  int n = ChooseAdjustmentRecord(day);
  auto& table = day.files.adjustments;
  costing::AdjustmentPluRecord record = table.Get(n);
  if (concept_record.SalesClass() == 'A') {
    record.AdjustmentSalesFood += sale;
    record.AdjustmentCostFood += cost;
  } else {
    record.AdjustmentSalesBeverage += sale;
    record.AdjustmentCostBeverage += cost;
  }
  table.Put(n, record);
}

void WriteBackNetUnitPrice(DaySession& day, costing::ConceptRecord& concept_record) {
  const DayRun& run = day.run;
  if (run.LineQuantity == 0 || run.LineGrossAmount == 0) return;
  double price = platform::Divide(run.LineGrossAmount / run.LineQuantity, day.TaxDivisor());
  double direction = 2;  // a higher price
  if (day.rules.price_write_back == PriceWriteBack::kByOption6) {
    char option = day.parameters().ReportOption(6);
    direction = platform::Val(std::string_view(&option, 1));
  }
  bool store = (direction == 1 && price < concept_record.NetUnitPrice) ||
               (direction == 2 && price > concept_record.NetUnitPrice);
  if (!store) return;
  concept_record.NetUnitPrice = price;
  costing::WriteConceptBack(day.files.set, run.LineConceptRecord, concept_record);
}

void WriteCentreQuantities(DaySession& day) {
  const DayRun& run = day.run;
  auto& lcc = day.files.set.lcc;
  costing::ConceptCentreSalesRecord record = lcc.Get(run.LineConceptRecord);
  record.Totals.Day(run.LineCentre) += run.LineQuantity;
  lcc.Put(run.LineConceptRecord, record);
}

void AddQuantityToMonthSlot(DaySession& day) {
  const DayRun& run = day.run;
  CheckMonth(run.SalesMonth);
  auto& lcc = day.files.set.lcc;
  costing::ConceptCentreSalesRecord record = lcc.Get(run.LineConceptRecord);
  record.Totals.Month(run.LineCentre, run.SalesMonth) += run.LineQuantity;
  lcc.Put(run.LineConceptRecord, record);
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
  ShowStepNotice(lib, "Inicializando centros de consumo, favor de esperar...", true, form);
  int64_t total = costing::ConceptRecordCount(lib.state.CodeStructure);
  auto& lcc = day.files.set.lcc;
  for (int n = 1; n <= total; ++n) {
    ShowProgressFigure(lib, 65, common::FormatPicture("###.##%", {100.0 * n / total}), form);
    costing::ConceptCentreSalesRecord record = lcc.Get(n);
    record.Totals.DayTotals.fill(0);
    lcc.Put(n, record);
  }
}

bool LoadCentreDayQuantities(const costing::ConceptCentreSalesRecord& record,
                             std::array<float, 9>* centre_quantities) {
  bool any = false;
  for (int c = 1; c <= 9; ++c) {
    float quantity = static_cast<float>(record.Totals.Day(c));
    (*centre_quantities)[c - 1] = quantity;
    if (quantity != 0) any = true;
  }
  return any;
}

}  // namespace dayinterface
