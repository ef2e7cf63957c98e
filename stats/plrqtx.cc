#include "stats/plrqtx.h"

#include <memory>
#include <optional>

#include "costing/sales_records.h"
#include "platform/operator_messages.h"
#include "platform/runtime_error.h"
#include "stats/plu_names.h"
#include "stats/plu_report.h"
#include "stats/rankings.h"
#include "stats/slot_steps.h"
#include "stats/slot_table.h"
#include "stats/statistics_report.h"
#include "stats/statistics_run.h"

namespace stats {

namespace {

using common::Library;

constexpr char kBatchFile[] = "PLUDWK.BAT";

// The installation's batch file, waited for. An installation without one
// is normal: the run goes on.
void RunBatchFile(Library& lib) {
  platform::Attempt(std::source_location::current(), [&] {
    try {
      lib.env().programs().RunChild(kBatchFile);
    } catch (const platform::RunTimeError& error) {
      if (error.code() != platform::kFileNotFound) throw;
      platform::TellOperator(std::string("no ") + kBatchFile + " to run; going on without it");
    }
  });
}

// The units of a sale line: its decimal quantity when it has its point in
// byte 66 and is not 0, else the one-digit quantity.
double SaleUnits(const costing::SaleRecord& line) {
  double decimal = line.DecimalQuantityValue();
  return decimal != 0 && line.DecimalQuantityHasPoint() ? decimal : line.UnitCountValue();
}

// PLUs beginning "9" and PLUs with "0" as second or third character never
// enter the PLU file.
bool EntersPluFile(std::string_view plu) {
  return !IsAdjustmentPlu(plu) && plu[1] != '0' && plu[2] != '0';
}

void AddPluSale(Library& lib, const StatisticsRun& run, PluSlots& plus,
                const costing::SaleRecord& line) {
  std::optional<double> amount = CountedAmount(line, run);
  if (!amount) return;
  double units = SaleUnits(line);
  std::string_view code = line.PluCode();
  if (!EntersPluFile(code)) return;
  PluSalesRecord plu;
  int slot = SlotForSale(plus, code, &plu, NewPluSlot);
  if (slot == 0) EndForNoFreeSlot(lib);
  const int m = run.SalesMonth - 1;
  plu.PluDaySales += *amount;
  plu.PluMonthSales[m] += *amount;
  plu.PluDayUnits += units;
  plu.PluMonthUnits[m] += units;
  plu.SlotStatus = kSlotInUse;
  plus.Put(slot, plu);
}

}  // namespace

void RunPlrqtx(Library& lib) {
  lib.env().printer().SetWidth(150);
  RunBatchFile(lib);

  // Start-up: the parameters, the yearly re-initialisation, the day reset.
  StatisticsRun run;
  auto parameters = OpenRecords<StatisticsParameterRecord>(lib, kParameterFileName);
  LoadStatisticsParameters(lib, parameters, run);
  auto day_totals = OpenRecords<DayTotalsRecord>(lib, kDayTotalsFileName);
  auto plu_file = OpenRecords<PluSalesRecord>(lib, kPluFileName);
  if (IsYearStart(lib)) WriteFreePluSlots(plu_file);
  PluSlots plus(plu_file, kPluSlots);
  ResetDaySales(plus, [](PluSalesRecord& plu) {
    plu.PluDaySales = 0;
    plu.PluDayUnits = 0;
  });
  Rankings rankings;
  lib.BuildHeaderDate();

  SalesFile sales = OpenSalesDayOrEnd(lib, run);

  // Accumulation and days with sales.
  lib.state.StatusText = kPluAccumulationNotice;
  lib.ShowNotice();
  ReadSaleLines(lib, sales,
                [&](const costing::SaleRecord& line) { AddPluSale(lib, run, plus, line); });
  CountDaysWithSales(lib, plus, &PluSalesRecord::PluDaySales, &PluSalesRecord::PluMonthDays,
                     run.SalesMonth);

  // Rankings, names and the two sections of the report.
  lib.ClearStatusLine();
  lib.ClearScreen();
  RankPlus(lib, run, plus, kPassA, rankings);
  NamePlusFromPluFile(lib, plus);
  lib.ClearStatusLine();
  StatisticsReportPages pages(lib, run, kPluReportLayout);
  PrintPluPass(lib, pages, run, plus, rankings, kPassA, day_totals);
  rankings.Clear();
  RankPlus(lib, run, plus, kPassB, rankings);
  PrintPluPass(lib, pages, run, plus, rankings, kPassB, day_totals);
  if (run.parameters.PrintPluReport == "1") pages.FillPage();
  lib.NotifyPrintFinished();

  lib.ShowEndMessage();
}

}  // namespace stats
