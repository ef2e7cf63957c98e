#include "variants/location_analysis.h"

#include <string_view>

#include "common/number_format.h"
#include "dayinterface/report_analysis.h"
#include "platform/runtime_error.h"

namespace variants {

namespace {

constexpr char kAmount[] = "##,###,###.##";
constexpr char kTax[] = "#,###,###.##";
constexpr char kShare[] = "######.##%";

// Prints and counts the lines of the closing block.
class ClosingBlock {
 public:
  explicit ClosingBlock(dayinterface::DaySession& day)
      : printer_(day.printer()), line_count_(day.lib.state.LineCount) {}

  ClosingBlock& Mode(int n) {
    printer_.SelectMode(n);
    return *this;
  }
  ClosingBlock& At(int column, std::string_view text) {
    printer_.PrintAt(column, text);
    return *this;
  }
  ClosingBlock& Figure(int column, const char* picture, double value) {
    return At(column, common::FormatPicture(picture, {value}));
  }
  ClosingBlock& Text(std::string_view text) {
    printer_.Print(text);
    return *this;
  }
  // Ends the line and counts it.
  void End() {
    printer_.NewLine();
    ++line_count_;
  }

 private:
  platform::PrinterPort& printer_;
  int& line_count_;
};

}  // namespace

void PrintSalesAnalysisByLocation(dayinterface::DaySession& day) {
  common::ModuleState& state = day.lib.state;
  dayinterface::DayRun& run = day.run;
  const double divisor = day.TaxDivisor();
  state.LineCount = 0;
  if (day.parameters().ReportOption(day.rules.listing_option) == '1') {
    state.PagesPrinted = 0;
    day.printer().EjectPage();
  }
  dayinterface::PrintAnalysisHeader(day);
  dayinterface::AnalysisTotals totals;
  dayinterface::PrintCentreRows(day, "ALIMENTOS", "BEBIDAS", totals);
  run.NotCostedTotal = platform::Divide(run.NotCostedTotal, divisor);
  run.OtherSalesTotal = platform::Divide(run.OtherSalesTotal, divisor);
  totals.NetFoodAndBeverage = run.FoodSalesByCentre[dayinterface::kTotalSlot] +
                              run.BeverageSalesByCentre[dayinterface::kTotalSlot];
  dayinterface::PrintFoodAndBeverageTotal(day, "TOTAL AyB", 5, totals.NetFoodAndBeverage,
                                          totals.NetFoodAndBeverage);
  ++state.LineCount;

  ClosingBlock block(day);
  if (run.OtherSalesTotal != 0) {
    block.At(5, "OTROS").Figure(25, kAmount, run.OtherSalesTotal).End();
  }
  if (run.NotCostedTotal != 0) {
    block.At(5, "VENTAS NC").Figure(25, kAmount, run.NotCostedTotal).End();
  }
  const double net_sales = totals.NetFoodAndBeverage + run.NotCostedTotal + run.OtherSalesTotal;
  block.Mode(8).End();
  block.At(5, "VENTA NETA").Figure(25, kAmount, net_sales).Mode(0).Text(" ").End();
  const double tax = day.parameters().SalesTaxPercent / 100.0 * net_sales;
  block.At(5, "IVA").Figure(26, kTax, tax).End();
  const double collected = net_sales + tax;
  block.At(5, "TOTAL COBRADO").Figure(25, kAmount, collected).End();
  if (run.AdjustmentTotal != 0) {
    const double gross_sales = collected + run.AdjustmentTotal;
    const double share = gross_sales != 0 ? run.AdjustmentTotal * 100 / gross_sales : 0;
    block.At(5, "AJUSTES")
        .Figure(25, kAmount, run.AdjustmentTotal)
        .Figure(42, kShare, share)
        .Mode(8)
        .End();
    block.At(5, "VENTA BRUTA").Figure(25, kAmount, gross_sales).Mode(0).End();
  }
  block.End();
  block.Mode(0).End();
  if (run.NotCostedTotal != 0) {
    block.At(5, "NOTA: Agregue el costo de las ventas no consideradas.").End();
    block.At(11, "Verifique diariamente su inventario !!!.").End();
  } else {
    block.At(5, "NOTA:").At(11, "Verifique diariamente su inventario !!!.").End();
  }
}

}  // namespace variants
