/*
 * Posts the day's sale lines that carry a bar code as warehouse use of an ingredient. UpoqtxRules
 * sets how the day's lines are read, RebuildIndex prepares the bar code index, and the hook hands
 * each line to MatchAndPost, which finds the ingredient and books the quantity. The index must be
 * rebuilt before lines are matched. PrintUpcOutflowReport then reports from the same ingredient
 * and warehouse use files.
 */
#include "inventory/upc_posting.h"

#include <optional>

#include "costing/item_codes.h"
#include "costing/master_file_set.h"
#include "dayinterface/sale_line_intake.h"
#include "inventory/outflow_report.h"

namespace inventory {

// Starts from a full set of rules and overrides some, so a change to Dcpqtx3Rules also changes
// this run wherever no line below sets the field.
dayinterface::DayInterfaceRules UpoqtxRules() {
  // The sales-date windows and the line intake are DCPQTX3's but for these.
  dayinterface::DayInterfaceRules rules = dayinterface::Dcpqtx3Rules();
  rules.reading_end = dayinterface::ReadingEnd::kConsecutiveNonDigit;
  rules.passed_over_types = "023456789";
  rules.skip_mark_ignores_line = true;
  rules.only_lines_marked_rg = true;
  rules.ignore_plu_zero_in_second_or_third = true;
  // The run clears the adjustment table's amounts but books nothing into
  // it: the proration only reduces the line's amount.
  rules.adjustment_table = false;
  rules.has_second_tax = false;
  rules.second_tax_percent = 0;
  rules.closing_status_file = kUpcClosingStatusFileName;
  rules.point_of_sale_menu = kUpcPointOfSaleMenu;
  rules.reading_notice = "Acumulando ventas de UPC por CDC, favor de esperar...";
  return rules;
}

dayinterface::LineMatchHook UpcPosting::Hook() {
  // The hook holds this, so the UpcPosting object must outlive the session that calls it.
  return [this](dayinterface::DaySession&, dayinterface::LineInHand& line) { MatchAndPost(line); };
}

dayinterface::StepOutcome UpcPosting::RebuildIndex() {
  index_ = RebuildUpcIndex(day_.lib, day_.files.set);
  // A print cancel and a failed sort both end the run, so no line is matched against an incomplete
  // index.
  return index_.result == dayinterface::IndexBuildResult::kDone
             ? dayinterface::StepOutcome::kGoOn
             : dayinterface::StepOutcome::kEndRun;
}

// Resolves the line in three steps: bar code to ingredient code, code to record number, number to
// record. A failure at any step prints its own error and returns before anything is posted.
void UpcPosting::MatchAndPost(dayinterface::LineInHand& line) {
  using dayinterface::SaleLineError;
  costing::MasterFileSet& set = day_.files.set;
  std::optional<UpcIngredientIndexRecord> found = SearchUpcIndex(index_, line.record.UpcCode());
  if (!found) {
    dayinterface::PrintSaleLineError(day_, line, SaleLineError::kNoUpcIngredient);
    return;
  }
  line.LineIngredientRecord = costing::ItemRecordNumber(
      found->IndexIngredientCode, costing::ItemFile::kIngredient, day_.lib.state.CodeStructure);
  // Record numbers start at 1, so a lower one means that the code has no place in the code
  // structure. It has to be caught before the number is used to read the file.
  if (line.LineIngredientRecord < 1) {
    dayinterface::PrintSaleLineError(day_, line, SaleLineError::kBadUpcPointer);
    return;
  }
  costing::IngredientRecord ingredient = set.ingredients.Get(line.LineIngredientRecord);
  // The index was built from undeleted ingredients, but the record read here is the one that gets
  // posted, so it is tested again.
  if (ingredient.IsDeleted()) {
    dayinterface::PrintSaleLineError(day_, line, SaleLineError::kNoIngredient,
                                     ingredient.IngredientCode);
    return;
  }
  // The line's quantity is the use itself: one unit per unit sold, no waste.
  use_.SalesMonth = day_.run.SalesMonth;
  use_.QuantityPerUnit = 1;
  use_.ConceptDayQuantity = line.LineQuantity;
  ExplosionFiles files;
  // Only the warehouse use file is handed over; the other members of files keep their defaults.
  files.WarehouseUse = &set.lci;
  PostIngredientUse(day_.lib, files, found->IndexIngredientCode, ingredient, line.LineCentre, use_);
}

void PrintUpcOutflowReport(dayinterface::DaySession& day) {
  costing::MasterFileSet& set = day.files.set;
  // Opened here because the rebuild closes its own stock file after the walk.
  auto stock = costing::OpenRecords<IngredientStockRecord>(
      day.lib.env().files(), set.DerivedName(costing::DerivedFile::kExi));
  OutflowReportInput report;
  // The report input borrows these files by pointer, so stock must stay open until
  // PrintOutflowReport returns.
  report.Ingredients = &set.ingredients;
  report.WarehouseUse = &set.lci;
  report.Stock = &stock;
  report.DaySalesDay = day.run.SalesDateDay;
  report.DaySalesMonthName = day.run.SalesDateMonthName;
  report.DaySalesYear = day.run.SalesDateYear;
  report.UpcSalesTotal = day.run.UpcSalesTotal;
  report.SalesTaxPercent = day.parameters().SalesTaxPercent;
  PrintOutflowReport(day.lib, kUpcOutflowReport, report);
  stock.Close();
}

}  // namespace inventory
