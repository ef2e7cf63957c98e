/*
 * Carries out the steps around the posting of a day, from the set-up and the closed-day check to
 * the closing record. The steps pass their results on through day.run and day.files. Those that
 * may end the run report a StepOutcome, which ActOn turns into the ending itself. SetUpRun has to
 * come before PostDay, whose reading uses its limit, and SalesDate must be set before PostDay and
 * WriteClosingStatus store it.
 */
#include "dayinterface/day_steps.h"

#include <string>

#include "common/basic_text.h"
#include "costing/day_records.h"
#include "costing/file_names.h"
#include "costing/master_file_set.h"
#include "costing/program_start.h"
#include "dayinterface/day_reading.h"
#include "dayinterface/sale_line_intake.h"
#include "dayinterface/sales_date.h"

namespace dayinterface {

namespace {

platform::RecordFile<costing::ClosingStatusRecord> OpenClosingStatus(DaySession& day) {
  return costing::OpenRecords<costing::ClosingStatusRecord>(day.lib.env().files(),
                                                            day.rules.closing_status_file);
}

}  // namespace

void ActOn(DaySession& day, StepOutcome outcome) {
  switch (outcome) {
    case StepOutcome::kGoOn:
      return;
    case StepOutcome::kEndRun:
      // Relies on EndProgram not returning, since control would otherwise run on into the next
      // case.
      day.lib.EndProgram();
    case StepOutcome::kToPointOfSaleMenu:
      // Nothing is posted, printed or written.
      day.lib.env().files().CloseAll();
      day.lib.Beep();
      day.lib.ReplaceProgram(day.rules.point_of_sale_menu);
      return;
  }
}

void SetUpRun(DaySession& day) {
  day.printer().SetWidth(costing::kReportLineWidth);
  day.run.OtherTypeLimit = day.rules.other_type_limit;
  // 0 leaves TaxDivisor with SalesTaxPercent alone.
  day.run.SecondTaxPercent = day.rules.has_second_tax ? day.rules.second_tax_percent : 0;
}

void OpenDayTables(DaySession& day) {
  platform::FileSystem& files = day.lib.env().files();
  day.files.adjustments =
      costing::OpenRecords<costing::AdjustmentPluRecord>(files, costing::kAdjustmentFileName);
  auto terminals = costing::OpenRecords<costing::IgnoredTerminalsRecord>(
      files, costing::kIgnoredTerminalsFileName);
  // The text is kept in the run, so this file can be closed at once, while the adjustments stay
  // open in the session.
  day.run.IgnoredTerminals = terminals->Get(1);
  terminals->Close();
}

SalesDateOutcome FindSalesDateAndCheckClosedDay(DaySession& day) {
  SalesDateOutcome date;
  date.valid = FindSalesDate(day);
  // ClosedDayChecked limits the check to one per run, even if the date search is repeated. Without
  // a valid date there is nothing to compare.
  if (date.valid && day.rules.closed_day_check && !day.run.ClosedDayChecked) {
    date.outcome = CheckClosedDay(day);
  }
  return date;
}

StepOutcome CheckClosedDay(DaySession& day) {
  day.run.ClosedDayChecked = true;
  // Turns "031526" into "260315", the form compared below. It is set before the comparison, so it
  // holds the date whichever way that goes.
  day.run.SalesDate = YymmddFromMmddyy(day.run.SalesDateText);
  auto closing = OpenClosingStatus(day);
  // A plain comparison of the six characters: a missing or empty file
  // never matches.
  std::string closed_date = closing.Get(1).ClosedSalesDate;
  // On a match the file stays open here; ActOn closes all files for that outcome.
  if (closed_date != day.run.SalesDate) {
    closing->Close();
    return StepOutcome::kGoOn;
  }
  // The day was processed already.
  return StepOutcome::kToPointOfSaleMenu;
}

void WriteClosingStatus(DaySession& day) {
  platform::Clock& clock = day.lib.env().clock();
  std::string date = clock.Date();  // MM-DD-YYYY
  costing::ClosingStatusRecord record;
  record.ClosedSalesDate = day.run.SalesDate;
  // Year, month and day are picked by position, counted from 1: "03-15-2026" becomes "260315", the
  // same order as SalesDate.
  record.ClosedRunDate =
      common::Mid(date, 9, 2) + common::Mid(date, 1, 2) + common::Mid(date, 4, 2);
  record.ClosedRunTime = common::Mid(clock.Time(), 1, 5);
  auto closing = OpenClosingStatus(day);
  closing.Put(1, record);
  day.lib.env().files().CloseAll();
}

StepOutcome BuildIndex(DaySession& day, const PluIndexBuildSpec& spec) {
  PluIndexBuildOutcome outcome = BuildPluConceptIndex(day.lib, day.files.set, spec);
  if (outcome.result != PluIndexBuildResult::kDone) return StepOutcome::kEndRun;
  // The lines search this table, so it is loaded only after a completed build and has to be filled
  // before PostDay.
  day.files.plu_table = LoadPluIndex(day.files.set);
  return StepOutcome::kGoOn;
}

void PostDay(DaySession& day) {
  ResetDayTotals(day.run);
  // Stored before the first line is read, so a run broken off during ReadDay has already passed
  // this step.
  costing::StoreLastSalesDate(day.files.set, day.run.SalesDate);
  ReadDay(day);
}

void FinishErrorList(DaySession& day) {
  // With no error printed there is no list to close, so neither the total nor a page eject goes to
  // the printer.
  if (!day.run.ErrorsPrinted) return;
  PrintNotCostedTotal(day);
  day.lib.EjectPage();
}

}  // namespace dayinterface
