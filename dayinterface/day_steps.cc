#include "dayinterface/day_steps.h"

#include "costing/master_file_set.h"
#include "dayinterface/day_reading.h"
#include "dayinterface/sale_line_intake.h"

namespace dayinterface {

void ActOn(DaySession& day, StepOutcome outcome) {
  switch (outcome) {
    case StepOutcome::kGoOn:
      return;
    case StepOutcome::kEndRun:
      day.lib.EndProgram();
    case StepOutcome::kToPointOfSaleMenu:
      // Nothing is posted, printed or written.
      day.lib.env().files().CloseAll();
      day.lib.Beep();
      day.lib.ReplaceProgram(kPointOfSaleMenu);
      return;
  }
}

StepOutcome BuildIndex(DaySession& day, const PluIndexBuildSpec& spec) {
  PluIndexBuildOutcome outcome = BuildPluConceptIndex(day.lib, day.files.set, spec);
  if (outcome.result != PluIndexBuildResult::kDone) return StepOutcome::kEndRun;
  day.files.plu_table = SortedIndexTable::Load(*day.files.set.plu_index, day.files.set.IndexCount);
  return StepOutcome::kGoOn;
}

void PostDay(DaySession& day) {
  ResetDayTotals(day.run);
  costing::StoreLastSalesDate(day.files.set, day.run.SalesDate);
  ReadDay(day);
}

void FinishErrorList(DaySession& day) {
  if (!day.run.ErrorsPrinted) return;
  PrintNotCostedTotal(day);
  day.lib.EjectPage();
}

}  // namespace dayinterface
