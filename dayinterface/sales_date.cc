/*
 * Finds the sales date by trying candidates in order: a ticket's date from the search windows,
 * optionally the last record's date bytes, then the file header's date. Each candidate passes
 * through TakeDate, which records it before checking it, so the result shows the last one tried
 * even on failure. The date check and month lookup exchange values through the shared lib.state,
 * so CheckDate must be set before each call.
 */
#include "dayinterface/sales_date.h"

#include "common/basic_text.h"
#include "common/report_line.h"
#include "costing/sales_records.h"
#include "platform/coding.h"

namespace dayinterface {

namespace {

// This is the character '0', not the value 0, so the zero bytes read past the end of the file
// never match it.
constexpr char kTicketType = '0';

// The first ticket record of records first..last, or 0.
int FindTicketRecord(platform::RecordFile<costing::SaleRecord>& sales, int first, int last) {
  for (int n = first; n <= last; ++n) {
    // A record past the end reads as zero bytes and is passed over.
    if (sales.Get(n).RecordType() == kTicketType) return n;
  }
  return 0;
}

// Takes an MMDDYY text as the candidate sales date; true when it passes.
bool TakeDate(common::Library& lib, SalesDateFound& found, std::string_view mmddyy) {
  found.SalesDateText = std::string(mmddyy);
  found.SalesMonth = static_cast<int>(platform::Val(common::Mid(mmddyy, 1, 2)));
  return IsValidSalesDate(lib, mmddyy);
}

}  // namespace

std::string YymmddFromMmddyy(std::string_view mmddyy) {
  // For example, "123199" becomes "991231".
  return common::Mid(mmddyy, 5, 2) + common::Mid(mmddyy, 1, 2) + common::Mid(mmddyy, 3, 2);
}

bool IsValidSalesDate(common::Library& lib, std::string_view mmddyy) {
  lib.state.CheckDate = YymmddFromMmddyy(mmddyy);
  lib.ValidateDate();
  return lib.state.ResultFlag == 0;
}

SalesDateFound FindSalesDateIn(common::Library& lib,
                               platform::RecordFile<costing::SaleRecord>& sales,
                               const SalesDateSearch& search) {
  SalesDateFound found;
  int ticket = FindTicketRecord(sales, search.first_window_start, search.window_end);
  // The second window ends where the first does, so with 100, 500 and 2 it adds records 2 to 99.
  // It is tried only when no ticket was found; a ticket with a bad date leads straight to the
  // header date.
  if (ticket == 0 && search.second_window_start > 0) {
    ticket = FindTicketRecord(sales, search.second_window_start, search.window_end);
  }
  if (ticket != 0) {
    found.valid = TakeDate(lib, found, sales.Get(ticket).TicketDate());
  } else if (search.fallback_to_last_record) {
    // The date bytes of the last record read, whatever its type.
    found.valid = TakeDate(lib, found, sales.Get(search.window_end).TicketDate());
  }
  // Read even when a valid date is already in hand, because callers receive it in either case.
  found.FileHeaderDate = std::string(sales.Get(1).FileHeaderDate());
  if (!found.valid) found.valid = TakeDate(lib, found, found.FileHeaderDate);
  if (!found.valid) return found;

  found.SalesDate = YymmddFromMmddyy(found.SalesDateText);
  found.SalesDateDay = common::Mid(found.SalesDateText, 3, 2);
  found.SalesDateYear = common::Mid(found.SalesDateText, 5, 2);
  lib.state.CheckDate = found.SalesDate;
  lib.GetMonthAbbreviation();
  found.SalesDateMonthName = lib.state.DateMonth;
  return found;
}

bool FindSalesDate(DaySession& day) {
  const DayInterfaceRules& rules = day.rules;
  day.files.sales =
      costing::OpenRecords<costing::SaleRecord>(day.lib.env().files(), costing::kSalesFileName);
  SalesDateSearch search{rules.date_first_window_start, rules.date_window_end,
                         rules.date_second_window_start, rules.date_fallback_to_last_record};
  SalesDateFound found = FindSalesDateIn(day.lib, day.files.sales, search);
  // These three fields are copied before the validity test because PrintInvalidDateMessage needs
  // the header date. On failure the remaining date fields of the run are left as they were.
  DayRun& run = day.run;
  run.SalesDateText = found.SalesDateText;
  run.SalesMonth = found.SalesMonth;
  run.FileHeaderDate = found.FileHeaderDate;
  if (!found.valid) return false;
  run.SalesDate = found.SalesDate;
  run.SalesDateDay = found.SalesDateDay;
  run.SalesDateMonthName = found.SalesDateMonthName;
  run.SalesDateYear = found.SalesDateYear;
  return true;
}

void PrintInvalidSalesDateLine(platform::PrinterPort& printer, std::string_view date,
                               bool condensed) {
  common::ReportLine line(printer);
  if (condensed) line.Mode(4);
  line.Text(">>> LA FECHA ").Text(date).Text(" DEL ARCHIVO ORDER1.QUE ES INCORRECTA").End();
}

void PrintInvalidDateMessage(DaySession& day) {
  // Call after FindSalesDate, which fills the FileHeaderDate printed here; a rejected ticket date
  // is not shown.
  day.run.ErrorsPrinted = true;
  PrintInvalidSalesDateLine(day.printer(), day.run.FileHeaderDate, /*condensed=*/true);
}

}  // namespace dayinterface
