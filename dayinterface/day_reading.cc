/*
 * Walks the day sales file by record number and decides by record type what happens: a sale line
 * goes to ProcessSaleLine, a ticket may add its tax to the day, and other types are passed over or
 * counted towards the end of the reading. The build's rules choose among these, and the totals
 * gather in day.run. ResetDayTotals has to run before ReadDay, not after it.
 */
#include "dayinterface/day_reading.h"

#include "common/number_format.h"
#include "common/progress.h"
#include "costing/sales_records.h"
#include "dayinterface/day_notices.h"
#include "dayinterface/sale_line_intake.h"

namespace dayinterface {

namespace {

constexpr char kSaleLineType = '1';
constexpr char kTicketType = '0';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void ShowRecordNumber(DaySession& day, int n) {
  common::ShowProgressFigure(day.lib, 65, common::FormatCount(n, 5),
                             day.rules.status_row.figure_colour());
}

bool IsExcluded(const DayRun& run, int n) {
  for (int excluded : run.ExcludedRecords) {
    if (excluded == n) return true;
  }
  return false;
}

}  // namespace

// DayTicketTax is left alone: it starts at 0 with DayRun, and ReadDay only adds to it.
void ResetDayTotals(DayRun& run) {
  run.NotCostedTotal = 0;
  run.AdjustmentTotal = 0;
  run.OtherSalesTotal = 0;
  run.UpcSalesTotal = 0;
  run.FoodSalesByCentre.fill(0);
  run.BeverageSalesByCentre.fill(0);
}

// Needs the sales file open and OtherTypeLimit already set by SetUpRun; with the 0 of a new
// DayRun, the first counted record would end the reading.
void ReadDay(DaySession& day) {
  const DayInterfaceRules& rules = day.rules;
  const char* notice = rules.reading_notice;
  if (notice == nullptr) {
    notice = rules.accumulator == SalesAccumulator::kByLocation
                 ? "Acumulando ventas por LOC, favor de esperar..."
                 : "Acumulando ventas por CDC, favor de esperar...";
  }
  ShowStepNotice(day.lib, notice, /*clear_first=*/false, rules.status_row);
  auto& sales = day.files.sales;
  int other_types = 0;
  bool past_end = false;
  costing::SaleRecord record;
  for (int n = 2; !past_end; ++n) {
    // An excluded record is not read; the end of the file comes first.
    if (IsExcluded(day.run, n)) {
      // An excluded number is not read, so eof cannot report the end; the record count does.
      if (n > sales->RecordCount()) break;
      ShowRecordNumber(day, n);
      continue;
    }
    if (!rules.progress_after_read) ShowRecordNumber(day, n);
    sales.GetInto(n, &record);
    // Only noted here: the record just read still goes through the type checks below before the
    // loop ends.
    past_end = sales->eof();
    char type = record.RecordType();
    if (type == kSaleLineType) {
      ProcessSaleLine(day, record, n);
    } else if (type == kTicketType && rules.accumulate_ticket_tax) {
      day.run.DayTicketTax += record.TicketTaxTotalValue();
    } else if (type == '\0' || rules.passed_over_types.find(type) == std::string::npos) {
      // A record of another type (one read past the end included).
      bool stop = false;
      switch (rules.reading_end) {
        case ReadingEnd::kOtherTypesOverFile:
        case ReadingEnd::kConsecutiveNonDigit:
          // With a limit of 10, the tenth such record gives 10 > 10 and the reading goes on; the
          // eleventh gives 11 > 10 and ends it.
          stop = ++other_types > day.run.OtherTypeLimit;
          break;
        case ReadingEnd::kFirstNonDigitType:
        case ReadingEnd::kFirstOtherType:
          stop = true;
          break;
      }
      // Leaves the record loop; the breaks above only leave the switch.
      if (stop) break;
      if (rules.progress_after_read) ShowRecordNumber(day, n);
      continue;
    }
    // Only a run of other types in a row ends the reading by this rule.
    if (rules.reading_end == ReadingEnd::kConsecutiveNonDigit && IsDigit(type)) other_types = 0;
    if (rules.progress_after_read) ShowRecordNumber(day, n);
  }
}

}  // namespace dayinterface
