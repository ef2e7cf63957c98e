#include "dayinterface/sales_date.h"

#include "common/basic_text.h"
#include "costing/sales_records.h"
#include "platform/coding.h"

namespace dayinterface {

namespace {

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
bool TakeDate(DaySession& day, std::string_view mmddyy) {
  day.run.SalesDateText = std::string(mmddyy);
  day.run.SalesMonth = static_cast<int>(platform::Val(common::Mid(mmddyy, 1, 2)));
  return IsValidSalesDate(day.lib, mmddyy);
}

}  // namespace

std::string YymmddFromMmddyy(std::string_view mmddyy) {
  return common::Mid(mmddyy, 5, 2) + common::Mid(mmddyy, 1, 2) + common::Mid(mmddyy, 3, 2);
}

bool IsValidSalesDate(common::Library& lib, std::string_view mmddyy) {
  lib.state.CheckDate = YymmddFromMmddyy(mmddyy);
  lib.ValidateDate();
  return lib.state.ResultFlag == 0;
}

bool FindSalesDate(DaySession& day) {
  const DayInterfaceRules& rules = day.rules;
  day.files.sales =
      costing::OpenRecords<costing::SaleRecord>(day.lib.env().files(), costing::kSalesFileName);
  auto& sales = day.files.sales;

  int ticket = FindTicketRecord(sales, rules.date_first_window_start, rules.date_window_end);
  if (ticket == 0 && rules.date_second_window_start > 0) {
    ticket = FindTicketRecord(sales, rules.date_second_window_start, rules.date_window_end);
  }
  bool valid = false;
  if (ticket != 0) {
    valid = TakeDate(day, sales.Get(ticket).TicketDate());
  } else if (rules.date_fallback_to_last_record) {
    // The date bytes of the last record read, whatever its type.
    valid = TakeDate(day, sales.Get(rules.date_window_end).TicketDate());
  }
  day.run.FileHeaderDate = std::string(sales.Get(1).FileHeaderDate());
  if (!valid) valid = TakeDate(day, day.run.FileHeaderDate);
  if (!valid) return false;

  DayRun& run = day.run;
  run.SalesDate = YymmddFromMmddyy(run.SalesDateText);
  run.SalesDateDay = common::Mid(run.SalesDateText, 3, 2);
  run.SalesDateYear = common::Mid(run.SalesDateText, 5, 2);
  day.lib.state.CheckDate = run.SalesDate;
  day.lib.GetMonthAbbreviation();
  run.SalesDateMonthName = day.lib.state.DateMonth;
  return true;
}

void PrintInvalidDateMessage(DaySession& day) {
  day.run.ErrorsPrinted = true;
  platform::PrinterPort& printer = day.printer();
  printer.SelectMode(4);
  printer.Print(">>> LA FECHA ");
  printer.Print(day.run.FileHeaderDate);
  printer.Print(" DEL ARCHIVO ORDER1.QUE ES INCORRECTA");
  printer.NewLine();
}

}  // namespace dayinterface
