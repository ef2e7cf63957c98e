#include "dayclose/day_interface.h"

#include <string>
#include <utility>

#include "common/basic_text.h"
#include "costing/alternate_recipes.h"
#include "costing/day_reading.h"
#include "costing/day_records.h"
#include "costing/file_names.h"
#include "costing/master_file_set.h"
#include "costing/plu_index.h"
#include "costing/posting.h"
#include "costing/report_cdc.h"
#include "costing/sale_line_intake.h"
#include "costing/sales_date.h"
#include "dayclose/reanalysis_confirmation.h"

namespace dayclose {

namespace {

constexpr int kPrinterLineWidth = 150;

std::unique_ptr<platform::RandomFile> OpenClosingStatus(costing::DaySession& day) {
  return costing::OpenRecordFile(day.lib.env().files(), costing::kClosingStatusFileName,
                                 costing::ClosingStatusRecord::kLength);
}

}  // namespace

void RunDayInterface(common::Library& lib, costing::DayInterfaceRules rules) {
  costing::DaySession day(lib, std::move(rules));
  SetUpRun(day);  // 1-2
  if (day.rules.alternate_recipes) costing::ReadRecipeSelector(day);
  if (day.rules.confirm_reanalysis) ConfirmReanalysis(day);
  OpenDayTables(day);                                     // 3
  OpenFileSetAndLoadStartup(day);                         // 4-5
  SetUpDayScreen(day);                                    // 6
  bool date_valid = FindSalesDateAndCheckClosedDay(day);  // 7
  costing::ClearAdjustmentAmounts(day);                   // 8
  ClearDayBlockAndBuildIndex(day);                        // 9
  if (date_valid) {
    PostDay(day);  // 11-12
  } else {
    costing::PrintInvalidDateMessage(day);  // 10
  }
  FinishErrorList(day);                  // 13
  costing::ShowPrintingThenReport(day);  // 14
  lib.ShowEndMessage();                  // 15
  WriteClosingStatus(day);               // 16
}

void SetUpRun(costing::DaySession& day) {
  day.printer().SetWidth(kPrinterLineWidth);
  day.run.OtherTypeLimit = day.rules.other_type_limit;
  day.run.SecondTaxPercent = day.rules.has_second_tax ? day.rules.second_tax_percent : 0;
}

void OpenDayTables(costing::DaySession& day) {
  platform::FileSystem& files = day.lib.env().files();
  day.files.adjustments = costing::OpenRecordFile(files, costing::kAdjustmentFileName,
                                                  costing::AdjustmentPluRecord::kLength);
  auto terminals = costing::OpenRecordFile(files, costing::kIgnoredTerminalsFileName,
                                           costing::IgnoredTerminalsRecord::kLength);
  day.run.IgnoredTerminals = terminals->Get(1);
  terminals->Close();
}

void OpenFileSetAndLoadStartup(costing::DaySession& day) {
  costing::MasterFileOptions options = costing::Dcpqtx3FileOptions();
  options.lci = day.rules.open_ingredient_use;
  options.plu_index_record_length = day.rules.index_record_length;
  day.files.set = costing::OpenMasterFileSet(day.lib.env().files(), options);
  if (day.rules.alternate_recipes) costing::OpenAlternateRecipes(day);
  costing::ReadParameterRecord(day.files.set, day.lib.state);
  if (day.rules.read_rule_style) day.lib.ReadRuleStyle();
  day.lib.BuildHeaderDate();
}

void SetUpDayScreen(costing::DaySession& day) {
  day.lib.SetUpScreen("INTERFASE VELOR", "Ventas-->Costos");
}

bool FindSalesDateAndCheckClosedDay(costing::DaySession& day) {
  bool valid = costing::FindSalesDate(day);
  if (valid && day.rules.closed_day_check && !day.run.ClosedDayChecked) CheckClosedDay(day);
  return valid;
}

void CheckClosedDay(costing::DaySession& day) {
  day.run.ClosedDayChecked = true;
  day.run.SalesDate = costing::YymmddFromMmddyy(day.run.SalesDateText);
  auto closing = OpenClosingStatus(day);
  // A plain comparison of the six characters: a missing or empty file
  // never matches.
  std::string closed_date = closing->Get(1).substr(0, 6);
  if (closed_date != day.run.SalesDate) {
    closing->Close();
    return;
  }
  // The day was processed already: nothing is posted, printed or written.
  day.lib.env().files().CloseAll();
  day.lib.Beep();
  day.lib.ReplaceProgram(kPointOfSaleMenu);
}

void ClearDayBlockAndBuildIndex(costing::DaySession& day,
                                const costing::PluIndexBuildSpec* index_spec) {
  costing::ClearDayBlock(day);
  costing::PluIndexBuildSpec spec;
  spec.record_length = day.rules.index_record_length;
  if (index_spec != nullptr) {
    spec = *index_spec;
  } else if (day.files.alternate_recipes) {
    spec = costing::AlternatePluIndexBuildSpec(*day.files.alternate_recipes);
  }
  costing::PluIndexBuildOutcome outcome =
      costing::BuildPluConceptIndex(day.lib, day.files.set, spec);
  // A print cancel at a concept, or a failed sort (its message is on the
  // screen), ends the run with all files closed.
  if (outcome.result != costing::PluIndexBuildResult::kDone) day.lib.EndProgram();
}

void PostDay(costing::DaySession& day) {
  costing::ResetDayTotals(day.run);
  costing::StoreLastSalesDate(day.files.set, day.run.SalesDate);
  costing::ReadDay(day);
}

void FinishErrorList(costing::DaySession& day) {
  if (!day.run.ErrorsPrinted) return;
  costing::PrintNotCostedTotal(day);
  day.lib.EjectPage();
}

void WriteClosingStatus(costing::DaySession& day) {
  platform::Clock& clock = day.lib.env().clock();
  std::string date = clock.Date();  // MM-DD-YYYY
  costing::ClosingStatusRecord record;
  record.ClosedSalesDate = day.run.SalesDate;
  record.ClosedRunDate =
      common::Mid(date, 9, 2) + common::Mid(date, 1, 2) + common::Mid(date, 4, 2);
  record.ClosedRunTime = common::Mid(clock.Time(), 1, 5);
  auto closing = OpenClosingStatus(day);
  closing->Put(1, record.Encode());
  day.lib.env().files().CloseAll();
}

}  // namespace dayclose
