// The date check of a day sales file (SDCQTX, SDCQTXX): the sales date
// found as the day interface finds it, shown in a box with the warning,
// five beeps and a wait for any key. Nothing is written.
#ifndef TABLES_SALES_FILE_DATE_H_
#define TABLES_SALES_FILE_DATE_H_

#include <string>

#include "common/library.h"

namespace tables {

// The standard screen subtitled "Fecha de " + file_name, the sales date
// of the file found as the day interface finds it (the first ticket record
// among records 100 to 500, else 2 to 500, else the file header's date; a
// missing file is not created and has no valid date), the box and the key.
void ShowSalesFileDate(common::Library& lib, const std::string& file_name);

}  // namespace tables

#endif  // TABLES_SALES_FILE_DATE_H_
