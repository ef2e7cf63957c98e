/*
 * Runs one posting of the day's bar-code sales from start to finish, as a fixed sequence of steps
 * around a single DaySession. The steps share that session, so their order is part of the logic.
 * The numbers behind the calls give each step's place in the run.
 */
#include "inventory/upoqtx.h"

#include "common/library.h"
#include "costing/master_file_set.h"
#include "costing/program_start.h"
#include "dayinterface/day_session.h"
#include "dayinterface/day_steps.h"
#include "dayinterface/posting.h"
#include "dayinterface/sales_date.h"
#include "inventory/upc_posting.h"

namespace inventory {

void RunUpoqtx(common::Library& lib) {
  dayinterface::DaySession day(lib, UpoqtxRules());
  // The posting refers to day, and day's rules then get a hook bound to the posting, so both must
  // live until the last step.
  UpcPosting posting(day);
  day.rules.match_line = posting.Hook();

  costing::ProgramStartOptions options;
  options.files.vpl = options.files.lci = options.files.tit = options.files.tsa = true;
  options.screen_subtitle = "Ventas-->Inventarios";
  options.before_file_set = [&day] {
    dayinterface::SetUpRun(day);                // 1
    dayinterface::OpenDayTables(day);           // 2-3
    dayinterface::ClearAdjustmentAmounts(day);  // 2
  };
  costing::StartCostProgram(lib, options, &day.files.set);  // 4-5

  dayinterface::ActOn(day, posting.RebuildIndex());                                         // 6
  dayinterface::SalesDateOutcome date = dayinterface::FindSalesDateAndCheckClosedDay(day);  // 7, 9
  dayinterface::ActOn(day, date.outcome);
  // Without a valid date PostDay is skipped, yet the steps from the error list on follow both
  // branches.
  if (date.valid) {
    dayinterface::PostDay(day);  // 10-12
  } else {
    dayinterface::PrintInvalidDateMessage(day);  // 8
  }
  dayinterface::FinishErrorList(day);     // 13
  PrintUpcOutflowReport(day);             // 14
  lib.ShowEndMessage();                   // 15
  dayinterface::WriteClosingStatus(day);  // 16
}

}  // namespace inventory
