/*
 * Runs one day close from start-up to the closing record, with the rules of the build choosing the
 * branches. One DaySession carries the open files and the run's values through the steps, so their
 * order matters: start-up fills the file set, the sales date settles whether posting happens, and
 * ActOn ends the run where a step's outcome asks for it.
 */
#include "dayclose/day_interface.h"

#include <utility>

#include "costing/master_file_set.h"
#include "dayclose/reanalysis_confirmation.h"
#include "dayinterface/alternate_recipes.h"
#include "dayinterface/day_reading.h"
#include "dayinterface/plu_index.h"
#include "dayinterface/posting.h"
#include "dayinterface/report_cdc.h"
#include "dayinterface/sale_line_intake.h"
#include "dayinterface/sales_date.h"

namespace dayclose {

void RunDayInterface(common::Library& lib, dayinterface::DayInterfaceRules rules) {
  dayinterface::DaySession day(lib, std::move(rules));
  costing::StartCostProgram(lib, StartOptions(day), &day.files.set);          // 1-6
  dayinterface::SalesDateOutcome date = FindSalesDateAndCheckClosedDay(day);  // 7
  // Comes before the first clearing, so a day already closed ends here with its adjustment amounts
  // and day block untouched.
  dayinterface::ActOn(day, date.outcome);
  dayinterface::ClearAdjustmentAmounts(day);                  // 8
  dayinterface::ActOn(day, ClearDayBlockAndBuildIndex(day));  // 9
  if (date.valid) {
    dayinterface::PostDay(day);  // 11-12
  } else {
    // An invalid date skips the posting only: the index is already rebuilt, and the reports and
    // the closing record still follow.
    dayinterface::PrintInvalidDateMessage(day);  // 10
  }
  dayinterface::FinishErrorList(day);         // 13
  dayinterface::ShowPrintingThenReport(day);  // 14
  lib.ShowEndMessage();                       // 15
  dayinterface::WriteClosingStatus(day);      // 16
}

// Both callbacks hold day by reference, so the session must outlive the start-up that calls them.
costing::ProgramStartOptions StartOptions(dayinterface::DaySession& day) {
  const dayinterface::DayInterfaceRules& rules = day.rules;
  costing::MasterFileOptions files = costing::Dcpqtx3FileOptions();
  files.lci = rules.open_ingredient_use;
  files.plu_index_record_length = rules.index_record_length;
  return {.files = files,
          .read_rule_style = rules.read_rule_style,
          .screen_subtitle = "Ventas-->Costos",
          .before_file_set =
              [&day] {
                dayinterface::SetUpRun(day);  // 1-2
                if (day.rules.alternate_recipes) dayinterface::ReadRecipeSelector(day);
                if (day.rules.confirm_reanalysis) dayinterface::ActOn(day, ConfirmReanalysis(day));
                dayinterface::OpenDayTables(day);  // 3
              },
          .with_file_set =
              [&day] {
                // Waits for the file set because the name of the XX2 file is derived from it.
                if (day.rules.alternate_recipes) dayinterface::OpenAlternateRecipes(day);
              }};
}

dayinterface::StepOutcome ClearDayBlockAndBuildIndex(
    dayinterface::DaySession& day, const dayinterface::PluIndexBuildSpec* index_spec) {
  dayinterface::ClearDayBlock(day);
  dayinterface::PluIndexBuildSpec spec;
  spec.record_length = day.rules.index_record_length;
  if (index_spec != nullptr) {
    spec = *index_spec;
  } else if (day.files.alternate_recipes) {
    // Replaces the whole spec, including the record length taken from the rules.
    spec = dayinterface::AlternatePluIndexBuildSpec(day.files.alternate_recipes);
  }
  return dayinterface::BuildIndex(day, spec);
}

}  // namespace dayclose
