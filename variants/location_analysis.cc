/*
 * Prints the closing sales analysis on its own page: rows by centre first, then a running build-up
 * from food and beverage to net sales, tax, amount collected and, when there are adjustments,
 * gross sales. Figures come from the run totals in the shared day session, and two of those totals
 * are rewritten here on the way. Each closing line also advances the shared line count.
 */
#include "variants/location_analysis.h"

#include "common/report_line.h"
#include "common/report_page.h"
#include "dayinterface/report_analysis.h"
#include "platform/runtime_error.h"

namespace variants {

namespace {

using common::ReportLine;

constexpr char kAmount[] = "##,###,###.##";
constexpr char kTax[] = "#,###,###.##";
constexpr char kShare[] = "######.##%";

}  // namespace

void PrintSalesAnalysisByLocation(dayinterface::DaySession& day) {
  dayinterface::DayRun& run = day.run;
  platform::PrinterPort& printer = day.printer();
  const double divisor = day.TaxDivisor();
  // A page of its own after the listing; its header lines are not counted.
  common::ReportPages(day.lib).BeginOwnPage(
      day.parameters().ReportOption(day.rules.listing_option) == '1');
  dayinterface::PrintAnalysisHeader(day);
  dayinterface::AnalysisTotals totals;
  dayinterface::PrintCentreRows(day, "ALIMENTOS", "BEBIDAS", totals);
  // Divided in place, so the run keeps the reduced values; a second call on the same run would
  // divide them again. This must precede the net sales sum below.
  run.NotCostedTotal = platform::Divide(run.NotCostedTotal, divisor);
  run.OtherSalesTotal = platform::Divide(run.OtherSalesTotal, divisor);
  totals.NetFoodAndBeverage = run.FoodSalesByCentre[dayinterface::kTotalSlot] +
                              run.BeverageSalesByCentre[dayinterface::kTotalSlot];
  dayinterface::PrintFoodAndBeverageTotal(day, "TOTAL AyB", 5, totals.NetFoodAndBeverage,
                                          totals.NetFoodAndBeverage);

  // From "TOTAL AyB" on every line counts for the page fill.
  int& line_count = day.lib.state.LineCount;
  // Accounts for the "TOTAL AyB" line just printed; later lines go through the lambda, which ends
  // and counts them together.
  ++line_count;
  auto end = [&line_count](auto&& line) {
    line.End();
    ++line_count;
  };
  if (run.OtherSalesTotal != 0) {
    end(ReportLine(printer).At(5, "OTROS").Figure(25, kAmount, run.OtherSalesTotal));
  }
  if (run.NotCostedTotal != 0) {
    end(ReportLine(printer).At(5, "VENTAS NC").Figure(25, kAmount, run.NotCostedTotal));
  }
  const double net_sales = totals.NetFoodAndBeverage + run.NotCostedTotal + run.OtherSalesTotal;
  end(ReportLine(printer).Mode(8));
  end(ReportLine(printer).At(5, "VENTA NETA").Figure(25, kAmount, net_sales).Mode(0).Text(" "));
  // Tax is worked out from net sales, not summed from records: at 15 percent, 1000.00 net gives
  // 150.00 tax and 1150.00 collected.
  const double tax = day.parameters().SalesTaxPercent / 100.0 * net_sales;
  end(ReportLine(printer).At(5, "IVA").Figure(26, kTax, tax));
  const double collected = net_sales + tax;
  end(ReportLine(printer).At(5, "TOTAL COBRADO").Figure(25, kAmount, collected));
  if (run.AdjustmentTotal != 0) {
    const double gross_sales = collected + run.AdjustmentTotal;
    // The share is of gross, not of collected: 1150.00 collected plus 50.00 adjustments gives
    // 1200.00 and 4.17%. A negative adjustment can cancel the collected amount, hence the zero
    // test.
    const double share = gross_sales != 0 ? run.AdjustmentTotal * 100 / gross_sales : 0;
    end(ReportLine(printer)
            .At(5, "AJUSTES")
            .Figure(25, kAmount, run.AdjustmentTotal)
            .Figure(42, kShare, share)
            .Mode(8));
    end(ReportLine(printer).At(5, "VENTA BRUTA").Figure(25, kAmount, gross_sales).Mode(0));
  }
  end(ReportLine(printer));
  end(ReportLine(printer).Mode(0));
  if (run.NotCostedTotal != 0) {
    end(ReportLine(printer).At(5, "NOTA: Agregue el costo de las ventas no consideradas."));
    end(ReportLine(printer).At(11, "Verifique diariamente su inventario !!!."));
  } else {
    end(ReportLine(printer).At(5, "NOTA:").At(11, "Verifique diariamente su inventario !!!."));
  }
}

}  // namespace variants
