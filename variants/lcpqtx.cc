/*
 * Runs one day's close by location, mostly by handing a rule set to the shared day-interface
 * steps. The rules go into a DaySession, which start-up fills and each later step reads or
 * updates, so start-up has to come before the option check. The two entry points differ in a
 * single flag, which decides whether start-up loads the list of excluded record numbers.
 */
#include "variants/lcpqtx.h"

#include <cmath>

#include "common/basic_text.h"
#include "costing/master_file_set.h"
#include "costing/program_start.h"
#include "dayinterface/day_steps.h"
#include "dayinterface/plu_index.h"
#include "dayinterface/posting.h"
#include "dayinterface/report_cdc.h"
#include "dayinterface/sales_date.h"
#include "variants/exclusion_list.h"
#include "variants/location_analysis.h"

namespace variants {

using dayinterface::DaySession;

dayinterface::DayInterfaceRules LocationInterfaceRules() {
  dayinterface::DayInterfaceRules rules;
  rules.date_first_window_start = 50;
  rules.date_window_end = 150;
  rules.date_second_window_start = 0;
  rules.date_fallback_to_last_record = true;
  // Types "0", "2" and "3" are skipped and any type beyond "0"-"3" stops the reading: with a type
  // "4" at record 17, a sale line at record 18 is not posted.
  rules.reading_end = dayinterface::ReadingEnd::kFirstOtherType;
  rules.other_type_limit = 0;
  rules.passed_over_types = "023";
  rules.progress_after_read = true;
  rules.decimal_quantity_needs_point = false;
  rules.has_second_tax = false;
  rules.second_tax_percent = 0;
  rules.accumulator = dayinterface::SalesAccumulator::kByLocation;
  rules.adjustment_table = false;
  rules.ignored_terminals = false;
  rules.incorrect_record_message = "  * REG INCORRECTO";
  rules.closed_day_check = false;
  rules.cdc_columns = dayinterface::CdcColumns::kWholeQuantities;
  rules.listing_option = 4;
  rules.analysis_option = 3;
  rules.sales_analysis = PrintSalesAnalysisByLocation;
  return rules;
}

void RunLcpqtx(common::Library& lib) { RunLocationInterface(lib, {.exclusion_list = false}); }

void RunLcpqtxx(common::Library& lib) { RunLocationInterface(lib, {.exclusion_list = true}); }

void RunLocationInterface(common::Library& lib, const LocationInterfaceBuild& build) {
  DaySession day(lib, LocationInterfaceRules());
  StartLocationInterface(day, build);                                   // 1-2
  // Leaves before anything is cleared, so a run with neither report chosen keeps the stored day
  // figures.
  if (!LocationReportsChosen(day)) return ShowLocationEndMessage(lib);  // 3
  lib.ReadRuleStyle();                                                  // 4
  day.run.ErrorsPrinted = false;
  // Clearing comes before the date is known, so an invalid date still leaves the day blocks empty,
  // while the month figures stay.
  dayinterface::ActOn(day, ClearLocationDayAndBuildIndex(day));  // 5.1-5.3
  if (dayinterface::FindSalesDate(day)) {                        // 5.4
    dayinterface::PostDay(day);                                  // 6-10
  } else {
    dayinterface::PrintInvalidDateMessage(day);
  }
  // Runs on both branches: after an invalid date the footer still prints, with a total of 0.00.
  dayinterface::FinishErrorList(day);         // 11
  dayinterface::ShowPrintingThenReport(day);  // 12
  ShowLocationEndMessage(lib);                // 13
}

void StartLocationInterface(DaySession& day, const LocationInterfaceBuild& build) {
  common::Library& lib = day.lib;
  costing::ProgramStartOptions options;
  options.files = costing::Dcpqtx3FileOptions();
  // Turned off here because the with_file_set step below opens the index itself, after the
  // exclusion list.
  options.files.plu_index = false;
  // The settings file is read only once the option characters ask for a
  // report.
  options.read_rule_style = false;
  options.before_file_set = [&lib] {
    lib.state.VersionLine = common::Library::T(kLocationVersionLine);
    lib.ShowStartupScreens();
  };
  options.with_file_set = [&day, &build] {
    if (build.exclusion_list) LoadExclusionList(day);
    costing::OpenPluConceptIndex(day.lib.env().files(), day.files.set);
  };
  costing::StartCostProgram(lib, options, &day.files.set);
}

void LoadExclusionList(DaySession& day) {
  auto file =
      costing::OpenRecords<ExcludedSalesRecord>(day.lib.env().files(), kExclusionListFileName);
  ExcludedSalesRecord list = file.Get(1);
  file.Close();
  // Fields count from 1 and the array from 0. Under the default rounding mode nearbyint takes
  // halves to the even number, so 2.5 becomes 2 and 3.5 becomes 4.
  for (int k = 1; k <= ExcludedSalesRecord::kFields; ++k) {
    // A record number as the run time stored it in an integer.
    day.run.ExcludedRecords[k - 1] = static_cast<int>(std::nearbyint(list.ExcludedRecordValue(k)));
  }
}

bool LocationReportsChosen(const DaySession& day) {
  const costing::ParameterRecord& parameters = day.parameters();
  // Only the character '1' counts: "  11 1" chooses both reports, "11   1" neither.
  return parameters.ReportOption(3) == '1' || parameters.ReportOption(4) == '1';
}

dayinterface::StepOutcome ClearLocationDayAndBuildIndex(DaySession& day) {
  day.lib.SetUpScreen("INTERFASE VELOR", "Ventas-->Costos");
  dayinterface::ClearDayBlock(day);
  return dayinterface::BuildIndex(day, {});
}

void ShowLocationEndMessage(common::Library& lib) { lib.ShowEndMessage(77); }

}  // namespace variants
