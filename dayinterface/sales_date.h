// The sales date of the day sales file "ORDER1.QUE": the date of the first
// ticket record in the build's search windows, else the file header's date;
// and the printed message for a file without a valid date.
#ifndef DAYINTERFACE_SALES_DATE_H_
#define DAYINTERFACE_SALES_DATE_H_

#include <string>
#include <string_view>

#include "dayinterface/day_session.h"

namespace dayinterface {

// Opens "ORDER1.QUE" (kept open in day.files.sales for the rest of the run)
// and finds the sales date. Fills SalesDateText, SalesMonth and
// FileHeaderDate; on a valid date also SalesDate (YYMMDD), SalesDateDay,
// SalesDateMonthName and SalesDateYear. Returns whether the date is valid.
bool FindSalesDate(DaySession& day);

// Whether an MMDDYY text passes the common date check (as YYMMDD).
bool IsValidSalesDate(common::Library& lib, std::string_view mmddyy);

// YYMMDD from MMDDYY: characters 5-6, 1-2 and 3-4.
std::string YymmddFromMmddyy(std::string_view mmddyy);

// ">>> LA FECHA " FileHeaderDate " DEL ARCHIVO ORDER1.QUE ES INCORRECTA" in
// condensed mode, and ErrorsPrinted set.
void PrintInvalidDateMessage(DaySession& day);

}  // namespace dayinterface

#endif  // DAYINTERFACE_SALES_DATE_H_
