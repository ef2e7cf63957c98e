/*
 * Prints the parts that the waiter and PLU reports have in common: the page top with its title,
 * sales date and column heading, and the line on the days with sales. A StatisticsReportPages
 * hands its base a function that prints the page top from one of the two layouts, then starts the
 * pages. Lines printed straight to the printer afterwards have to be reported to the pages object,
 * as the days line does.
 */
#include "stats/statistics_report.h"

#include "common/basic_text.h"
#include "common/report_line.h"

namespace stats {

namespace {

// The date text is built once and copied into the returned function, so `run` is needed only
// during this call. `lib` and `layout` are held by reference and must outlive the function.
std::function<void()> PageTop(common::Library& lib, const StatisticsRun& run,
                              const StatisticsReportLayout& layout) {
  const std::string sales_date =
      run.SalesDateDay + "-" + run.SalesDateMonthName + "-" + run.SalesDateYear;
  return [&lib, &layout, sales_date] {
    platform::PrinterPort& printer = lib.env().printer();
    common::ReportPageTop top;
    // Read at each call, not when the function is made, so every page top shows the number current
    // at that time.
    top.page_number = lib.state.PageNumber;
    top.title_column = layout.title_column;
    top.title = layout.title;
    common::PrintReportPageTop(lib, printer, top);
    common::ReportLine(printer).At(58, "VENTAS DEL " + sales_date).Mode(4).Text(" ").End();
    common::PrintBoxLines(printer, layout.heading);
  };
}

}  // namespace

// Three rankings stand side by side: day, month and year. Adjacent literals without a comma form
// one heading line, so the commas alone separate the three lines; a change of column width must be
// made in all of them.
const StatisticsReportLayout kWaiterReportLayout = {
    "VENTAS POR MESERO",
    14,
    {"╒═══╤════╤═╤══════════════════════╤═════════╤════╤═╤══════════════════════╤═════════╤══╤════╤"
     "═╤══════════════════════╤═════════╤═══╕",
     "│POS│NUME│C│  NOMBRE DEL MESERO   │$ VTA/DIA│NUME│C│  NOMBRE DEL MESERO   │$ "
     "VTA/MES│DT│NUME│C│  NOMBRE DEL MESERO   │$ VTA/AÑO│ DT│",
     "└───┼────┴─┴──────────────────────┴─────────┼────┴─┴──────────────────────┴─────────┴──┼────┴"
     "─┴──────────────────────┴─────────┴───┘"}};

// The unit columns widen from 3 to 4 to 5 characters for day, month and year, and names get 18
// characters against 22 in the waiter heading.
const StatisticsReportLayout kPluReportLayout = {
    "VENTAS POR PLU",
    15,
    {"╒═══╤═════╤══════════════════╤═══╤═════════╤═════╤══════════════════╤════╤═════════╤══╤═════╤"
     "══════════════════╤═════╤═════════╤═══╕",
     "│POS│ PLU │  NOMBRE DEL PLU  │UNI│$ VTA/DIA│ PLU │  NOMBRE DEL PLU  │UNID│$ VTA/MES│DV│ PLU "
     "│  NOMBRE DEL PLU  │ UNID│$ VTA/AÑO│ DV│",
     "└───┼─────┴──────────────────┴───┴─────────┼─────┴──────────────────┴────┴─────────┴──┼─────┴"
     "──────────────────┴─────┴─────────┴───┘"}};

StatisticsReportPages::StatisticsReportPages(common::Library& lib, const StatisticsRun& run,
                                             const StatisticsReportLayout& layout)
    : common::ReportPages(lib, PageTop(lib, run, layout)) {
  Start();
}

void PrintDaysWithSalesLine(common::Library& lib, common::ReportPages& pages,
                            const DaysWithSales& days) {
  // Without a day of sales there is no first day to name.
  if (days.first_slot == 0) return;
  // Slots give every month 31 places, so 372 cover the year. Slot 65 gives month 95 / 31 = 3 and
  // day 65 - 62 = 3; slot 31 is still month 1, day 31, and slot 32 is month 2, day 1.
  int month = (days.first_slot + 30) / 31;
  int day = days.first_slot - (month * 31 - 31);
  // The month travels through the shared state: the number must be set before the call, and the
  // abbreviation is then taken from DateMonth. The previous MonthNumber is not restored.
  lib.state.MonthNumber = month;
  lib.GetMonthAbbreviationFromNumber();
  const std::string& year = lib.state.HeaderYear;
  common::ReportLine(lib.env().printer())
      .At(13, common::Library::T("Información desde el ") +
                  common::PlainNumberText(day, common::NumberPrecision::kDouble) + "-" +
                  lib.state.DateMonth + "-" + common::Mid(year, int(year.size()) - 1, 2) + ".  ")
      .Text(common::FormatPicture("### Dias de venta registrados.", {double(days.count)}))
      .End();
  // The line went to the printer without passing through `pages`, so it is counted here; the early
  // return prints nothing and counts nothing.
  pages.AddLines(1);
}

}  // namespace stats
