#include "dayclose/day_interface.h"

#include <string>
#include <utility>

#include "common/basic_text.h"
#include "costing/day_records.h"
#include "costing/file_names.h"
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

namespace {

constexpr int kPrinterLineWidth = 150;

platform::RecordFile<costing::ClosingStatusRecord> OpenClosingStatus(
    dayinterface::DaySession& day) {
  return costing::OpenRecords<costing::ClosingStatusRecord>(day.lib.env().files(),
                                                            costing::kClosingStatusFileName);
}

}  // namespace

void RunDayInterface(common::Library& lib, dayinterface::DayInterfaceRules rules) {
  dayinterface::DaySession day(lib, std::move(rules));
  SetUpRun(day);  // 1-2
  if (day.rules.alternate_recipes) dayinterface::ReadRecipeSelector(day);
  if (day.rules.confirm_reanalysis) ConfirmReanalysis(day);
  OpenDayTables(day);                                     // 3
  OpenFileSetAndLoadStartup(day);                         // 4-5
  SetUpDayScreen(day);                                    // 6
  bool date_valid = FindSalesDateAndCheckClosedDay(day);  // 7
  dayinterface::ClearAdjustmentAmounts(day);              // 8
  ClearDayBlockAndBuildIndex(day);                        // 9
  if (date_valid) {
    PostDay(day);  // 11-12
  } else {
    dayinterface::PrintInvalidDateMessage(day);  // 10
  }
  FinishErrorList(day);                       // 13
  dayinterface::ShowPrintingThenReport(day);  // 14
  lib.ShowEndMessage();                       // 15
  WriteClosingStatus(day);                    // 16
}

void SetUpRun(dayinterface::DaySession& day) {
  day.printer().SetWidth(kPrinterLineWidth);
  day.run.OtherTypeLimit = day.rules.other_type_limit;
  day.run.SecondTaxPercent = day.rules.has_second_tax ? day.rules.second_tax_percent : 0;
}

void OpenDayTables(dayinterface::DaySession& day) {
  platform::FileSystem& files = day.lib.env().files();
  day.files.adjustments =
      costing::OpenRecords<costing::AdjustmentPluRecord>(files, costing::kAdjustmentFileName);
  auto terminals = costing::OpenRecords<costing::IgnoredTerminalsRecord>(
      files, costing::kIgnoredTerminalsFileName);
  day.run.IgnoredTerminals = terminals->Get(1);
  terminals->Close();
}

void OpenFileSetAndLoadStartup(dayinterface::DaySession& day) {
  costing::MasterFileOptions options = costing::Dcpqtx3FileOptions();
  options.lci = day.rules.open_ingredient_use;
  options.plu_index_record_length = day.rules.index_record_length;
  day.files.set = costing::OpenMasterFileSet(day.lib.env().files(), options);
  if (day.rules.alternate_recipes) dayinterface::OpenAlternateRecipes(day);
  costing::ReadParameterRecord(day.files.set, day.lib.state);
  if (day.rules.read_rule_style) day.lib.ReadRuleStyle();
  day.lib.BuildHeaderDate();
}

void SetUpDayScreen(dayinterface::DaySession& day) {
  day.lib.SetUpScreen("INTERFASE VELOR", "Ventas-->Costos");
}

bool FindSalesDateAndCheckClosedDay(dayinterface::DaySession& day) {
  bool valid = dayinterface::FindSalesDate(day);
  if (valid && day.rules.closed_day_check && !day.run.ClosedDayChecked) CheckClosedDay(day);
  return valid;
}

void CheckClosedDay(dayinterface::DaySession& day) {
  day.run.ClosedDayChecked = true;
  day.run.SalesDate = dayinterface::YymmddFromMmddyy(day.run.SalesDateText);
  auto closing = OpenClosingStatus(day);
  // A plain comparison of the six characters: a missing or empty file
  // never matches.
  std::string closed_date = closing.Get(1).ClosedSalesDate;
  if (closed_date != day.run.SalesDate) {
    closing->Close();
    return;
  }
  // The day was processed already: nothing is posted, printed or written.
  day.lib.env().files().CloseAll();
  day.lib.Beep();
  day.lib.ReplaceProgram(kPointOfSaleMenu);
}

void ClearDayBlockAndBuildIndex(dayinterface::DaySession& day,
                                const dayinterface::PluIndexBuildSpec* index_spec) {
  dayinterface::ClearDayBlock(day);
  dayinterface::PluIndexBuildSpec spec;
  spec.record_length = day.rules.index_record_length;
  if (index_spec != nullptr) {
    spec = *index_spec;
  } else if (day.files.alternate_recipes) {
    spec = dayinterface::AlternatePluIndexBuildSpec(day.files.alternate_recipes);
  }
  dayinterface::PluIndexBuildOutcome outcome =
      dayinterface::BuildPluConceptIndex(day.lib, day.files.set, spec);
  // A print cancel at a concept, or a failed sort (its message is on the
  // screen), ends the run with all files closed.
  if (outcome.result != dayinterface::PluIndexBuildResult::kDone) day.lib.EndProgram();
}

void PostDay(dayinterface::DaySession& day) {
  dayinterface::ResetDayTotals(day.run);
  costing::StoreLastSalesDate(day.files.set, day.run.SalesDate);
  dayinterface::ReadDay(day);
}

void FinishErrorList(dayinterface::DaySession& day) {
  if (!day.run.ErrorsPrinted) return;
  dayinterface::PrintNotCostedTotal(day);
  day.lib.EjectPage();
}

void WriteClosingStatus(dayinterface::DaySession& day) {
  platform::Clock& clock = day.lib.env().clock();
  std::string date = clock.Date();  // MM-DD-YYYY
  costing::ClosingStatusRecord record;
  record.ClosedSalesDate = day.run.SalesDate;
  record.ClosedRunDate =
      common::Mid(date, 9, 2) + common::Mid(date, 1, 2) + common::Mid(date, 4, 2);
  record.ClosedRunTime = common::Mid(clock.Time(), 1, 5);
  auto closing = OpenClosingStatus(day);
  closing.Put(1, record);
  day.lib.env().files().CloseAll();
}

}  // namespace dayclose
