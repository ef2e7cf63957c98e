#include "fuel/fwpqtx.h"

#include "costing/master_file_set.h"
#include "costing/program_start.h"
#include "dayinterface/day_session.h"
#include "dayinterface/day_steps.h"
#include "dayinterface/plu_index.h"
#include "dayinterface/posting.h"
#include "dayinterface/report_cdc.h"
#include "dayinterface/sales_date.h"
#include "fuel/fuel_analysis.h"
#include "fuel/status_row.h"

namespace fuel {

namespace {

using dayinterface::DaySession;

// Steps 1-2: the start-up screens, then the cost programs' start-up: the
// file set (without the accumulator by location), the parameter values,
// the rule style and the header date.
void StartUp(DaySession& day) {
  common::Library& lib = day.lib;
  costing::ProgramStartOptions options;
  options.files.lcc = options.files.lci = options.files.tit = options.files.tsa =
      options.files.plu_index = true;
  options.before_file_set = [&lib] {
    lib.state.VersionLine = common::Library::T(" Versión 13-Mar-95 ");
    lib.ShowStartupScreens();
  };
  costing::StartCostProgram(lib, options, &day.files.set);
}

// Step 5, in the form of the program's status row.
dayinterface::PluIndexBuildSpec IndexSpec(const DaySession& day) {
  dayinterface::PluIndexBuildSpec spec;
  spec.status_row = day.rules.status_row;
  return spec;
}

// The reports: the listing with its totals, and the analysis when a
// concept sold units.
void PrintReports(DaySession& day) {
  day.lib.ShowPrinting();
  if (dayinterface::PrintCdcListing(day)) PrintFuelAnalysis(day);
  day.lib.NotifyPrintFinished();
}

}  // namespace

dayinterface::DayInterfaceRules FwpqtxRules() {
  dayinterface::DayInterfaceRules rules;
  // The date bytes of record 50 whatever its type, then the header's.
  rules.date_first_window_start = 50;
  rules.date_window_end = 50;
  rules.date_second_window_start = 0;
  rules.date_fallback_to_last_record = true;
  // Types "0", "2" and "3" are passed over; any other ends the day.
  rules.reading_end = dayinterface::ReadingEnd::kFirstOtherType;
  rules.other_type_limit = 0;
  rules.progress_after_read = true;
  rules.decimal_quantity_needs_point = false;
  rules.fuel_line_takes_litres = true;
  rules.prorate_adjustments = false;
  rules.ignored_terminals = false;
  rules.incorrect_record_message = "  * REG INCORRECTO";
  rules.has_second_tax = false;
  rules.second_tax_percent = 0;
  rules.price_write_back = dayinterface::PriceWriteBack::kRaiseOnly;
  rules.closed_day_check = false;
  rules.status_row = dayinterface::kForeground30StatusRow;
  rules.cdc_columns = dayinterface::CdcColumns::kWholeQuantities;
  rules.cdc_always_printed = true;
  rules.cdc_footer = dayinterface::CdcFooter::kTotalsLine;
  rules.recipe_cost_in_hundredths = true;
  rules.system_name = "SISTEMA TORVE";
  rules.blank_for_zero_cost_percent = false;
  return rules;
}

void RunFwpqtx(common::Library& lib) {
  DaySession day(lib, FwpqtxRules());
  StartUp(day);                                                             // 1-2
  SetUpStationScreen(lib, "INTERFASE TORVE", "Ventas-->Almacenes");         // 3
  dayinterface::ClearDayBlock(day);                                         // 4
  dayinterface::ActOn(day, dayinterface::BuildIndex(day, IndexSpec(day)));  // 5
  if (dayinterface::FindSalesDate(day)) {                                   // 6
    dayinterface::PostDay(day);                                             // 7-8
  } else {
    dayinterface::PrintInvalidDateMessage(day);
  }
  dayinterface::FinishErrorList(day);  // 9
  PrintReports(day);
  ShowEndOfRun(lib);
  lib.env().files().CloseAll();
}

}  // namespace fuel
