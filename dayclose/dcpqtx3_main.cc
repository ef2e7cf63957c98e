// DCPQTX3: closes one day of the point-of-sale system into the cost system
// by consumption centre. Started without arguments; asks nothing.
#include "common/program_frame.h"
#include "costing/day_interface_rules.h"
#include "costing/day_session.h"
#include "costing/posting.h"
#include "costing/report_cdc.h"
#include "costing/sales_date.h"
#include "dayclose/day_interface.h"

namespace {

// The run in its order; a day already closed, a print cancel during the
// index build and a failed sort end it inside their steps.
void CloseDay(common::Library& lib) {
  costing::DaySession day(lib, costing::Dcpqtx3Rules());
  dayclose::SetUpRun(day);                                          // 1-2
  dayclose::OpenDayTables(day);                                     // 3
  dayclose::OpenFileSetAndLoadStartup(day);                         // 4-5
  dayclose::SetUpDayScreen(day);                                    // 6
  bool date_valid = dayclose::FindSalesDateAndCheckClosedDay(day);  // 7
  costing::ClearAdjustmentAmounts(day);                             // 8
  dayclose::ClearDayBlockAndBuildIndex(day);                        // 9
  if (date_valid) {
    dayclose::PostDay(day);  // 11-12
  } else {
    costing::PrintInvalidDateMessage(day);  // 10
  }
  dayclose::FinishErrorList(day);        // 13
  costing::ShowPrintingThenReport(day);  // 14
  lib.ShowEndMessage();                  // 15
  dayclose::WriteClosingStatus(day);     // 16
}

}  // namespace

int main() {
  return common::RunProgram({common::Edition::kA, common::HandlerVariant::kStandard}, CloseDay);
}
