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

platform::RecordFile<costing::ClosingStatusRecord> OpenClosingStatus(
    dayinterface::DaySession& day) {
  return costing::OpenRecords<costing::ClosingStatusRecord>(day.lib.env().files(),
                                                            costing::kClosingStatusFileName);
}

}  // namespace

void RunDayInterface(common::Library& lib, dayinterface::DayInterfaceRules rules) {
  dayinterface::DaySession day(lib, std::move(rules));
  costing::StartCostProgram(lib, StartOptions(day), &day.files.set);  // 1-6
  SalesDateOutcome date = FindSalesDateAndCheckClosedDay(day);        // 7
  dayinterface::ActOn(day, date.outcome);
  dayinterface::ClearAdjustmentAmounts(day);                  // 8
  dayinterface::ActOn(day, ClearDayBlockAndBuildIndex(day));  // 9
  if (date.valid) {
    dayinterface::PostDay(day);  // 11-12
  } else {
    dayinterface::PrintInvalidDateMessage(day);  // 10
  }
  dayinterface::FinishErrorList(day);         // 13
  dayinterface::ShowPrintingThenReport(day);  // 14
  lib.ShowEndMessage();                       // 15
  WriteClosingStatus(day);                    // 16
}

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
                SetUpRun(day);  // 1-2
                if (day.rules.alternate_recipes) dayinterface::ReadRecipeSelector(day);
                if (day.rules.confirm_reanalysis) dayinterface::ActOn(day, ConfirmReanalysis(day));
                OpenDayTables(day);  // 3
              },
          .with_file_set =
              [&day] {
                if (day.rules.alternate_recipes) dayinterface::OpenAlternateRecipes(day);
              }};
}

void SetUpRun(dayinterface::DaySession& day) {
  day.printer().SetWidth(costing::kReportLineWidth);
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

SalesDateOutcome FindSalesDateAndCheckClosedDay(dayinterface::DaySession& day) {
  SalesDateOutcome date;
  date.valid = dayinterface::FindSalesDate(day);
  if (date.valid && day.rules.closed_day_check && !day.run.ClosedDayChecked) {
    date.outcome = CheckClosedDay(day);
  }
  return date;
}

dayinterface::StepOutcome CheckClosedDay(dayinterface::DaySession& day) {
  day.run.ClosedDayChecked = true;
  day.run.SalesDate = dayinterface::YymmddFromMmddyy(day.run.SalesDateText);
  auto closing = OpenClosingStatus(day);
  // A plain comparison of the six characters: a missing or empty file
  // never matches.
  std::string closed_date = closing.Get(1).ClosedSalesDate;
  if (closed_date != day.run.SalesDate) {
    closing->Close();
    return dayinterface::StepOutcome::kGoOn;
  }
  // The day was processed already.
  return dayinterface::StepOutcome::kToPointOfSaleMenu;
}

dayinterface::StepOutcome ClearDayBlockAndBuildIndex(
    dayinterface::DaySession& day, const dayinterface::PluIndexBuildSpec* index_spec) {
  dayinterface::ClearDayBlock(day);
  dayinterface::PluIndexBuildSpec spec;
  spec.record_length = day.rules.index_record_length;
  if (index_spec != nullptr) {
    spec = *index_spec;
  } else if (day.files.alternate_recipes) {
    spec = dayinterface::AlternatePluIndexBuildSpec(day.files.alternate_recipes);
  }
  return dayinterface::BuildIndex(day, spec);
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
