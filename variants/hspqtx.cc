/*
 * Prints a one-page analysis of a single day's sales from the day history. RunHspqtx drives the
 * steps, which pass everything along in one DayAnalysisReport: the open files, the day, its
 * figures and the line count. The day must be read before its figures, because it selects the
 * history record, and both must be there before anything is printed. An unusable day ends the run
 * with no output. All three figure lines share one helper, so their columns stay aligned.
 */
#include "variants/hspqtx.h"

#include <string>

#include "common/basic_text.h"
#include "common/number_format.h"
#include "common/report_line.h"
#include "common/report_page.h"
#include "costing/file_names.h"
#include "platform/coding.h"
#include "variants/csv_closing_records.h"

namespace variants {

namespace {

using common::ReportLine;

constexpr int kPageLines = 57;
constexpr char kAmount[] = "##,###,###.##";
constexpr char kProfit[] = "###,###.##";
constexpr char kPercent[] = "###.##%";

// clang-format off
constexpr const char* kColumnHeads[] = {
    "╒═══╤════════╤════╤═════╤════════════╤════════════╤══════════╤═══════╤═══════╕",
    "│CDC│ A y B  │CONC│ UNID│    VENTA   │    COSTO   │ UTILIDAD │ VENTA%│ COSTO%│",
    "└───┴────────┴────┴─────┴────────────┴────────────┴──────────┴───────┴───────┘",
};
// clang-format on

// How a line of figures ends when its COSTO% is 0: the food and beverage
// lines end in the statement that prints it, so a blank stands at its
// column in its place; the total line ends in a mode change instead.
enum class ZeroCostPercent { kBlank, kNothing };

// The figures of a line from column 14 on; the line stays open.
void AddLineFigures(common::ReportLine& line, const AnalysisLineFigures& figures,
                    ZeroCostPercent zero_cost_percent) {
  // The percentages are worked out here for each line, from that line's own sale and cost.
  AnalysisMargin margin = CostFirstMargin(figures.sales, figures.cost);
  line.Figure(14, "#####", figures.concepts)
      .Figure(19, "######", figures.units)
      .FigureIfNotZero(25, kAmount, figures.sales)
      .FigureIfNotZero(38, kAmount, figures.cost)
      .FigureIfNotZero(52, kProfit, margin.profit)
      .FigureIfNotZero(63, kPercent, margin.sale_percent);
  // This is 0 when either the sale or the cost is 0. With sale 200 and cost 0, VENTA% prints 100
  // and only COSTO% is left out.
  if (margin.cost_percent != 0) {
    line.Figure(71, kPercent, margin.cost_percent);
  } else if (zero_cost_percent == ZeroCostPercent::kBlank) {
    line.At(71, " ");
  }
}

// Works through the library's shared state: the month goes in as MonthNumber and the result is
// left in DateMonth. The returned reference points at that state, so use or copy it before
// DateMonth changes again.
const std::string& MonthAbbreviation(common::Library& lib, int month) {
  lib.state.MonthNumber = month;
  lib.GetMonthAbbreviationFromNumber();
  return lib.state.DateMonth;
}

}  // namespace

// For sale 240 and cost 60 the profit is 180, COSTO% 25 and VENTA% 75. A cost above the sale makes
// profit and VENTA% negative. With no sale the division is skipped, but the profit is still minus
// the cost.
AnalysisMargin CostFirstMargin(double sales, double cost) {
  AnalysisMargin margin;
  margin.profit = sales - cost;
  if (sales != 0) {
    margin.cost_percent = cost * 100 / sales;
    margin.sale_percent = 100 - margin.cost_percent;
  }
  return margin;
}

void RunHspqtx(common::Library& lib) {
  DayAnalysisReport report(lib);
  OpenDayAnalysisFiles(report);    // 2
  if (!ReadAnalysisDay(report)) {  // 3
    // Nothing has been printed yet, but the files of step 2 are open and must be closed on this
    // way out too.
    lib.env().files().CloseAll();
    return;
  }
  ReadDayFigures(report);          // 5
  PrintDayAnalysisHeader(report);  // 4, 6
  PrintDayAnalysisLines(report);   // 7-11
  lib.env().files().CloseAll();
}

void OpenDayAnalysisFiles(DayAnalysisReport& report) {
  platform::FileSystem& files = report.lib.env().files();
  costing::MasterFileOptions options;
  options.lcc = options.vpl = options.lci = options.tit = options.tsa = true;
  report.set = costing::OpenMasterFileSet(files, options);
  // The history file's name is derived from the file set, so the set has to be opened first.
  report.history = costing::OpenRecords<costing::DailyAnalysisRecord>(
      files, report.set.DerivedName(costing::DerivedFile::kAna));
  costing::ReadParameterRecord(report.set, report.lib.state);
}

// Sets Month and Day only on success: "20260315" gives 3 and 15. The ranges are checked
// separately, so 31 February is accepted. An empty file reads as zero bytes, giving month 0 and
// false. On false the file stays open until the caller's CloseAll.
bool ReadAnalysisDay(DayAnalysisReport& report) {
  auto file =
      costing::OpenRecords<AnalysisDayRecord>(report.lib.env().files(), kAnalysisDayFileName);
  report.AnalysisDay = file.Get(1).AnalysisDay;
  double month = platform::Val(common::Mid(report.AnalysisDay, 5, 2));
  if (month < 1 || month > 12) return false;
  double day = platform::Val(common::Mid(report.AnalysisDay, 7, 2));
  if (day < 1 || day > 31) return false;
  file.Close();
  report.Month = static_cast<int>(month);
  report.Day = static_cast<int>(day);
  return true;
}

void ReadDayFigures(DayAnalysisReport& report) {
  // The slot comes from month and day alone; the year of AnalysisDay is used only in the printed
  // title.
  int slot = costing::DailyAnalysisRecord::DaySlot(report.Month, report.Day);
  report.figures = report.history.Get(slot);
}

void PrintDayAnalysisHeader(DayAnalysisReport& report) {
  common::Library& lib = report.lib;
  platform::PrinterPort& printer = report.printer();
  // Day and year are cut from the text, not from the numbers, so a day such as "05" keeps its
  // zero.
  std::string title_date = common::Mid(report.AnalysisDay, 7, 2) + "-" +
                           MonthAbbreviation(lib, report.Month) + "-" +
                           common::Mid(report.AnalysisDay, 1, 4);
  // The page top of the reports, emphasised down to the page number and
  // without the run's date.
  common::PrintReportPageTop(lib, printer,
                             {.width = 77,
                              .page_column = 69,
                              .page_number = 1,
                              .title_column = 12,
                              .title = "ANALISIS DE LA VENTA",
                              .plain_after_rule = false,
                              .run_date = false});
  // Mode 8 is set after the title text and holds for the column heads, until Mode(0) on their last
  // line.
  ReportLine(printer).At(52, "VENTAS DEL DIA " + title_date).Mode(8).Text(" ").End();
  common::PrintBoxLine(printer, kColumnHeads[0]);
  common::PrintBoxLine(printer, kColumnHeads[1]);
  // Built by hand, unlike the two box lines above, so that the mode change can end the same line.
  ReportLine(printer).Text(common::Library::T(kColumnHeads[2])).Mode(0).Text(" ").End();
  ReportLine(printer).End();
}

void PrintDayAnalysisLines(DayAnalysisReport& report) {
  platform::PrinterPort& printer = report.printer();
  const costing::DailyAnalysisRecord& f = report.figures;
  AnalysisLineFigures food{f.FoodConceptCount, f.FoodUnits, f.FoodSales, f.FoodCost};
  AnalysisLineFigures beverage{f.BeverageConceptCount, f.BeverageUnits, f.BeverageSales,
                               f.BeverageCost};
  // Only the sums are added up; the total's percentages are derived again from them. Sales of 240
  // and 100 with costs of 60 and 50 give 110 x 100 / 340, about 32.35, not the sum or average of
  // 25 and 50.
  AnalysisLineFigures total{food.concepts + beverage.concepts, food.units + beverage.units,
                            food.sales + beverage.sales, food.cost + beverage.cost};

  ReportLine food_line(printer);
  // The helper leaves the line open, so each caller has to end it.
  AddLineFigures(food_line.At(1, "TOT ALIMENTOS"), food, ZeroCostPercent::kBlank);
  food_line.End();
  // LineCount starts at 1 and the header does not advance it. The four lines printed here bring it
  // to 5, so the loop at the end adds 52 empty lines. A line added here must be counted too, or
  // the page grows.
  ++report.LineCount;
  ReportLine beverage_line(printer);
  AddLineFigures(beverage_line.At(1, "TOT BEBIDAS"), beverage, ZeroCostPercent::kBlank);
  beverage_line.End();
  ++report.LineCount;
  ReportLine(printer).End();
  ++report.LineCount;
  ReportLine total_line(printer);
  AddLineFigures(total_line.Mode(8).At(5, "TOTAL AyB"), total, ZeroCostPercent::kNothing);
  // Mode 0 follows the figures, so the whole total line prints in mode 8 and the empty lines after
  // it do not.
  total_line.Mode(0).End();
  ++report.LineCount;

  // The page filled to its 57th line; no form feed.
  for (int n = report.LineCount; n < kPageLines; ++n) ReportLine(printer).End();
}

}  // namespace variants
