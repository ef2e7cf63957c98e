#include "stats/statistics_run.h"

#include "common/basic_text.h"
#include "common/number_format.h"
#include "common/progress.h"
#include "dayinterface/sales_date.h"
#include "platform/coding.h"
#include "platform/runtime_error.h"

namespace stats {

namespace {

using common::Library;
using common::Mid;

// The first ticket of records 50-500, else the date bytes of record 500.
constexpr dayinterface::SalesDateSearch kDateSearch{50, 500, 0, true};
// The header date of record 1 alone.
constexpr dayinterface::SalesDateSearch kHeaderDateOnly{1, 0, 0, false};
constexpr char kSaleLineType = '1';

}  // namespace

void LoadStatisticsParameters(Library& lib, ParameterFile& parameters, StatisticsRun& run) {
  run.parameters = parameters.Get(1);
  run.StatisticsDrivePrefix = run.parameters.StatisticsDrive + ":";
  run.TaxFactorPercent = platform::Val(run.parameters.TaxPercent);
  // Cut after the last non-blank character; a name of blanks stays whole.
  std::string_view name = platform::TrimRight(run.parameters.EstablishmentName);
  run.ReportName = name.empty() ? run.parameters.EstablishmentName : std::string(name);
  lib.state.CompanyName = run.ReportName;
}

bool IsYearStart(Library& lib) {
  std::string date = lib.env().clock().Date();  // MM-DD-YYYY
  int month = static_cast<int>(platform::Val(Mid(date, 1, 2)));
  int day = static_cast<int>(platform::Val(Mid(date, 4, 2)));
  return month == 1 && (day == 1 || day == 2);
}

void WriteFreeWaiterSlots(WaiterFile& waiters) {
  const WaiterSalesRecord free_slot = FreeWaiterSlot();
  for (int slot = 1; slot <= kWaiterSlots; ++slot) waiters.Put(slot, free_slot);
}

void WriteFreePluSlots(PluFile& plus) {
  const PluSalesRecord free_slot = FreePluSlot();
  for (int slot = 1; slot <= kPluSlots; ++slot) plus.Put(slot, free_slot);
}

void WriteZeroDayTotals(DayTotalsFile& day_totals) {
  for (int slot = 1; slot <= kDaySlots; ++slot) {
    DayTotalsRecord totals = day_totals.Get(slot);
    totals.DayGrossSales = 0;
    totals.DayCourtesies = 0;
    day_totals.Put(slot, totals);
  }
}

bool FindSalesDate(Library& lib, SalesFile* sales, StatisticsRun& run) {
  *sales = OpenRecords<costing::SaleRecord>(lib, costing::kSalesFileName);
  auto day_of = [](const dayinterface::SalesDateFound& found) {
    return static_cast<int>(platform::Val(Mid(found.SalesDateText, 3, 2)));
  };
  dayinterface::SalesDateFound found = dayinterface::FindSalesDateIn(lib, *sales, kDateSearch);
  // The text check lets a day such as "0:" through, which names no day (its
  // slot would be the last one of the month before): such a date is not
  // valid, and the header date is tried as after any other invalid date.
  if (found.valid && day_of(found) < 1) {
    found = dayinterface::FindSalesDateIn(lib, *sales, kHeaderDateOnly);
  }
  run.SalesDateText = found.SalesDateText;
  run.SalesMonth = found.SalesMonth;
  run.SalesDay = day_of(found);
  if (!found.valid || run.SalesDay < 1) return false;
  run.SalesDate = found.SalesDate;
  run.SalesSlot = (run.SalesMonth - 1) * 31 + run.SalesDay;
  run.SalesDateDay = found.SalesDateDay;
  run.SalesDateMonthName = found.SalesDateMonthName;
  run.SalesDateYear = found.SalesDateYear;
  return true;
}

void PrintInvalidSalesDate(Library& lib, const StatisticsRun& run) {
  dayinterface::PrintInvalidSalesDateLine(lib.env().printer(), run.SalesDateText,
                                          /*condensed=*/true);
}

SalesFile OpenSalesDayOrEnd(Library& lib, StatisticsRun& run) {
  SalesFile sales;
  if (!FindSalesDate(lib, &sales, run)) {
    PrintInvalidSalesDate(lib, run);
    lib.EndProgram();
  }
  return sales;
}

void ReadSaleLines(Library& lib, SalesFile& sales,
                   const std::function<void(const costing::SaleRecord&)>& on_line) {
  costing::SaleRecord line;
  for (int record = 2;; ++record) {
    ShowProgress(lib, "Order       " + common::FormatCount(record, 5) + " ");
    sales.GetInto(record, &line);
    if (sales->eof()) return;
    char type = line.RecordType();
    if (type == kSaleLineType) {
      on_line(line);
    } else if (type < '0' || type > '9') {
      return;
    }
  }
}

std::optional<double> CountedAmount(const costing::SaleRecord& line, const StatisticsRun& run) {
  if (line.IsVoided()) return std::nullopt;
  double amount = line.LineAmountValue();
  if (run.GrossUpByTax() && !IsCourtesyPlu(line.PluCode())) {
    amount = (run.TaxFactorPercent / 100 + 1) * amount;
  }
  if (amount == 0) return std::nullopt;
  return amount;
}

void EndForNoFreeSlot(Library& lib) {
  constexpr char kNoSpace[] = "NO HAY ESPACIO...";
  // As a PRINT does, a text that does not fit in the rest of the row starts
  // on the next one.
  if (lib.screen().col() + static_cast<int>(sizeof kNoSpace) - 2 > 80) lib.PrintLine();
  lib.Print(kNoSpace);
  lib.PrintLine();
  lib.env().console().WaitByte();
  lib.EndProgram();
}

void ShowProgress(Library& lib, std::string_view text) {
  common::ShowProgressFigure(lib, kProgressColumn, text, common::ProgressColour::kWhiteOnRed);
}

void ShowNoticeInPlace(Library& lib, std::string_view text) {
  lib.ColourBlinkYellowOnRed();
  lib.Locate(23, 2);
  lib.Print(text);
  lib.ColourNormal();
}

DaysWithSales RecordedSalesDays(DayTotalsFile& day_totals, int last_slot) {
  DaysWithSales days;
  for (int slot = 1; slot <= last_slot; ++slot) {
    if (day_totals.Get(slot).DayGrossSales == 0) continue;
    ++days.count;
    if (days.first_slot == 0) days.first_slot = slot;
  }
  return days;
}

}  // namespace stats
