// The date check of a day sales file (SDCQTX, SDCQTXX): the sales date
// found as the day interface finds it, shown in a box with the warning,
// five beeps and a wait for any key. Nothing is written.
#ifndef TABLES_SALES_FILE_DATE_H_
#define TABLES_SALES_FILE_DATE_H_

#include <optional>
#include <string>

#include "common/library.h"
#include "costing/sales_records.h"
#include "platform/record_file.h"

namespace tables {

// The valid sales date (MMDDYY) of an open sales file: the ticket date of
// the first ticket record among records 100 to 500, else among records 2
// to 500; when there is none or it fails the date check, the file header's
// date. No value when that fails too.
std::optional<std::string> FindSalesFileDate(common::Library& lib,
                                             platform::RecordFile<costing::SaleRecord>& sales);

// The standard screen subtitled "Fecha de " + file_name, the date of the
// file (a missing file is not created and has no valid date), the box and
// the key.
void ShowSalesFileDate(common::Library& lib, const std::string& file_name);

}  // namespace tables

#endif  // TABLES_SALES_FILE_DATE_H_
