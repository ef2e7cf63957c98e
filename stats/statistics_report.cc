#include "stats/statistics_report.h"

#include "common/report_page.h"

namespace stats {

const StatisticsReportLayout kWaiterReportLayout = {
    "VENTAS POR MESERO",
    14,
    {"╒═══╤════╤═╤══════════════════════╤═════════╤════╤═╤══════════════════════╤═════════╤══╤════╤═╤══════════════════════╤═════════╤═══╕",
     "│POS│NUME│C│  NOMBRE DEL MESERO   │$ VTA/DIA│NUME│C│  NOMBRE DEL MESERO   │$ VTA/MES│DT│NUME│C│  NOMBRE DEL MESERO   │$ VTA/AÑO│ DT│",
     "└───┼────┴─┴──────────────────────┴─────────┼────┴─┴──────────────────────┴─────────┴──┼────┴─┴──────────────────────┴─────────┴───┘"}};

const StatisticsReportLayout kPluReportLayout = {
    "VENTAS POR PLU",
    15,
    {"╒═══╤═════╤══════════════════╤═══╤═════════╤═════╤══════════════════╤════╤═════════╤══╤═════╤══════════════════╤═════╤═════════╤═══╕",
     "│POS│ PLU │  NOMBRE DEL PLU  │UNI│$ VTA/DIA│ PLU │  NOMBRE DEL PLU  │UNID│$ VTA/MES│DV│ PLU │  NOMBRE DEL PLU  │ UNID│$ VTA/AÑO│ DV│",
     "└───┼─────┴──────────────────┴───┴─────────┼─────┴──────────────────┴────┴─────────┴──┼─────┴──────────────────┴─────┴─────────┴───┘"}};

void BeginStatisticsReport(common::Library& lib, const StatisticsRun& run,
                           const StatisticsReportLayout& layout) {
  lib.state.LineCount = 51;
  lib.state.PageNumber = 0;
  lib.state.PagesPrinted = 0;
  lib.state.FirstPageDone = 0;
  const std::string sales_date =
      run.SalesDateDay + "-" + run.SalesDateMonthName + "-" + run.SalesDateYear;
  lib.PageHeader = [&lib, &layout, sales_date] {
    platform::PrinterPort& printer = lib.env().printer();
    common::ReportPageTop top;
    top.page_number = lib.state.PageNumber;
    top.title_column = layout.title_column;
    top.title = layout.title;
    common::PrintReportPageTop(lib, printer, top);
    printer.PrintAt(58, "VENTAS DEL " + sales_date);
    printer.SelectMode(4);
    printer.Print(" ");
    printer.NewLine();
    for (const char* line : layout.heading) {
      printer.Print(common::Library::T(line));
      printer.NewLine();
    }
  };
}

}  // namespace stats
