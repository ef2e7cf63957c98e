/*
 * Runs the waiter statistics for one sales day. The sale lines are added into the waiter slots,
 * the slots are ranked and named, and the report's totals become the day's record, from which the
 * courtesies and the days with sales are then read back. A day already recorded leaves early for
 * the point-of-sale menu; otherwise the run ends by starting the PLU statistics. StatisticsRun
 * carries the parameters and the sales date between the steps, so both must be loaded before the
 * sale lines are read.
 */
#include "stats/wsrqtx.h"

#include <memory>
#include <optional>

#include "common/number_format.h"
#include "costing/sales_records.h"
#include "stats/rankings.h"
#include "stats/slot_steps.h"
#include "stats/slot_table.h"
#include "stats/statistics_report.h"
#include "stats/statistics_run.h"
#include "stats/waiter_names.h"
#include "stats/waiter_report.h"

namespace stats {

namespace {

using common::Library;

constexpr char kPointOfSaleMenu[] = "\\CORPOS\\PSMEN2";
constexpr char kPluStatistics[] = "\\CORPOS\\PLRQTX";

// Needs the sales date already found. Both ways out of the run after the day control call it
// before closing the files.
void WriteClosingDate(Library& lib, const StatisticsRun& run) {
  auto closing = OpenRecords<ClosingDateRecord>(lib, run.OnStatisticsDrive(kClosingDateFileName));
  closing.Put(1, ClosingDateRecord{run.SalesDate});
  closing.Close();
}

void AddWaiterSale(Library& lib, const StatisticsRun& run, WaiterSlots& waiters,
                   std::string_view number, double amount) {
  WaiterSalesRecord waiter;
  int slot = SlotForSale(waiters, number, &waiter, NewWaiterSlot);
  // Slot 0 means that the number has no slot and none is free; the call does not return, so the
  // code below has a valid slot.
  if (slot == 0) EndForNoFreeSlot(lib);
  waiter.WaiterDaySales += amount;
  waiter.WaiterMonthSales[run.SalesMonth - 1] += amount;
  waiter.SlotStatus = kSlotInUse;
  waiters.Put(slot, waiter);
}

// The courtesies of the month and of the year up to the sales day.
PeriodTotals Courtesies(DayTotalsFile& day_totals, const StatisticsRun& run,
                        double day_courtesies) {
  PeriodTotals courtesies;
  courtesies.day = day_courtesies;
  for (int slot = 1; slot <= run.SalesSlot; ++slot) {
    double amount = day_totals.Get(slot).DayCourtesies;
    courtesies.year += amount;
    // The first slot of the month is month x 31 - 30: for March 63, so a sales day of March 15,
    // slot 77, sums slots 63 to 77 into the month.
    if (slot >= run.SalesMonth * 31 - 30) courtesies.month += amount;
  }
  return courtesies;
}

}  // namespace

void RunWsrqtx(Library& lib, const WaiterStatisticsBuild& build) {
  lib.env().printer().SetWidth(150);

  // Start-up: the parameters, the yearly re-initialisation, the day reset.
  StatisticsRun run;
  auto parameters = OpenRecords<StatisticsParameterRecord>(lib, kParameterFileName);
  LoadStatisticsParameters(lib, parameters, run);
  auto waiter_file = OpenRecords<WaiterSalesRecord>(lib, kWaiterFileName);
  auto day_totals = OpenRecords<DayTotalsRecord>(lib, kDayTotalsFileName);
  // This goes by the system date, not the sales date, which is not known until the sales file is
  // opened below.
  if (IsYearStart(lib)) {
    WriteFreeWaiterSlots(waiter_file);
    WriteZeroDayTotals(day_totals);
  }
  WaiterSlots waiters(waiter_file, kWaiterSlots);
  // AddWaiterSale adds to what the slot holds, so the day's sales must start from 0 while the
  // month's sales carry on.
  ResetDaySales(waiters, [](WaiterSalesRecord& waiter) { waiter.WaiterDaySales = 0; });
  Rankings rankings;
  lib.BuildHeaderDate();

  SalesFile sales = OpenSalesDayOrEnd(lib, run);

  // Day control: a day whose totals are recorded goes back to the
  // point-of-sale side.
  DayTotalsRecord today = day_totals.Get(run.SalesSlot);
  // Going on would add the same sale lines to the month's sales a second time.
  if (today.DayGrossSales != 0) {
    WriteClosingDate(lib, run);
    lib.env().files().CloseAll();
    lib.Beep();
    lib.ReplaceProgram(kPointOfSaleMenu);
    return;
  }

  // Accumulation and days worked.
  lib.state.StatusText = kWaiterAccumulationNotice;
  lib.ShowNotice();
  double day_courtesy_total = 0;
  ReadSaleLines(lib, sales, [&](const costing::SaleRecord& line) {
    std::optional<double> amount = CountedAmount(line, run);
    if (!amount) return;
    // The courtesy test must come before the adjustment test: a PLU beginning 94 also begins with
    // 9 and would otherwise be dropped without being totalled.
    if (IsCourtesyPlu(line.PluCode())) {
      day_courtesy_total += *amount;
      return;
    }
    if (IsAdjustmentPlu(line.PluCode())) return;
    AddWaiterSale(lib, run, waiters, line.Text(build.waiter_number_position, 4), *amount);
  });
  // Done once after the last line, not for each sale, so that a waiter with several sales gets one
  // day.
  CountDaysWithSales(lib, waiters, &WaiterSalesRecord::WaiterDaySales,
                     &WaiterSalesRecord::WaiterMonthDays, run.SalesMonth);

  // Rankings and names.
  lib.ClearStatusLine();
  lib.ClearScreen();
  RankWaiters(lib, run, waiters, rankings);
  auto pos_master = OpenRecords<PosWaiterRecord>(lib, run.OnStatisticsDrive(kPosMasterFileName));
  WaiterNameCopyHooks progress;
  progress.on_search = [&](int record_number, int slot) {
    ShowProgress(lib, common::FormatPicture("TraN ##### ###.##%",
                                            {double(record_number), slot * 100.0 / kWaiterSlots}));
  };
  CopyWaiterNames(pos_master, waiters, progress);
  lib.ClearStatusLine();

  // Report and day totals: nothing is recorded for a day without a ranked
  // value, so that it can be processed again.
  lib.ShowPrinting();
  StatisticsReportPages pages(lib, run, kWaiterReportLayout);
  bool printing = run.parameters.PrintWaiterReport == "1";
  // Called even when the report is switched off, because the day's record below needs its totals.
  WaiterRows rows = PrintWaiterRows(lib, pages, run, waiters, rankings, printing);
  if (rows.positions == 0) {
    lib.NotifyPrintFinished();
  } else {
    run.parameters.LastProcessedDate =
        run.SalesDateDay + run.SalesDateMonthName + run.SalesDateYear;
    parameters.Put(1, run.parameters);
    if (printing) PrintGrossSales(lib, pages, rows.totals);
    today.DayGrossSales = rows.totals.day;
    today.DayCourtesies = day_courtesy_total;
    // Must be written before the next two calls, which read the file up to and including this
    // slot; otherwise the courtesies and the day count would miss today.
    day_totals.Put(run.SalesSlot, today);
    PeriodTotals courtesies = Courtesies(day_totals, run, day_courtesy_total);
    DaysWithSales days = RecordedSalesDays(day_totals, run.SalesSlot);
    if (printing) {
      PrintCourtesiesAndNetSales(lib, pages, rows.totals, courtesies);
      PrintDaysWithSalesLine(lib, pages, days);
      pages.FillPage();
      lib.NotifyPrintFinished();
    }
  }

  // End: the closing date, then the PLU statistics.
  lib.ShowEndMessage();
  WriteClosingDate(lib, run);
  // The files are closed before the PLU statistics start, so that this program holds none open
  // while the other runs.
  lib.env().files().CloseAll();
  lib.RunChildProgram(kPluStatistics);
}

}  // namespace stats
