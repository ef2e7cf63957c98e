// The sales date of the day sales file "ORDER1.QUE": the date of the first
// ticket record in a program's search windows, else the file header's date;
// and the printed message for a file without a valid date.
#ifndef DAYINTERFACE_SALES_DATE_H_
#define DAYINTERFACE_SALES_DATE_H_

#include <string>
#include <string_view>

#include "costing/sales_records.h"
#include "dayinterface/day_session.h"
#include "platform/record_file.h"

namespace dayinterface {

// Where a program looks for the sales date before the file header: the
// first ticket record ("0") of records [first_window_start, window_end];
// when none is found there, of [second_window_start, window_end] (0 = no
// second window); with fallback_to_last_record the date bytes of record
// window_end, whatever its type, when no window finds a ticket.
struct SalesDateSearch {
  int first_window_start = 100;
  int window_end = 500;
  int second_window_start = 2;
  bool fallback_to_last_record = false;
};

// The date bytes of record 50, whatever the type of that record.
inline constexpr SalesDateSearch kRecord50Search{50, 50, 0, true};

struct SalesDateFound {
  bool valid = false;
  std::string SalesDateText;  // MMDDYY: the last candidate taken
  int SalesMonth = 0;         // characters 1-2 of SalesDateText
  std::string FileHeaderDate;
  // On a valid date: YYMMDD and the parts of the report titles.
  std::string SalesDate;
  std::string SalesDateDay;
  std::string SalesDateMonthName;
  std::string SalesDateYear;
};

// The date search on an open day sales file, then the header date of
// record 1 when no valid date was found.
SalesDateFound FindSalesDateIn(common::Library& lib,
                               platform::RecordFile<costing::SaleRecord>& sales,
                               const SalesDateSearch& search);

// Opens "ORDER1.QUE" (kept open in day.files.sales for the rest of the run)
// and finds the sales date with the windows of the build's rules. Fills
// SalesDateText, SalesMonth and FileHeaderDate; on a valid date also
// SalesDate (YYMMDD), SalesDateDay, SalesDateMonthName and SalesDateYear.
// Returns whether the date is valid.
bool FindSalesDate(DaySession& day);

// Whether an MMDDYY text passes the common date check (as YYMMDD).
bool IsValidSalesDate(common::Library& lib, std::string_view mmddyy);

// YYMMDD from MMDDYY: characters 5-6, 1-2 and 3-4.
std::string YymmddFromMmddyy(std::string_view mmddyy);

// ">>> LA FECHA " date " DEL ARCHIVO ORDER1.QUE ES INCORRECTA" and a line
// end, after condensed mode (ESC "!" 4) when asked.
void PrintInvalidSalesDateLine(platform::PrinterPort& printer, std::string_view date,
                               bool condensed);

// The message in condensed mode with the FileHeaderDate, and ErrorsPrinted
// set.
void PrintInvalidDateMessage(DaySession& day);

}  // namespace dayinterface

#endif  // DAYINTERFACE_SALES_DATE_H_
