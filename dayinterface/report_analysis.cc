/*
 * Prints the day's sales analysis and stores its figures as the day's history record.
 * PrintSalesAnalysis leads: PrintCentreRows sums the centres and takes the taxes out of the sales
 * in DayRun, then the totals are built up from net to gross, explained by adjustment and repeated
 * as a summary. The division by the tax divisor happens in place, so the later steps rely on it
 * having been done once, and a second pass over the same DayRun would divide again.
 * WriteDailyAnalysisRecord comes last and stores these tax-free figures.
 */
#include "dayinterface/report_analysis.h"

#include <string>
#include <string_view>

#include "common/basic_text.h"
#include "common/library.h"
#include "common/number_format.h"
#include "common/report_line.h"
#include "common/report_page.h"
#include "common/rounding.h"
#include "costing/day_records.h"
#include "costing/file_names.h"
#include "costing/master_file_set.h"
#include "platform/coding.h"
#include "platform/runtime_error.h"

namespace dayinterface {

namespace {

// Widths follow the ruled columns: 13 characters from column 25 end at 37, just before the cost at
// 38.
constexpr char kAmount[] = "##,###,###.##";
// One character narrower than kAmount and printed from column 26 instead of 25, so both end in the
// same column.
constexpr char kTax[] = "#,###,###.##";
constexpr char kProfit[] = "###,###.##";
constexpr char kPercent[] = "###.##%";
constexpr char kAdjustmentAmount[] = "######.##";
constexpr char kAdjustmentPercent[] = "##.##%";
// A single byte, repeated to draw a line, and used without the conversion by Library::T that the
// other box characters get.
constexpr char kRule = '\xC4';  // ─

// clang-format off
constexpr const char* kColumnHeads[] = {
    "╒═══╤════════╤════╤═════╤════════════╤════════════╤══════════╤═══════╤═══════╕",
    "│CDC│ A y B  │CONC│ UNID│    VENTA   │    COSTO   │ UTILIDAD │ VENTA%│ COSTO%│",
    "└───┴────────┴────┴─────┴────────────┴────────────┴──────────┴───────┴───────┘",
};
// Replaces the middle heading line for the accumulator by location; it must keep the same column
// widths as kColumnHeads[1].
constexpr char kLocationColumnHead[] =
    "│LOC│ A y B  │CONC│ UNID│    VENTA   │    COSTO   │ UTILIDAD │ VENTA%│ COSTO%│";
// clang-format on

using common::ReportLine;

void EmptyLine(platform::PrinterPort& printer) { ReportLine(printer).End(); }

std::string DateText(const std::string& day, const std::string& month, const std::string& year) {
  return day + "-" + month + "-" + year;
}

// Profit and its percentages; both percentages are 0 when the sales are 0.
struct Margin {
  double profit = 0;
  double sale_percent = 0;
  double cost_percent = 0;
};

// Sales of 200 and a cost of 50 give a profit of 150, 75 % and 25 %. With no sales and a cost of
// 50 the profit is -50 and both percentages stay 0.
Margin MarginOf(double sales, double cost) {
  Margin margin;
  margin.profit = sales - cost;
  if (sales != 0) {
    margin.sale_percent = margin.profit / sales * 100;
    margin.cost_percent = 100 - margin.sale_percent;
  }
  return margin;
}

}  // namespace

void PrintAnalysisHeader(DaySession& day) {
  platform::PrinterPort& printer = day.printer();
  common::PrintReportPageTop(day.lib, printer,
                             {.width = 77,
                              .page_column = 69,
                              .page_number = day.lib.state.PageNumber,
                              .title_column = 12,
                              .title = "ANALISIS DE LA VENTA",
                              .plain_after_rule = false,
                              .system_name = day.rules.system_name});
  const DayRun& run = day.run;
  ReportLine(printer)
      .At(54,
          "VENTAS DEL DIA " + DateText(run.SalesDateDay, run.SalesDateMonthName, run.SalesDateYear))
      .Mode(8)
      .Text(" ")
      .End();
  ReportLine(printer).Text(common::Library::T(kColumnHeads[0])).End();
  const bool by_location = day.rules.accumulator == SalesAccumulator::kByLocation;
  ReportLine(printer)
      .Text(common::Library::T(by_location ? kLocationColumnHead : kColumnHeads[1]))
      .End();
  ReportLine(printer).Text(common::Library::T(kColumnHeads[2])).Mode(0).Text(" ").End();
  EmptyLine(printer);
}

namespace {

// The food or beverage row of centre i (10 = the total row) when the centre
// has concepts of the class. The centre's sales are divided by the tax
// divisor in place whether or not the row prints, so that the totals and
// the day history never carry sales with their taxes (sales of lines with
// no units, or of concepts a cancelled centre report did not reach).
// Returns whether the row was printed; *cost_percent takes the row's cost %.
struct ClassFigures {
  const char* name;
  // These are references, so although ClassFigures is passed by value, the division in
  // PrintClassRow reaches the arrays of DayRun.
  std::array<float, 10>& concepts;
  std::array<float, 10>& units;
  std::array<double, 10>& sales;
  std::array<double, 10>& cost;
  // Printed in the total row in place of the sum in concepts[9], which only decides whether that
  // row appears.
  int concept_total;
};

bool PrintClassRow(DaySession& day, ClassFigures figures, int i, double* cost_percent) {
  double& sales = figures.sales[i - 1];
  // Must happen exactly once for each slot. Centres of 120 and 60 with a total of 180 become 100,
  // 50 and 150 at a divisor of 1.2, so the total still agrees with its parts.
  sales = platform::Divide(sales, day.TaxDivisor());
  // An unprinted row leaves *cost_percent as the caller set it.
  if (figures.concepts[i - 1] == 0) return false;
  double cost = figures.cost[i - 1];
  Margin margin = MarginOf(sales, cost);
  ReportLine line(day.printer());
  if (i == 10) {
    line.Text("TOT").At(5, figures.name).Figure(14, "#####", figures.concept_total);
  } else {
    line.Text(common::FormatPicture(" ##", {double(i)}))
        .At(5, figures.name)
        .Figure(15, "####", figures.concepts[i - 1]);
  }
  line.Figure(19, "######", figures.units[i - 1])
      .FigureIfNotZero(25, kAmount, sales)
      .FigureIfNotZero(38, kAmount, cost)
      .FigureIfNotZero(52, kProfit, margin.profit)
      .FigureIfNotZero(63, kPercent, margin.sale_percent);
  // A cost of 0 % is not printed as a figure; the rule decides whether a blank is put in its
  // column instead.
  if (margin.cost_percent != 0) {
    line.Figure(71, kPercent, margin.cost_percent);
  } else if (day.rules.blank_for_zero_cost_percent) {
    line.At(71, " ");
  }
  line.End();
  ++day.lib.state.LineCount;
  // The centre rows pass null, since just the percentage of the total row is needed later.
  if (cost_percent) *cost_percent = margin.cost_percent;
  return true;
}

template <class T>
void SumIntoTotal(std::array<T, 10>& values) {
  // Starts from 0 and reads the centre slots only, so an old value in the total slot is replaced
  // and not added in.
  T sum = 0;
  for (int c = 0; c < kCentres; ++c) sum += values[c];
  values[kTotalSlot] = sum;
}

// Runs from gross down to net, the reverse of the main analysis, and takes its figures from
// AnalysisTotals without working them out again.
void PrintSummary(DaySession& day, const AnalysisTotals& totals) {
  platform::PrinterPort& printer = day.printer();
  const std::string rule(33, kRule);
  EmptyLine(printer);
  EmptyLine(printer);
  ReportLine(printer).At(5, rule).Mode(8).End();
  ReportLine(printer)
      .At(5, "VENTA BRUTA C/IVA")
      .Figure(25, kAmount, totals.GrossSalesWithTax)
      .Mode(0)
      .End();
  ReportLine(printer).At(4, "-AJUSTES").Figure(25, kAmount, day.run.AdjustmentTotal).End();
  ReportLine(printer).At(5, "VENTA NETA C/IVA").Figure(25, kAmount, totals.NetSalesWithTax).End();
  // Left open because the change of mode belongs at the end of the last tax line, and which line
  // that is depends on the second tax.
  ReportLine iva(printer);
  iva.At(4, "-IVA").Figure(26, kTax, totals.SalesTaxAmount);
  if (day.rules.has_second_tax) {
    iva.End();
    ReportLine(printer).At(4, "-IVBSS").Figure(26, kTax, totals.SecondTaxAmount).Mode(8).End();
  } else {
    iva.Mode(8).End();
  }
  ReportLine(printer)
      .At(5, "VENTA NETA S/IVA")
      .Figure(25, kAmount, totals.NetSalesBeforeTax)
      .Mode(0)
      .End();
  ReportLine(printer).At(5, rule).End();
  // Matches the lines printed above, counting the two empty ones and both rules; change it along
  // with them.
  day.lib.state.LineCount += day.rules.has_second_tax ? 10 : 9;
}

}  // namespace

void PrintCentreRows(DaySession& day, const char* food_name, const char* beverage_name,
                     AnalysisTotals& totals) {
  DayRun& run = day.run;
  CdcReportState& report = day.report;
  // All totals are formed before the first row is printed. Summing the sales after the centre rows
  // would add up amounts already without taxes, and row 10 would then divide them a second time.
  SumIntoTotal(report.FoodConceptsByCentre);
  SumIntoTotal(report.BeverageConceptsByCentre);
  SumIntoTotal(report.FoodUnitsByCentre);
  SumIntoTotal(report.BeverageUnitsByCentre);
  SumIntoTotal(run.FoodSalesByCentre);
  SumIntoTotal(run.BeverageSalesByCentre);
  SumIntoTotal(report.FoodCostByCentre);
  SumIntoTotal(report.BeverageCostByCentre);

  ClassFigures food{food_name,
                    report.FoodConceptsByCentre,
                    report.FoodUnitsByCentre,
                    run.FoodSalesByCentre,
                    report.FoodCostByCentre,
                    report.FoodConcepts};
  ClassFigures beverage{beverage_name,
                        report.BeverageConceptsByCentre,
                        report.BeverageUnitsByCentre,
                        run.BeverageSalesByCentre,
                        report.BeverageCostByCentre,
                        report.BeverageConcepts};
  for (int i = 1; i <= 10; ++i) {
    bool printed = PrintClassRow(day, food, i, i == 10 ? &totals.FoodCostPercent : nullptr);
    // The beverage row is called whether or not the food row was printed, because the call also
    // takes the taxes out of its sales.
    printed |= PrintClassRow(day, beverage, i, i == 10 ? &totals.BeverageCostPercent : nullptr);
    // One empty line closes the group of a centre that printed at least one row.
    if (printed) {
      EmptyLine(day.printer());
      ++day.lib.state.LineCount;
    }
  }
}

// The percentages rest on the sales passed in and on the report's CostOfSales. shown_when alone
// decides whether the sales figure appears, so a caller can have sales of 0 printed.
void PrintFoodAndBeverageTotal(DaySession& day, const char* title, int title_column, double sales,
                               double shown_when) {
  const CdcReportState& report = day.report;
  Margin margin = MarginOf(sales, report.CostOfSales);
  ReportLine line(day.printer());
  line.Mode(8)
      .At(title_column, title)
      .Figure(14, "#####", report.ConceptsPrinted)
      .Figure(19, "######", report.UnitsPrinted);
  if (shown_when != 0) line.Figure(25, kAmount, sales);
  line.FigureIfNotZero(38, kAmount, report.CostOfSales)
      .FigureIfNotZero(52, kProfit, margin.profit)
      .FigureIfNotZero(63, kPercent, margin.sale_percent)
      .FigureIfNotZero(71, kPercent, margin.cost_percent)
      .Mode(0)
      .End();
}

void PrintSalesAnalysis(DaySession& day) {
  DayRun& run = day.run;
  CdcReportState& report = day.report;
  platform::PrinterPort& printer = day.printer();
  const double divisor = day.TaxDivisor();

  // A page of its own after the centre report; its header lines are not
  // counted.
  common::ReportPages(day.lib).BeginOwnPage(
      day.parameters().ReportOption(day.rules.listing_option) == '1');
  PrintAnalysisHeader(day);

  AnalysisTotals totals;
  // Must come before any total is taken: the sales slots hold amounts without taxes only after
  // this call.
  PrintCentreRows(day, "ALIMENTOS", "BEBIDAS", totals);
  // These two totals have no centre rows, so their taxes are taken out here, also in place.
  run.NotCostedTotal = platform::Divide(run.NotCostedTotal, divisor);
  run.OtherSalesTotal = platform::Divide(run.OtherSalesTotal, divisor);
  totals.NetFoodAndBeverage =
      run.FoodSalesByCentre[kTotalSlot] + run.BeverageSalesByCentre[kTotalSlot];
  PrintFoodAndBeverageTotal(day, "TOTAL AyB", 5, totals.NetFoodAndBeverage,
                            totals.NetFoodAndBeverage);

  if (run.OtherSalesTotal != 0) {
    ReportLine(printer).At(4, "+OTROS").Figure(25, kAmount, run.OtherSalesTotal).End();
  }
  if (run.NotCostedTotal != 0) {
    ReportLine(printer).At(4, "+VENTAS NC").Figure(25, kAmount, run.NotCostedTotal).End();
  }

  // From here on amounts are built up. As an example, net sales of 1000 with taxes of 15 % and 5 %
  // give 150 and 50, and 1200 with taxes.
  totals.NetSalesBeforeTax = totals.NetFoodAndBeverage + run.NotCostedTotal + run.OtherSalesTotal;
  totals.SalesTaxAmount = day.parameters().SalesTaxPercent / 100.0 * totals.NetSalesBeforeTax;
  // The tax summed from the tickets replaces the calculated one where the rules say so, but a sum
  // of 0 keeps the calculation.
  if (day.rules.ticket_tax_is_sales_tax && run.DayTicketTax != 0) {
    totals.SalesTaxAmount = run.DayTicketTax;
  }
  totals.SecondTaxAmount =
      day.rules.has_second_tax ? run.SecondTaxPercent / 100 * totals.NetSalesBeforeTax : 0;
  totals.NetSalesWithTax =
      totals.NetSalesBeforeTax + totals.SalesTaxAmount + totals.SecondTaxAmount;

  ReportLine(printer).Mode(8).End();
  ReportLine(printer)
      .At(5, "VENTA NETA S/IVA")
      .Figure(25, kAmount, totals.NetSalesBeforeTax)
      .Mode(0)
      .Text(" ")
      .End();
  ReportLine(printer).At(4, "+IVA").Figure(26, kTax, totals.SalesTaxAmount).End();
  if (day.rules.has_second_tax) {
    ReportLine(printer).At(4, "+IVBSS").Figure(26, kTax, totals.SecondTaxAmount).End();
  }
  ReportLine(printer).At(5, "VENTA NETA C/IVA").Figure(25, kAmount, totals.NetSalesWithTax).End();

  // Without adjustments gross and net are equal. The summary prints the gross figure in either
  // case, so it is set before the test.
  totals.GrossSalesWithTax = totals.NetSalesWithTax;
  if (run.AdjustmentTotal != 0) {
    totals.GrossSalesWithTax = totals.NetSalesWithTax + run.AdjustmentTotal;
    // The adjustment total includes taxes and the sales it is compared with do not. An adjustment
    // of 60 at a divisor of 1.2 is 50, or 5 % of net sales of 1000.
    double adjustment_net = platform::Divide(run.AdjustmentTotal, divisor);
    double adjustment_cost = report.AdjustmentCostFoodTotal + report.AdjustmentCostBeverageTotal;
    double ratio1 = 0, ratio2 = 0;
    // Without net sales both ratios stay 0 and no division takes place.
    if (totals.NetSalesBeforeTax != 0) {
      ratio1 = adjustment_net / totals.NetSalesBeforeTax;
      ratio2 = adjustment_cost / totals.NetSalesBeforeTax;
    }
    ReportLine(printer)
        .At(4, "+AJUSTES")
        .Figure(25, kAmount, run.AdjustmentTotal)
        .Figure(63, kPercent, ratio1 * 100)
        .Figure(71, kPercent, ratio2 * 100)
        .Mode(8)
        .End();
    ReportLine(printer)
        .At(5, "VENTA BRUTA C/IVA")
        .Figure(25, kAmount, totals.GrossSalesWithTax)
        .Mode(0)
        .End();
  }

  EmptyLine(printer);
  ReportLine(printer).Mode(0).End();
  // Sales without a recipe have no cost in the figures above, so the note about them takes the
  // place of the daily reminder.
  if (run.NotCostedTotal != 0) {
    ReportLine(printer)
        .At(5, "NOTA: Agregue el costo de la venta no considerada NC.  Plus sin receta.")
        .End();
  } else {
    ReportLine(printer).At(5, "NOTA:").At(11, "Verifique diariamente su inventario !!!.").End();
  }
  if (run.AdjustmentTotal != 0) PrintAdjustmentAnalysis(day, totals);
  PrintSummary(day, totals);
  // Last, because it stores the sales already divided and the tax chosen above.
  WriteDailyAnalysisRecord(day, totals);
}

void PrintAdjustmentAnalysis(DaySession& day, const AnalysisTotals& totals) {
  platform::PrinterPort& printer = day.printer();
  const DayRun& run = day.run;
  const CdcReportState& report = day.report;
  EmptyLine(printer);
  ReportLine(printer).Mode(8).End();
  ReportLine(printer)
      .At(5, "ANALISIS DE AJUSTES")
      .At(26, common::Library::T("─────── ALIMENTOS ────────"))
      .At(53, common::Library::T("──────── BEBIDAS ─────────"))
      .Mode(0)
      .End();
  ReportLine(printer)
      .At(27, "   Venta ")
      .At(36, "    Costo  Costo%")
      .At(54, "   Venta ")
      .At(63, "    Costo  Costo%")
      .End();

  // The day's own figures, without the adjustments.
  const double food_sales = run.FoodSalesByCentre[kTotalSlot];
  const double beverage_sales = run.BeverageSalesByCentre[kTotalSlot];
  const double food_cost = report.FoodCostByCentre[kTotalSlot];
  const double beverage_cost = report.BeverageCostByCentre[kTotalSlot];
  // The cost of the centres includes that of the adjusted part. It is taken out here and comes
  // back through the table rows, so the last row shows the full cost.
  const double food_own_cost = food_cost - report.AdjustmentCostFoodTotal;
  const double beverage_own_cost = beverage_cost - report.AdjustmentCostBeverageTotal;
  // Guards the division for a class without sales, giving 0, which FigureIfNotZero then leaves
  // blank.
  auto percent_of = [](double cost, double sales) { return sales != 0 ? cost / sales * 100 : 0; };
  ReportLine own(printer);
  own.At(11, "A y B").FigureIfNotZero(26, kAdjustmentAmount, food_sales);
  // Tests the whole cost and not the own cost, so a class whose cost is all adjustment still
  // prints its 0.
  if (food_cost != 0) own.Figure(36, kAdjustmentAmount, food_own_cost);
  own.FigureIfNotZero(46, kAdjustmentPercent, percent_of(food_own_cost, food_sales))
      .FigureIfNotZero(53, kAdjustmentAmount, beverage_sales);
  if (beverage_cost != 0) own.Figure(63, kAdjustmentAmount, beverage_own_cost);
  own.FigureIfNotZero(73, kAdjustmentPercent, percent_of(beverage_own_cost, beverage_sales)).End();
  double sum_food_sales = food_sales;
  double sum_food_cost = food_own_cost;
  double sum_beverage_sales = beverage_sales;
  double sum_beverage_cost = beverage_own_cost;

  for (int n = 1; n <= costing::AdjustmentPluRecord::kRecords; ++n) {
    costing::AdjustmentPluRecord record = day.files.adjustments.Get(n);
    // Skips free records and PLUs that had no movement on the day.
    if (record.AdjustmentSalesFood == 0 && record.AdjustmentSalesBeverage == 0 &&
        record.AdjustmentCostFood == 0 && record.AdjustmentCostBeverage == 0) {
      continue;
    }
    // Percentages are taken on the day's sales of the class, not on the adjustment's own sale, so
    // they add up: with sales of 1000 and a cost of 300, of which 20 is adjustment, the rows show
    // 28 % and 2 %.
    ReportLine(printer)
        .At(5, record.AdjustmentPlu)
        .At(11, record.AdjustmentName)
        .FigureIfNotZero(26, kAdjustmentAmount, record.AdjustmentSalesFood)
        .FigureIfNotZero(36, kAdjustmentAmount, record.AdjustmentCostFood)
        .FigureIfNotZero(46, kAdjustmentPercent, percent_of(record.AdjustmentCostFood, food_sales))
        .FigureIfNotZero(53, kAdjustmentAmount, record.AdjustmentSalesBeverage)
        .FigureIfNotZero(63, kAdjustmentAmount, record.AdjustmentCostBeverage)
        .FigureIfNotZero(73, kAdjustmentPercent,
                         percent_of(record.AdjustmentCostBeverage, beverage_sales))
        .End();
    // Stored amounts that are not finite count as 0, which keeps the last row printable.
    sum_food_sales += common::FiniteOrZero(record.AdjustmentSalesFood);
    sum_food_cost += common::FiniteOrZero(record.AdjustmentCostFood);
    sum_beverage_sales += common::FiniteOrZero(record.AdjustmentSalesBeverage);
    sum_beverage_cost += common::FiniteOrZero(record.AdjustmentCostBeverage);
  }
  // The sums cover own sales plus adjustments, but the percentages are those of the total rows in
  // PrintCentreRows, based on sales without the adjustments: 30 % in the example of 28 % and 2 %.
  ReportLine(printer)
      .Mode(8)
      .FigureIfNotZero(26, kAdjustmentAmount, sum_food_sales)
      .FigureIfNotZero(36, kAdjustmentAmount, sum_food_cost)
      .FigureIfNotZero(46, kAdjustmentPercent, totals.FoodCostPercent)
      .FigureIfNotZero(53, kAdjustmentAmount, sum_beverage_sales)
      .FigureIfNotZero(63, kAdjustmentAmount, sum_beverage_cost)
      .FigureIfNotZero(73, kAdjustmentPercent, totals.BeverageCostPercent)
      .Mode(0)
      .End();
}

void WriteDailyAnalysisRecord(DaySession& day, const AnalysisTotals& totals) {
  const DayRun& run = day.run;
  const CdcReportState& report = day.report;
  costing::MasterFileSet& set = day.files.set;
  auto history = costing::OpenRecords<costing::DailyAnalysisRecord>(
      day.lib.env().files(), set.DerivedName(costing::DerivedFile::kAna));
  // Positions count from 1: characters 3 and 4 are the month, 5 and 6 the day, so 0315 there means
  // month 3, day 15.
  int month = static_cast<int>(platform::Val(common::Mid(run.SalesDate, 3, 2)));
  int day_of_month = static_cast<int>(platform::Val(common::Mid(run.SalesDate, 5, 2)));
  // The slot depends on month and day alone, so running the same date again replaces its figures
  // instead of adding to them.
  int slot = costing::DailyAnalysisRecord::DaySlot(month, day_of_month);
  // Read first so that fields not set below keep their stored values.
  costing::DailyAnalysisRecord record = history.Get(slot);

  record.FoodConceptCount = static_cast<float>(report.FoodConcepts);
  record.FoodUnits = report.FoodUnitsByCentre[kTotalSlot];
  // Without taxes, as PrintCentreRows left it; so are the beverage sales and the other and not
  // costed sales below.
  record.FoodSales = run.FoodSalesByCentre[kTotalSlot];
  record.FoodCost = report.FoodCostByCentre[kTotalSlot];
  record.BeverageConceptCount = static_cast<float>(report.BeverageConcepts);
  record.BeverageUnits = report.BeverageUnitsByCentre[kTotalSlot];
  record.BeverageSales = run.BeverageSalesByCentre[kTotalSlot];
  record.BeverageCost = report.BeverageCostByCentre[kTotalSlot];
  // The record may hold amounts of an earlier run, and the loop below adds, so it has to start
  // from 0.
  record.FoodAdjustmentSales = 0;
  record.FoodAdjustmentCost = 0;
  record.BeverageAdjustmentSales = 0;
  record.BeverageAdjustmentCost = 0;
  // On a day without adjustments the four sums stay 0, whatever the adjustment table holds.
  if (run.AdjustmentTotal != 0) {
    for (int n = 1; n <= costing::AdjustmentPluRecord::kRecords; ++n) {
      costing::AdjustmentPluRecord adjustment = day.files.adjustments.Get(n);
      record.FoodAdjustmentSales += common::FiniteOrZero(adjustment.AdjustmentSalesFood);
      record.FoodAdjustmentCost += common::FiniteOrZero(adjustment.AdjustmentCostFood);
      record.BeverageAdjustmentSales += common::FiniteOrZero(adjustment.AdjustmentSalesBeverage);
      record.BeverageAdjustmentCost += common::FiniteOrZero(adjustment.AdjustmentCostBeverage);
    }
  }
  record.OtherSales = run.OtherSalesTotal;
  record.NotCostedSales = run.NotCostedTotal;
  record.SalesTax = totals.SalesTaxAmount;
  history.Put(slot, record);
  history->Close();
}

}  // namespace dayinterface
