/*
 * Runs the day's explosion from start to end: it opens the master files, empties the day use per
 * warehouse, adds the ingredients of the concepts sold and prints the outflow report from the
 * totals just built.
 */
#include "inventory/qinqtx.h"

#include "costing/master_file_set.h"
#include "costing/master_records.h"
#include "costing/program_start.h"
#include "inventory/outflow_report.h"
#include "inventory/recipe_explosion.h"

namespace inventory {

void RunQinqtx(common::Library& lib) {
  // The day to explode: the last sales date that a day interface posted.
  costing::ProgramStartOptions options;
  options.files = costing::Dcpqtx3FileOptions();
  options.screen_subtitle = "Cuantifica insumos";
  options.last_sales_date = costing::LastSalesDateCheck::kEndMessage;
  costing::MasterFileSet set;
  costing::ProgramStart start = costing::StartCostProgram(lib, options, &set);
  if (start.outcome == costing::ProgramStart::kEnded) return;
  costing::ParameterRecord parameters = set.parameters.Get(1);
  ExplosionRun run;
  run.LastSalesDate = start.LastSalesDate;
  run.SalesMonth = start.SalesMonth;
  // With '1' the waste percentage raises each quantity: 2 per unit at 10 percent posts as 2.2.
  run.ApplyWasteInExplosion = parameters.ApplyWasteInExplosion;
  lib.GetMonthAbbreviation();
  OutflowReportInput report;
  report.LastSalesDay = lib.state.DateDay;
  report.LastSalesMonthName = lib.state.DateMonth;
  report.LastSalesYear = lib.state.DateYear;

  // Must come before the explosion, which adds to the day figures it finds.
  ClearWarehouseDayUse(lib, set.lci);

  lib.state.StatusText = common::Library::T("Cuantificando insumos, favor de esperar...");
  lib.ShowNotice();
  lib.SetBrightText();
  ExplosionFiles files{&set.ingredients, &set.sub_recipes, &set.composites,
                       &set.concepts,    &set.lcc,         &set.lci};
  // There is no return in this branch: the report is skipped only because EndProgram does not come
  // back.
  if (ExplodeConceptsSold(lib, files, run) == ExplosionEnd::kPrintCancelled) {
    // What was posted stays; no report and no end message.
    lib.EndProgram();
  }

  report.Ingredients = &set.ingredients;
  report.WarehouseUse = &set.lci;
  report.OutflowReportUnitSwitch = parameters.OutflowReportUnitSwitch;
  // Read after the explosion, which counts a concept once however many of its ingredients were
  // damaged.
  report.DamagedCount = run.DamagedCount;
  PrintOutflowReport(lib, kRecipeOutflowReport, report);

  lib.ShowEndMessage();
}

}  // namespace inventory
