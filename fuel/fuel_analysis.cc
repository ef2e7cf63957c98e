#include "fuel/fuel_analysis.h"

#include <string>

#include "common/number_format.h"
#include "dayinterface/report_analysis.h"
#include "platform/runtime_error.h"

namespace fuel {

namespace {

constexpr char kAmount[] = "##,###,###.##";
constexpr char kTax[] = "#,###,###.##";
constexpr int kPageLines = 56;

// The lower block's lines, each counted in LineCount.
class LowerBlock {
 public:
  explicit LowerBlock(dayinterface::DaySession& day)
      : printer_(day.printer()), line_count_(day.lib.state.LineCount) {}

  void Amount(const char* title, int column, const char* picture, double value) {
    printer_.PrintAt(5, title);
    printer_.PrintAt(column, common::FormatPicture(picture, {value}));
    End();
  }
  void AmountIfNotZero(const char* title, double value) {
    if (value != 0) Amount(title, 25, kAmount, value);
  }
  void Text(int column, const char* text) { printer_.PrintAt(column, text); }
  void Empty() { End(); }
  void End() {
    printer_.NewLine();
    ++line_count_;
  }

 private:
  platform::PrinterPort& printer_;
  int& line_count_;
};

}  // namespace

void PrintFuelAnalysis(dayinterface::DaySession& day) {
  common::ModuleState& state = day.lib.state;
  dayinterface::DayRun& run = day.run;
  platform::PrinterPort& printer = day.printer();
  const double divisor = day.TaxDivisor();
  const double tax_percent = day.parameters().SalesTaxPercent;

  printer.EjectPage();
  state.LineCount = 0;
  dayinterface::PrintAnalysisHeader(day);
  dayinterface::AnalysisTotals totals;
  dayinterface::PrintCentreRows(day, "GASOLINAS", "VARIOS   ", totals);

  run.NotCostedTotal = platform::Divide(run.NotCostedTotal, divisor);
  run.OtherSalesTotal = platform::Divide(run.OtherSalesTotal, divisor);
  double sales = run.FoodSalesByCentre[dayinterface::kTotalSlot] +
                 run.BeverageSalesByCentre[dayinterface::kTotalSlot];
  LowerBlock block(day);
  dayinterface::PrintFoodAndBeverageTotal(day, "TOTAL AyB", 5, sales, sales);
  ++state.LineCount;
  block.AmountIfNotZero("OTROS", run.OtherSalesTotal);
  block.AmountIfNotZero("VENTAS NC", run.NotCostedTotal);
  block.Empty();
  double net = sales + run.NotCostedTotal + run.OtherSalesTotal;
  double tax = tax_percent / 100 * net;
  block.Amount("VENTAS NETAS", 25, kAmount, net);
  block.Amount("IVA", 26, kTax, tax);
  block.Amount("TOTAL", 25, kAmount, net + tax);
  block.AmountIfNotZero("TOTAL AJUSTES", run.AdjustmentTotal);
  block.Empty();
  double global = platform::Divide(net + tax - run.AdjustmentTotal, divisor);
  dayinterface::PrintFoodAndBeverageTotal(day, "TOTAL GLOBAL", 1, global, sales);
  ++state.LineCount;
  block.Empty();
  if (run.NotCostedTotal != 0) {
    block.Text(5, "NOTA: Agregue el costo de las ventas no consideradas.");
    block.End();
    block.Text(11, "Verifique diariamente su inventario !!!.");
    block.End();
  } else {
    block.Text(5, "NOTA:");
    block.Text(11, "Verifique diariamente su inventario !!!.");
    block.End();
  }

  for (int i = state.LineCount; i < kPageLines; ++i) printer.NewLine();
}

}  // namespace fuel
