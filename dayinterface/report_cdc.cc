/*
 * Walks the concept records, costs each recipe, stores that cost back and gathers the day's units
 * and cost by consumption centre, printing the listing on the way when it is asked for. The
 * results live in day.report, which the walk clears at its start and the footer and the sales
 * analysis read afterwards. The walk therefore has to come before the analysis even when no
 * listing is printed. A full report then fills the page, runs the analysis if it is chosen and
 * ends with the notice that printing is finished; with no units sold it goes straight to that
 * notice.
 */
#include "dayinterface/report_cdc.h"

#include <cmath>
#include <string>

#include "common/basic_text.h"
#include "common/number_format.h"
#include "common/progress.h"
#include "common/report_line.h"
#include "common/report_page.h"
#include "common/rounding.h"
#include "costing/item_codes.h"
#include "costing/recipe_costing.h"
#include "dayinterface/day_notices.h"
#include "dayinterface/posting.h"
#include "dayinterface/report_analysis.h"

namespace dayinterface {

namespace {

// Where the figures of a concept line and of the footer stand, which
// pictures the quantities take, and the column heads of the page header.
struct CdcLayout {
  // The description starts at column 16, so this width fixes the first centre column: 16 + 46 = 62
  // and 16 + 32 = 48. Change the two together.
  int description_width;
  // Nine figures of seven positions leave no gap before the total: 62 + 9 * 7 = 125, and 48 + 9 *
  // 7 = 111.
  int first_centre_column;  // centre c at first + 7 (c - 1)
  int total_column;
  // The footer has its own columns, so moving a figure of the concept line does not move the one
  // under it.
  int footer_first_centre_column;
  int footer_total_column;
  const char* footer_total_picture;
  // Affects the print only; the sums keep any fraction of a unit.
  bool whole_quantities;  // every quantity with the whole-number pictures
  bool ideal_cost;        // %COSTO, %IDEAL and the mark after the total
};

// clang-format off
constexpr const char* kColumnHeads[] = {
    "╒══════╤═════╤══════════════════════════════════════════════╤══════╤══════╤══════╤══════╤══════╤══════╤══════╤══════╤══════╤═══════╕",
    "│CONCEP│ PLU │            D E S C R I P C I O N             │ CDC 1│ CDC 2│ CDC 3│ CDC 4│ CDC 5│ CDC 6│ CDC 7│ CDC 8│ CDC 9│ TOTAL │",
    "└──────┴─────┴──────────────────────────────────────────────┴──────┴──────┴──────┴──────┴──────┴──────┴──────┴──────┴──────┴───────┘",
};
constexpr const char* kLocationColumnHeads[] = {
    "╒══════╤═════╤══════════════════════════════════════════════╤══════╤══════╤══════╤══════╤══════╤══════╤══════╤══════╤══════╤═══════╕",
    "│CONCEP│ PLU │            D E S C R I P C I O N             │ LOC 1│ LOC 2│ LOC 3│ LOC 4│ LOC 5│ LOC 6│ LOC 7│ LOC 8│ LOC 9│ TOTAL │",
    "└──────┴─────┴──────────────────────────────────────────────┴──────┴──────┴──────┴──────┴──────┴──────┴──────┴──────┴──────┴───────┘",
};
// The description column is 14 characters narrower here, which makes room for two percentage
// columns of six and their rules.
constexpr const char* kIdealColumnHeads[] = {
    "╒══════╤═════╤════════════════════════════════╤══════╤══════╤══════╤══════╤══════╤══════╤══════╤══════╤══════╤═══════╤══════╤══════╕",
    "│CONCEP│ PLU │     D E S C R I P C I O N      │ CDC 1│ CDC 2│ CDC 3│ CDC 4│ CDC 5│ CDC 6│ CDC 7│ CDC 8│ CDC 9│ TOTAL │%COSTO│%IDEAL│",
    "└──────┴─────┴────────────────────────────────┴──────┴──────┴──────┴──────┴──────┴──────┴──────┴──────┴──────┴───────┴──────┴──────┘",
};
// clang-format on

constexpr CdcLayout kPlainLayout{46, 62, 125, 61, 125, "#######", false, false};
// Same columns as the plain layout; only the choice of pictures differs.
constexpr CdcLayout kWholeQuantitiesLayout{46, 62, 125, 61, 125, "#######", true, false};
constexpr CdcLayout kIdealCostLayout{32, 48, 111, 47, 110, "########", false, true};

// The references are to constants that live as long as the program, so the page header callback
// may hold on to them.
const CdcLayout& LayoutOf(CdcColumns columns) {
  switch (columns) {
    case CdcColumns::kWholeQuantities:
      return kWholeQuantitiesLayout;
    case CdcColumns::kIdealCost:
      return kIdealCostLayout;
    case CdcColumns::kPlain:
      break;
  }
  return kPlainLayout;
}

// The total starts at 111 and takes eight positions, each percentage takes seven: 111 + 8 = 119,
// then 126, then 133 for the mark. A wider picture in one of them moves all that follow.
constexpr int kCostPercentColumn = 119;
constexpr int kIdealPercentColumn = 126;
constexpr int kMarkColumn = 133;

// An exact comparison: 0.5 and 1.5 units add up to 2 and print without decimals, while 2.25 keeps
// them.
bool IsWhole(double value) { return value == std::floor(value); }

bool OptionIsOne(const DaySession& day, int k) { return day.parameters().ReportOption(k) == '1'; }

// The rules can force the listing; otherwise the option character they name decides. The walk, the
// filling of the page and the chain after it all ask here, so that they agree.
bool ListingPrinted(const DaySession& day) {
  return day.rules.cdc_always_printed || OptionIsOne(day, day.rules.listing_option);
}

bool AnalysisChosen(const DaySession& day) { return OptionIsOne(day, day.rules.analysis_option); }

bool ByLocation(const DaySession& day) {
  return day.rules.accumulator == SalesAccumulator::kByLocation;
}

// The day units of concept n per slot from its accumulator record (the PLU
// always comes from the record by consumption centre).
bool LoadConceptDayQuantities(DaySession& day, int n,
                              const costing::ConceptCentreSalesRecord& centre_sales) {
  // Overwrites the quantities of the concept before. The caller skips the concept when the result
  // is false.
  std::array<float, kCentres>& quantities = day.report.CentreQuantities;
  if (!ByLocation(day)) return LoadCentreDayQuantities(centre_sales, &quantities);
  return LoadDayQuantities(day.files.set.vpl.Get(n), &quantities);
}

// The unit cost of the report state in currency units.
double CostInCurrency(const DaySession& day) {
  // With the cost held in hundredths, 3000 becomes 30.00. Costs of sales must go through here, or
  // they would be a hundred times too high under that rule.
  return day.rules.recipe_cost_in_hundredths ? day.report.RecipeCost / 100 : day.report.RecipeCost;
}

std::string SalesDateTitle(const DayRun& run) {
  return run.SalesDateDay + "-" + run.SalesDateMonthName + "-" + run.SalesDateYear;
}

void SumAdjustmentCosts(DaySession& day) {
  // A program without the adjustment table has no adjustment costs.
  if (!day.files.adjustments) return;
  for (int n = 1; n <= costing::AdjustmentPluRecord::kRecords; ++n) {
    costing::AdjustmentPluRecord record = day.files.adjustments.Get(n);
    // A value that is not finite counts as 0, since a single one would spoil the sum for the whole
    // table.
    day.report.AdjustmentCostFoodTotal += common::FiniteOrZero(record.AdjustmentCostFood);
    day.report.AdjustmentCostBeverageTotal += common::FiniteOrZero(record.AdjustmentCostBeverage);
  }
}

// The concept's NetUnitPrice to two decimals through the common rounding.
double SalePriceToCents(common::Library& lib, double net_unit_price) {
  // Works through the library's shared RoundValue, which it overwrites. RoundCents leaves
  // hundredths there, hence the division: 12.50 is held as 1250 in between.
  lib.state.RoundValue = net_unit_price;
  lib.RoundCents();
  return lib.state.RoundValue / 100;
}

// CostPercent and IdealPercent of the concept just costed. Without a sale
// price no cost percentage can be formed: it is 0 (not the figure of the
// concept before), and the ideal is kept only to decide the mark.
void TakeIdealCostPercents(DaySession& day, const costing::ConceptRecord& concept_record) {
  CdcReportState& report = day.report;
  report.CostPercent = 0;
  report.IdealPercent = concept_record.IdealCostPercent;
  if (report.ReportSalePrice == 0) return;
  report.CostPercent = report.RecipeCost * 100 / report.ReportSalePrice;
  // Keeps a tiny sale price from giving a huge figure: a cost of 500 at a price of 2 would be
  // 25000%, and is held as 9999.99.
  if (report.CostPercent > 9999) report.CostPercent = 9999.99;
}

void PrintPendingTitle(DaySession& day, common::ReportPages& pages) {
  // Three lines are the blank one, the title and the concept line that follows, so a title does
  // not end up alone at the foot of a page.
  pages.KeepTogether(3);
  pages.CountLine();
  common::ReportLine(day.printer()).End();
  pages.AddLines(1);
  common::ReportLine(day.printer()).Mode(8).At(9, day.report.PendingTitle).End();
  day.report.PendingTitleFlag = false;
}

// Besides printing, it adds up ConceptUnits and the totals by centre, which the caller needs
// afterwards. ConceptUnits must be 0 on entry.
void PrintConceptLine(DaySession& day, common::ReportPages& pages, const CdcLayout& layout,
                      const costing::ConceptRecord& concept_record,
                      const costing::ConceptCentreSalesRecord& sales) {
  CdcReportState& report = day.report;
  pages.CountLine();
  common::ReportLine line(day.printer());
  line.Mode(4)
      .At(2, concept_record.ConceptCode)
      .At(10, sales.ConceptPlu)
      .At(16, common::Mid(concept_record.ConceptDescription, 1, layout.description_width));
  for (int c = 1; c <= kCentres; ++c) {
    float quantity = report.CentreQuantities[c - 1];
    // A centre without units stays blank on paper and does not count the concept.
    if (quantity == 0) continue;
    report.ConceptUnits += quantity;
    ++report.ConceptsByCentre[c - 1];
    AddConceptToCentreTotals(day, concept_record, c);
    bool whole = layout.whole_quantities || IsWhole(quantity);
    line.Figure(layout.first_centre_column + 7 * (c - 1), whole ? "#######" : "####.##", quantity);
  }
  bool whole = layout.whole_quantities || IsWhole(report.ConceptUnits);
  line.Figure(layout.total_column, whole ? "########" : "#####.##", report.ConceptUnits);
  if (layout.ideal_cost) {
    IdealCostFigures figures = IdealCostFiguresOf(report);
    line.Figure(kCostPercentColumn, "###.##%", figures.cost_percent)
        .Figure(kIdealPercentColumn, "###.##%", figures.ideal_percent)
        .At(kMarkColumn, figures.marked ? "*" : " ");
  }
  line.End();
}

// Description lines 2 and 3; a blank first character of line 2 skips both.
void PrintDescriptionLines(DaySession& day, common::ReportPages& pages,
                           const costing::ConceptRecord& concept_record) {
  if (day.lib.state.OmitDescriptionLines == "SI") return;
  const std::string& description = concept_record.ConceptDescription;
  // The description holds lines of 64 characters, so the second starts at 65 and the third at 129.
  // Only 46 characters of each are printed, in every layout.
  for (int start : {65, 129}) {
    if (common::Mid(description, start, 1) == " ") return;
    common::ReportLine(day.printer()).At(12, common::Mid(description, start, 46)).End();
    pages.AddLines(1);
  }
}

void PrintFooter(DaySession& day, common::ReportPages& pages, const CdcLayout& layout) {
  const CdcReportState& report = day.report;
  const common::ModuleState& state = day.lib.state;
  platform::PrinterPort& printer = day.printer();
  common::ReportLine(printer).End();
  common::ReportLine totals(printer);
  totals.Text(common::FormatPicture("TOTAL: #### CONCEPTOS ", {double(report.ConceptsPrinted)}));
  for (int c = 1; c <= kCentres; ++c) {
    if (report.ConceptsByCentre[c - 1] == 0) continue;
    // Under the centres stand numbers of concepts, but under the total stand units: two concepts
    // selling 10 each in centre 3 give 2 there and 20 in the total.
    totals.Figure(layout.footer_first_centre_column + 7 * (c - 1), "#######",
                  report.ConceptsByCentre[c - 1]);
  }
  totals.Figure(layout.footer_total_column, layout.footer_total_picture, report.UnitsPrinted).End();
  common::ReportLine(printer).End();
  common::ReportLine(printer)
      .Figures(2, "UH:###.##%   IND:###.##%   SEL: ", {state.UhPercent, state.IndPercent})
      .Text(std::string(1, report.ClassSelection))
      .Figures(38, "MU:###%   IVA:###.##", {0.0, state.CostTaxPercent})
      .End();
  // Two blank lines, the totals and the percentages; keep the number equal to the lines printed
  // above.
  pages.AddLines(4);
}

// One line of totals: the concepts, the percentages and the units.
void PrintTotalsLine(DaySession& day, common::ReportPages& pages, const CdcLayout& layout) {
  const CdcReportState& report = day.report;
  const common::ModuleState& state = day.lib.state;
  common::ReportLine(day.printer()).End();
  common::ReportLine(day.printer())
      .Text(common::FormatPicture("TOTAL: #### CONCEPTOS ", {double(report.ConceptsPrinted)}))
      .Figures(40, "UH:###.##%   IND:###.##%   SEL: ", {state.UhPercent, state.IndPercent})
      .Text(std::string(1, report.ClassSelection))
      .Text(" ")
      .Figures(76, "MU:###%   IVA:###.##", {0.0, state.CostTaxPercent})
      .Figure(layout.footer_total_column, layout.footer_total_picture, report.UnitsPrinted)
      .End();
  pages.AddLines(2);
}

// The walk over the concepts with the listing printed in layout (when the
// rules or option character 1 ask for it) and its totals; returns whether
// a concept sold units.
bool ListConcepts(DaySession& day, const CdcLayout& layout) {
  common::Library& lib = day.lib;
  common::ModuleState& state = lib.state;
  CdcReportState& report = day.report;
  costing::MasterFileSet& set = day.files.set;
  // The header follows the layout and not the rules, because PrintSalesByCdcWithIdeal can ask for
  // the ideal layout under any rules.
  common::ReportPages pages(lib, [&day, &layout] {
    if (layout.ideal_cost) {
      PrintCdcPageHeaderWithIdeal(day);
    } else {
      PrintCdcPageHeader(day);
    }
  });
  pages.Start();
  // Every total starts from 0 here; without it a second run on the same day would add to the
  // first. The adjustment costs are summed after it for the same reason.
  report = CdcReportState{};
  report.CurrentGroup = "00";
  // A blank selects all classes; another character would keep only concepts of that ReportClass.
  report.ClassSelection = ' ';
  if (day.rules.adjustment_table) SumAdjustmentCosts(day);
  const bool print = ListingPrinted(day);

  int64_t total = costing::ConceptRecordCount(state.CodeStructure);
  common::RecordWalk walk(
      lib, common::PercentProgress(70, "###.#%", total, day.rules.status_row.figure_colour()));
  for (int n = 1; n <= total; ++n) {
    costing::ConceptRecord concept_record = set.concepts.Get(n);
    // Leaves the loop but not the method, so the concepts taken so far still get their totals.
    if (walk.Cancelled(n)) break;
    if (concept_record.IsDeleted()) continue;
    const std::string& code = concept_record.ConceptCode;
    std::string group = common::Mid(code, 2, 2);
    if (group != report.CurrentGroup) report.CurrentGroup = group;
    // A code with "0001" in characters 4 to 7 is a group's title and not a concept for sale. The
    // title waits until a concept with units follows, and the next title replaces it if none does.
    if (common::Mid(code, 4, 4) == "0001") {
      report.PendingTitle = common::Mid(concept_record.ConceptDescription, 1, 64);
      report.PendingTitleFlag = true;
      continue;
    }
    if (report.ClassSelection != ' ' && report.ClassSelection != concept_record.ReportClass) {
      continue;
    }
    if (layout.ideal_cost) {
      report.ReportSalePrice = SalePriceToCents(lib, concept_record.NetUnitPrice);
    }
    report.RecipeCost = 0;
    // Only "NO" takes the cost stored in the record; with another value it is calculated, in
    // hundredths if the rules say so.
    if (state.UseStoredCost == "NO") {
      report.RecipeCost = common::FiniteOrZero(concept_record.StoredRecipeCost);
    } else if (day.rules.recipe_cost_in_hundredths) {
      costing::RecipeCosting costing(state, costing::RecipeFilesOf(set));
      report.RecipeCost = costing.ConceptCostInHundredths(concept_record);
    } else {
      report.RecipeCost = day.concept_costs.Of(state, set, n, &concept_record);
    }
    concept_record.StoredRecipeCost = report.RecipeCost;
    // Done before the units are looked at, so concepts without sales get their stored cost written
    // too. The value is in the unit of RecipeCost, hundredths or not.
    set.concepts.PutFields(n, costing::ConceptStoredCost{concept_record.StoredRecipeCost});
    // Needs both ReportSalePrice and RecipeCost of this concept, so it has to stay after them.
    if (layout.ideal_cost) TakeIdealCostPercents(day, concept_record);

    costing::ConceptCentreSalesRecord sales = set.lcc.Get(n);
    // Both branches below add to it centre by centre, so it must not carry over the units of the
    // concept before.
    report.ConceptUnits = 0;
    if (!LoadConceptDayQuantities(day, n, sales)) continue;
    if (!print) {
      // Without the listing the same sums are made silently, because the analysis takes its units
      // and costs by centre from them.
      for (int c = 1; c <= kCentres; ++c) {
        float quantity = report.CentreQuantities[c - 1];
        if (quantity == 0) continue;
        report.ConceptUnits += quantity;
        AddConceptToCentreTotals(day, concept_record, c);
      }
    } else {
      if (report.PendingTitleFlag) PrintPendingTitle(day, pages);
      PrintConceptLine(day, pages, layout, concept_record, sales);
      PrintDescriptionLines(day, pages, concept_record);
    }
    // Counts concepts with units, printed or not.
    ++report.ConceptsPrinted;
    // A concept of neither class enters the overall count, units and cost but neither of these
    // two.
    if (concept_record.SalesClass() == 'A') ++report.FoodConcepts;
    if (concept_record.SalesClass() == 'B') ++report.BeverageConcepts;
    report.AnyConceptPrinted = true;
    // ConceptUnits is complete only after the branches above: 10 units at 30.00 add 300.00.
    report.CostOfSales += report.ConceptUnits * CostInCurrency(day);
    report.UnitsPrinted += report.ConceptUnits;
  }

  if (report.AnyConceptPrinted && print) {
    if (day.rules.cdc_footer == CdcFooter::kTotalsLine) {
      PrintTotalsLine(day, pages, layout);
    } else {
      PrintFooter(day, pages, layout);
    }
  }
  return report.AnyConceptPrinted;
}

// The report chain after the listing.
void WalkConcepts(DaySession& day, const CdcLayout& layout) {
  // With no concept sold there is nothing to analyse, so even a chosen analysis is left out.
  if (!ListConcepts(day, layout)) return FinishPrinting(day);
  if (ListingPrinted(day)) PadPageWithBlankLines(day);
  PrintAnalysisIfSelected(day);
}

// The page header with the column heads of a layout.
void PrintPageHeaderWith(DaySession& day, const char* const (&column_heads)[3]) {
  platform::PrinterPort& printer = day.printer();
  const std::string title = ByLocation(day) ? "VENTAS POR LOC" : "VENTAS POR CDC";
  common::PrintReportPageTop(day.lib, printer,
                             {.width = 77,
                              .page_column = 69,
                              .page_number = day.lib.state.PageNumber,
                              .title_column = 15,
                              .title = title,
                              .system_name = day.rules.system_name});
  common::ReportLine(printer)
      .At(50, title + " DEL " + SalesDateTitle(day.run))
      .Mode(4)
      .Text(" ")
      .End();
  common::PrintBoxLines(printer, column_heads);
}

}  // namespace

void ShowPrintingThenReport(DaySession& day) {
  day.lib.ShowPrinting();
  PrintSalesByCdc(day);
}

// Turns the held percentages into what the paper shows. The mark compares figures already limited
// to the picture, such as 35.00 against an ideal of 30.00, which is marked.
IdealCostFigures IdealCostFiguresOf(const CdcReportState& report) {
  IdealCostFigures figures;
  // A percentage that does not fit its picture prints as 0.
  figures.cost_percent = report.CostPercent > 999.99 ? 0 : report.CostPercent;
  double ideal = report.IdealPercent > 999.99 ? 0 : report.IdealPercent;
  // Compared with the ideal before it is blanked for a missing sale price, so the order of these
  // steps matters.
  figures.marked = figures.cost_percent > ideal;
  // A concept without a sale price shows no percentage in either column.
  figures.ideal_percent = report.ReportSalePrice == 0 ? 0 : ideal;
  return figures;
}

void PrintSalesByCdc(DaySession& day) {
  if (day.rules.cdc_columns == CdcColumns::kIdealCost) return PrintSalesByCdcWithIdeal(day);
  WalkConcepts(day, LayoutOf(day.rules.cdc_columns));
}

void PrintSalesByCdcWithIdeal(DaySession& day) { WalkConcepts(day, kIdealCostLayout); }

// Stops after the listing: filling the page, the analysis and the finishing notice are left to the
// caller.
bool PrintCdcListing(DaySession& day) { return ListConcepts(day, LayoutOf(day.rules.cdc_columns)); }

void PrintCdcPageHeader(DaySession& day) {
  PrintPageHeaderWith(day, ByLocation(day) ? kLocationColumnHeads : kColumnHeads);
}

void PrintCdcPageHeaderWithIdeal(DaySession& day) { PrintPageHeaderWith(day, kIdealColumnHeads); }

// Needs the concept's quantities and RecipeCost in the state, and c from 1 to 9. Call it once per
// concept and centre with units, since each call counts the concept again. For 10 units of food at
// 30.00 in centre 3, the elements at index 2 grow by 1, 10 and 300.00.
void AddConceptToCentreTotals(DaySession& day, const costing::ConceptRecord& concept_record,
                              int c) {
  CdcReportState& report = day.report;
  float quantity = report.CentreQuantities[c - 1];
  switch (concept_record.SalesClass()) {
    case 'A':
      report.FoodConceptsByCentre[c - 1] += 1;
      report.FoodUnitsByCentre[c - 1] += quantity;
      report.FoodCostByCentre[c - 1] += quantity * CostInCurrency(day);
      break;
    case 'B':
      report.BeverageConceptsByCentre[c - 1] += 1;
      report.BeverageUnitsByCentre[c - 1] += quantity;
      report.BeverageCostByCentre[c - 1] += quantity * CostInCurrency(day);
      break;
    default:
      break;
  }
}

void PadPageWithBlankLines(DaySession& day) {
  // The argument is 1 only when listing and analysis both belong to this run, and it is the same
  // in the call after the listing and the one after the analysis.
  common::ReportPages(day.lib).FillPage(ListingPrinted(day) && AnalysisChosen(day) ? 1 : 0);
}

void PrintAnalysisIfSelected(DaySession& day) {
  if (AnalysisChosen(day)) {
    // The analysis numbers its pages from 1, however many pages the listing took.
    day.lib.state.PageNumber = 1;
    // A routine set in the rules takes the place of the common analysis and finds the same totals
    // in the day.
    if (day.rules.sales_analysis) {
      day.rules.sales_analysis(day);
    } else {
      PrintSalesAnalysis(day);
    }
    PadPageWithBlankLines(day);
  }
  FinishPrinting(day);
}

// Both ways through the report chain end here, once per report.
void FinishPrinting(DaySession& day) { day.lib.NotifyPrintFinished(); }

}  // namespace dayinterface
