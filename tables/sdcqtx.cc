// SDCQTX: shows the day that the day sales file "ORDER1.QUE" holds, or
// warns that its date is not valid and that the closing must not be run.
#include "tables/sdcqtx.h"

#include "costing/sales_records.h"
#include "tables/sales_file_date.h"

namespace tables {

void RunSdcqtx(common::Library& lib) { ShowSalesFileDate(lib, costing::kSalesFileName); }

}  // namespace tables
