#include "variants/hspqtx.h"

#include <string>

#include "common/basic_text.h"
#include "common/number_format.h"
#include "costing/file_names.h"
#include "platform/coding.h"
#include "variants/csv_closing_records.h"

namespace variants {

namespace {

constexpr char kDoubleRule = '\xCD';  // ═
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

void PrintFigure(platform::PrinterPort& printer, int column, const char* picture, double value) {
  printer.PrintAt(column, common::FormatPicture(picture, {value}));
}

void PrintFigureIfNotZero(platform::PrinterPort& printer, int column, const char* picture,
                          double value) {
  if (value != 0) PrintFigure(printer, column, picture, value);
}

// The figures of a line from column 14 on; the line stays open.
void PrintLineFigures(platform::PrinterPort& printer, const AnalysisLineFigures& figures) {
  AnalysisMargin margin = CostFirstMargin(figures.sales, figures.cost);
  PrintFigure(printer, 14, "#####", figures.concepts);
  PrintFigure(printer, 19, "######", figures.units);
  PrintFigureIfNotZero(printer, 25, kAmount, figures.sales);
  PrintFigureIfNotZero(printer, 38, kAmount, figures.cost);
  PrintFigureIfNotZero(printer, 52, kProfit, margin.profit);
  PrintFigureIfNotZero(printer, 63, kPercent, margin.sale_percent);
  PrintFigureIfNotZero(printer, 71, kPercent, margin.cost_percent);
}

const std::string& MonthAbbreviation(common::Library& lib, int month) {
  lib.state.MonthNumber = month;
  lib.GetMonthAbbreviationFromNumber();
  return lib.state.DateMonth;
}

}  // namespace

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
  report.history =
      costing::OpenRecordFile(files, report.set.DerivedName(costing::DerivedFile::kAna),
                              costing::DailyAnalysisRecord::kLength);
  costing::ReadParameterRecord(report.set, report.lib.state);
}

bool ReadAnalysisDay(DayAnalysisReport& report) {
  auto file = costing::OpenRecordFile(report.lib.env().files(), kAnalysisDayFileName,
                                      AnalysisDayRecord::kLength);
  report.AnalysisDay = AnalysisDayRecord::Decode(file->Get(1)).AnalysisDay;
  double month = platform::Val(common::Mid(report.AnalysisDay, 5, 2));
  if (month < 1 || month > 12) return false;
  double day = platform::Val(common::Mid(report.AnalysisDay, 7, 2));
  if (day < 1 || day > 31) return false;
  file->Close();
  report.Month = static_cast<int>(month);
  report.Day = static_cast<int>(day);
  return true;
}

void ReadDayFigures(DayAnalysisReport& report) {
  int slot = costing::DailyAnalysisRecord::DaySlot(report.Month, report.Day);
  report.figures = costing::DailyAnalysisRecord::Decode(report.history->Get(slot));
}

void PrintDayAnalysisHeader(DayAnalysisReport& report) {
  common::Library& lib = report.lib;
  common::ModuleState& state = lib.state;
  platform::PrinterPort& printer = report.printer();
  std::string title_date = common::Mid(report.AnalysisDay, 7, 2) + "-" +
                           MonthAbbreviation(lib, report.Month) + "-" +
                           common::Mid(report.AnalysisDay, 1, 4);

  printer.SelectMode(8);
  printer.Print(std::string(77, kDoubleRule));
  printer.NewLine();
  PrintFigure(printer, 69, "HOJA: ###", 1);
  printer.NewLine();
  printer.SelectMode(40);
  printer.PrintAt(12, "ANALISIS DE LA VENTA");
  printer.NewLine();
  printer.SelectMode(0);
  state.CenterText = state.CompanyName;
  state.CenterWidth = 77;
  lib.ComputeCenterColumn();
  printer.PrintAt(state.CenterColumn, state.CompanyName);
  printer.NewLine();
  printer.PrintAt(2, "INTERFASE VELOR");
  printer.PrintAt(52, "VENTAS DEL DIA " + title_date);
  printer.SelectMode(8);
  printer.Print(" ");
  printer.NewLine();
  printer.Print(common::Library::T(kColumnHeads[0]));
  printer.NewLine();
  printer.Print(common::Library::T(kColumnHeads[1]));
  printer.NewLine();
  printer.Print(common::Library::T(kColumnHeads[2]));
  printer.SelectMode(0);
  printer.Print(" ");
  printer.NewLine();
  printer.NewLine();
}

void PrintDayAnalysisLines(DayAnalysisReport& report) {
  platform::PrinterPort& printer = report.printer();
  const costing::DailyAnalysisRecord& f = report.figures;
  AnalysisLineFigures food{f.FoodConceptCount, f.FoodUnits, f.FoodSales, f.FoodCost};
  AnalysisLineFigures beverage{f.BeverageConceptCount, f.BeverageUnits, f.BeverageSales,
                               f.BeverageCost};

  printer.PrintAt(1, "TOT ALIMENTOS");
  PrintLineFigures(printer, food);
  printer.NewLine();
  ++report.LineCount;
  printer.PrintAt(1, "TOT BEBIDAS");
  PrintLineFigures(printer, beverage);
  printer.NewLine();
  ++report.LineCount;
  printer.NewLine();
  ++report.LineCount;

  AnalysisLineFigures total{food.concepts + beverage.concepts, food.units + beverage.units,
                            food.sales + beverage.sales, food.cost + beverage.cost};
  printer.SelectMode(8);
  printer.PrintAt(5, "TOTAL AyB");
  PrintLineFigures(printer, total);
  printer.SelectMode(0);
  printer.NewLine();
  ++report.LineCount;

  for (int n = report.LineCount; n < kPageLines; ++n) printer.NewLine();
}

}  // namespace variants
