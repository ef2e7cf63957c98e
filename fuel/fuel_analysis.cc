/*
 * Prints the closing analysis sheet of a day: the rows by centre, then a lower block running from
 * the sales total through net sales and tax to the global total and a note. The figures come from
 * the day's run, which must already be filled, and two of its totals are converted in place on the
 * way. Lines of the lower block are counted on the page object as they are printed, since the
 * final page fill works from that count.
 */
#include "fuel/fuel_analysis.h"

#include <initializer_list>
#include <utility>

#include "common/report_line.h"
#include "common/report_page.h"
#include "dayinterface/report_analysis.h"
#include "platform/runtime_error.h"

namespace fuel {

namespace {

constexpr char kAmount[] = "##,###,###.##";
constexpr char kTax[] = "#,###,###.##";

using common::ReportLine;

// The lower block's lines, each counted on the analysis page.
class LowerBlock {
 public:
  LowerBlock(platform::PrinterPort& printer, common::ReportPages& pages)
      : printer_(printer), pages_(pages) {}

  void Amount(const char* title, int column, const char* picture, double value) {
    ReportLine(printer_).At(5, title).Figure(column, picture, value).End();
    pages_.AddLines(1);
  }
  // A zero total takes neither a line nor a count, and the page fill makes up the difference.
  void AmountIfNotZero(const char* title, double value) {
    if (value != 0) Amount(title, 25, kAmount, value);
  }
  // Texts at columns on one line.
  void Texts(std::initializer_list<std::pair<int, const char*>> texts) {
    ReportLine line(printer_);
    for (const auto& [column, text] : texts) line.At(column, text);
    line.End();
    pages_.AddLines(1);
  }
  void Empty() { Texts({}); }

 private:
  platform::PrinterPort& printer_;
  common::ReportPages& pages_;
};

}  // namespace

void PrintFuelAnalysis(dayinterface::DaySession& day) {
  dayinterface::DayRun& run = day.run;
  platform::PrinterPort& printer = day.printer();
  const double divisor = day.TaxDivisor();
  const double tax_percent = day.parameters().SalesTaxPercent;

  // A new sheet whose header lines are not counted.
  common::ReportPages pages(day.lib);
  pages.BeginOwnPage(/*form_feed=*/true);
  dayinterface::PrintAnalysisHeader(day);
  dayinterface::AnalysisTotals totals;
  dayinterface::PrintCentreRows(day, "GASOLINAS", "VARIOS   ", totals);

  // The quotients replace the totals in the run, so this may be done once per run; everything
  // below reads the divided values.
  run.NotCostedTotal = platform::Divide(run.NotCostedTotal, divisor);
  run.OtherSalesTotal = platform::Divide(run.OtherSalesTotal, divisor);
  double sales = run.FoodSalesByCentre[dayinterface::kTotalSlot] +
                 run.BeverageSalesByCentre[dayinterface::kTotalSlot];
  LowerBlock block(printer, pages);
  dayinterface::PrintFoodAndBeverageTotal(day, "TOTAL AyB", 5, sales, sales);
  // Printed outside LowerBlock, so this line is counted by hand.
  pages.AddLines(1);
  block.AmountIfNotZero("OTROS", run.OtherSalesTotal);
  block.AmountIfNotZero("VENTAS NC", run.NotCostedTotal);
  block.Empty();
  double net = sales + run.NotCostedTotal + run.OtherSalesTotal;
  double tax = tax_percent / 100 * net;
  block.Amount("VENTAS NETAS", 25, kAmount, net);
  // The tax picture is one character shorter and starts one column later, so the decimal points
  // line up.
  block.Amount("IVA", 26, kTax, tax);
  block.Amount("TOTAL", 25, kAmount, net + tax);
  block.AmountIfNotZero("TOTAL AJUSTES", run.AdjustmentTotal);
  block.Empty();
  // With net and tax of 1,150, adjustments of 115 and a divisor of 1.15, the global total is 900.
  double global = platform::Divide(net + tax - run.AdjustmentTotal, divisor);
  dayinterface::PrintFoodAndBeverageTotal(day, "TOTAL GLOBAL", 1, global, sales);
  pages.AddLines(1);
  block.Empty();
  if (run.NotCostedTotal != 0) {
    block.Texts({{5, "NOTA: Agregue el costo de las ventas no consideradas."}});
    block.Texts({{11, "Verifique diariamente su inventario !!!."}});
  } else {
    block.Texts({{5, "NOTA:"}, {11, "Verifique diariamente su inventario !!!."}});
  }

  // Down to the 56th counted line of the sheet.
  pages.FillPage(1);
}

}  // namespace fuel
