// The top of a printed report page that the cost system's interfaces share:
// a double rule in emphasized print, the run date and the page number, the
// title in double-width print, the company name centred under the rule, and
// "INTERFASE VELOR" opening the fifth line.
#ifndef COMMON_REPORT_PAGE_H_
#define COMMON_REPORT_PAGE_H_

#include <string_view>

#include "common/library.h"
#include "platform/printer.h"

namespace common {

struct ReportPageTop {
  int width = 77;        // of the rule, and the width the company name is centred in
  int page_column = 69;  // of "HOJA: ###"
  int page_number = 0;
  int title_column = 1;
  std::string_view title;  // code page 437
  std::string_view system_name = "INTERFASE VELOR";
};

// Prints the four lines of the page top and the system name at column 2
// of the fifth, which is left open for the report's own subtitle. Leaves
// print mode 0 and the library's centring values (CenterText, CenterWidth,
// CenterColumn) set for the company name.
void PrintReportPageTop(common::Library& lib, platform::PrinterPort& printer,
                        const ReportPageTop& top);

}  // namespace common

#endif  // COMMON_REPORT_PAGE_H_
