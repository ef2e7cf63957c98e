/*
 * Lists ingredient use per warehouse on paper and closes the listing with totals. Print drives one
 * walk over the ingredient master, and the same record number finds the use record and, in the bar
 * code variant, the stock record. TakeUse fills the quantities that PrintIngredientLine prints and
 * ListIngredients adds to the cost, so it has to run before both. Page breaks come through pages_,
 * which calls back PageHeader; that reads the ingredient in hand and sets TypeTitle.
 */
#include "inventory/outflow_report.h"

#include <cmath>
#include <functional>
#include <utility>

#include "common/basic_text.h"
#include "common/library.h"
#include "common/number_format.h"
#include "common/progress.h"
#include "common/report_line.h"
#include "common/report_page.h"
#include "costing/day_records.h"
#include "costing/item_codes.h"
#include "costing/master_records.h"
#include "inventory/inventory_records.h"
#include "platform/coding.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"

namespace inventory {

// Columns and BoxLines describe one layout and have to change together. Nine warehouse columns of
// nine positions start at 42, so the ninth covers 114 to 122 and the total follows at 123.
const OutflowReportVariant kRecipeOutflowReport = {
    OutflowUnitRule::kBySwitch,
    ListedIngredients::kEveryIngredientWithUse,
    OutflowLineColumns{.Code = 2,
                       .UpcCode = 0,
                       .Description = 10,
                       .DescriptionWidth = 27,
                       .Unit = 38,
                       .FirstWarehouse = 42,
                       .Total = 123},
    "SALIDAS POR ALMACEN",
    13,
    SalesDateSource::kLastSalesDate,
    {"╒══════╤═══════════════════════════╤════╤════════╤════════╤════════╤════════╤════════╤"
     "════════╤════════╤════════╤════════╤═════════╕",
     "│INSUMO│   D E S C R I P C I O N   │UNID│  ALM 1 │  ALM 2 │  ALM 3 │  ALM 4 │  ALM 5 │"
     "  ALM 6 │  ALM 7 │  ALM 8 │  ALM 9 │  TOTAL  │",
     "└──────┴───────────────────────────┴────┴────────┴────────┴────────┴────────┴────────┴"
     "────────┴────────┴────────┴────────┴─────────┘"},
    EndTotals::kCostOfSalesAndDamagedCount,
};

// The bar code takes 13 positions with its blank and the description gives up 9, so unit,
// warehouses and total stand 4 further right than in kRecipeOutflowReport. The UPC column needs
// kOnlyWithUpcCode, since only that rule reads the stock record it is printed from.
const OutflowReportVariant kUpcOutflowReport = {
    OutflowUnitRule::kAlwaysAnalysisUnit,
    ListedIngredients::kOnlyWithUpcCode,
    OutflowLineColumns{.Code = 2,
                       .UpcCode = 10,
                       .Description = 23,
                       .DescriptionWidth = 18,
                       .Unit = 42,
                       .FirstWarehouse = 46,
                       .Total = 127},
    "SALIDAS POR ALMACEN UPCs",
    12,
    SalesDateSource::kDaySalesFile,
    {"╒══════╤════════════╤══════════════════╤════╤════════╤════════╤════════╤════════╤════════╤"
     "════════╤════════╤════════╤════════╤═════════╕",
     "│INSUMO│     UPC    │    DESCRIPCION   │UNID│  ALM 1 │  ALM 2 │  ALM 3 │  ALM 4 │  ALM 5 │"
     "  ALM 6 │  ALM 7 │  ALM 8 │  ALM 9 │  TOTAL  │",
     "└──────┴────────────┴──────────────────┴────┴────────┴────────┴────────┴────────┴────────┴"
     "────────┴────────┴────────┴────────┴─────────┘"},
    EndTotals::kSalesAndCostShare,
};

namespace {

using common::FormatPicture;
using common::Library;
using common::ReportLine;

constexpr int kWarehouses = 9;

// The names are padded to 13 characters, so the text after them in the type total keeps its
// position.
std::string TypeTitleOf(char type) {
  if (type == '1') return "MATERIA PRIMA";
  if (type == '2') return "MANO DE OBRA ";
  return "EQUIPO       ";
}

// One printing of the report: its module values and its steps.
class OutflowReport {
 public:
  // pages_ holds a callback that captures this, so the object must not be copied or moved while it
  // prints.
  OutflowReport(Library& library, const OutflowReportVariant& variant,
                const OutflowReportInput& input)
      : lib_(library),
        variant_(variant),
        input_(input),
        printer_(library.env().printer()),
        pages_(library, [this] { PageHeader(); }) {}

  void Print();

 private:
  void ListIngredients();
  // False when the ingredient in hand gives no line.
  bool TakeUse(int64_t i);
  void PrintGroupTitle();
  void PrintIngredientLine();
  void PrintTypeTotal();
  void PrintEndPart();
  void PageHeader();

  Library& lib_;
  const OutflowReportVariant& variant_;
  const OutflowReportInput& input_;
  platform::PrinterPort& printer_;
  common::ReportPages pages_;  // on the library's counts

  int OutflowUnitMode = 1;
  std::string UnitTitle;
  std::string TypeTitle;
  // Index w - 1 holds warehouse w, unrounded and in the unit shown.
  std::array<double, kWarehouses> UseByWarehouse{};
  // Stays in analysis units in both modes, because it is multiplied by RecipeUnitCost.
  double AnalysisTotal = 0;
  double UnitTotal = 0;
  // Lines since the last type total; 0 means that no total is due.
  int TypeCount = 0;
  int GlobalCount = 0;
  double OutflowCostOfSales = 0;
  bool LinePrinted = false;
  // Differs from types 1 to 3, so the first ingredient counts as a change of type; LinePrinted
  // then holds back a total.
  char LastType = '0';
  std::string LastGroup = "00";
  std::string GroupTitle;
  bool GroupTitlePending = false;

  costing::IngredientRecord ingredient_;  // the ingredient in hand
  IngredientStockRecord stock_;
};

void OutflowReport::Print() {
  lib_.ShowPrinting();
  pages_.Start();

  // The switch alone is not enough: a variant with kAlwaysAnalysisUnit stays in analysis units
  // even when it is '1'.
  bool purchase_units =
      variant_.UnitRule == OutflowUnitRule::kBySwitch && input_.OutflowReportUnitSwitch == '1';
  OutflowUnitMode = purchase_units ? 2 : 1;
  UnitTitle = purchase_units ? "UNIDAD DE COMPRA  " : "UNIDAD DE ANALISIS";

  ListIngredients();
  PrintEndPart();
  lib_.NotifyPrintFinished();
}

// Totals are printed on a change of type, before the new type's first line, so the total of the
// last type is left to PrintEndPart.
void OutflowReport::ListIngredients() {
  int64_t count = costing::IngredientRecordCount(lib_.state.CodeStructure);
  common::RecordWalk walk(lib_, common::PercentProgress(70, "###.#%", count));
  for (int64_t i = 1; i <= count; ++i) {
    ingredient_ = input_.Ingredients->Get(i);
    // Asked before the deleted records are skipped, so a cancel is also noticed while passing over
    // unused ones.
    if (walk.Cancelled(i)) return;
    if (ingredient_.IsDeleted()) continue;
    if (variant_.Listed == ListedIngredients::kOnlyWithUpcCode) {
      stock_ = input_.Stock->Get(i);
      if (!stock_.HasUpcCode()) continue;
    }

    const std::string& code = ingredient_.IngredientCode;
    if (code[0] != LastType) {
      LastType = code[0];
      if (LinePrinted && TypeCount != 0) {
        // Must come before TypeTitle changes, since the total names the type that has just ended.
        PrintTypeTotal();
        pages_.AddLines(2);
        TypeTitle = TypeTitleOf(code[0]);
        TypeCount = 0;
        // Groups are numbered anew within a type: after 1-01 comes 2-01, which would otherwise
        // look like the same group.
        LastGroup = "00";
      }
    }
    if (code.substr(1, 2) != LastGroup) {
      LastGroup = code.substr(1, 2);
      // Digits 4 to 7 are the item within the group. Item 0001, met first in its group, gives the
      // heading and no line of its own; a title still waiting is replaced.
      if (code.substr(3, 4) == "0001") {
        GroupTitle = ingredient_.IngredientDescription;
        GroupTitlePending = true;
        continue;
      }
    }
    if (!TakeUse(i)) continue;
    if (GroupTitlePending) PrintGroupTitle();
    PrintIngredientLine();
    LinePrinted = true;
    ++TypeCount;
    ++GlobalCount;
    // With 10 units at 2.50 and 4 at 1.00 the cost is 29.00, whichever unit the lines show.
    OutflowCostOfSales += AnalysisTotal * ingredient_.RecipeUnitCost;
  }
}

// Reads the use of record i into the module values. One warehouse that passes the hundredth test
// is enough, and then the tiny values of the others are summed too.
bool OutflowReport::TakeUse(int64_t i) {
  costing::IngredientWarehouseUseRecord use = input_.WarehouseUse->Get(i);
  AnalysisTotal = 0;
  UnitTotal = 0;
  // A use that does not reach a hundredth upwards is not listed; INT rounds
  // down, so a small negative use still is.
  bool any = false;
  for (double v : use.DayTotals) any = any || std::floor(v * 100) != 0;
  // UseByWarehouse still holds the previous ingredient here, so the caller must not print a line
  // after false.
  if (!any) return false;
  // A factor of 0 counts as 1, which avoids a division by zero and shows the quantity unchanged.
  double factor = ingredient_.ConversionFactor == 0 ? 1 : ingredient_.ConversionFactor;
  bool all_zero = true;
  for (int w = 1; w <= kWarehouses; ++w) {
    double v = use.Day(w);
    // Added before the conversion: 12.5 with a factor of 5 gives 12.5 here and 2.5 in UnitTotal.
    AnalysisTotal += v;
    if (OutflowUnitMode == 2) v /= factor;
    UseByWarehouse[w - 1] = v;
    UnitTotal += v;
    all_zero = all_zero && v == 0;
  }
  return !all_zero;
}

void OutflowReport::PrintGroupTitle() {
  pages_.KeepTogether(3);
  // Two lines go out, a blank one and the title; CountLine accounts for one and AddLines for the
  // other.
  pages_.CountLine();
  ReportLine(printer_).End();
  pages_.AddLines(1);
  ReportLine(printer_).Mode(8).At(7, GroupTitle).End();
  GroupTitlePending = false;
}

void OutflowReport::PrintIngredientLine() {
  const OutflowLineColumns& c = variant_.Columns;
  pages_.CountLine();
  ReportLine line(printer_);
  line.Mode(4).At(c.Code, ingredient_.IngredientCode);
  if (c.UpcCode != 0) line.At(c.UpcCode, stock_.UpcCode);
  line.At(c.Description, common::Mid(ingredient_.IngredientDescription, 1, c.DescriptionWidth))
      .At(c.Unit, OutflowUnitMode == 2 ? ingredient_.PurchaseUnit : ingredient_.RecipeUnit);
  for (int w = 1; w <= kWarehouses; ++w) {
    line.FigureIfNotZero(c.FirstWarehouse + 9 * (w - 1), "######.##", UseByWarehouse[w - 1]);
  }
  // Sums the unrounded values, so it can differ from the printed columns: three times 0.33 gives
  // 1.00.
  line.Figure(c.Total, "#######.##", UnitTotal).End();
}

// Prints two lines without counting them; both callers add the 2 afterwards. The figure is a
// number of ingredients, not a quantity.
void OutflowReport::PrintTypeTotal() {
  ReportLine(printer_).Mode(4).Text(" ").End();
  ReportLine(printer_)
      .Text(FormatPicture("TOTAL         :    #####  ", {double(TypeCount)}))
      .Text(TypeTitle + " EN " + UnitTitle + " " + " ")
      .End();
}

void OutflowReport::PrintEndPart() {
  if (LinePrinted && TypeCount != 0) {
    PrintTypeTotal();
    pages_.AddLines(2);
  }
  // Leaving before the page fill keeps the paper empty when nothing was listed.
  if (!LinePrinted || GlobalCount == 0) return;

  ReportLine(printer_).Mode(4).Text(" ").End();
  ReportLine(printer_)
      .Text(FormatPicture("TOTAL GLOBAL  :    #####  INSUMOS", {double(GlobalCount)}))
      .End();
  if (variant_.Totals == EndTotals::kCostOfSalesAndDamagedCount) {
    ReportLine(printer_)
        .Text(FormatPicture("COSTO DE VENTA:  $ ###,###,###.##", {OutflowCostOfSales}))
        .End();
    // Accounts for the blank line, the global count and the cost.
    pages_.AddLines(3);
    if (input_.DamagedCount != 0) {
      ReportLine(printer_).End();
      ReportLine(printer_)
          .Text(FormatPicture(
              Library::T("Se encontraron ##### registros dañados. Se grabó un cero para corregir."),
              {double(input_.DamagedCount)}))
          .End();
      pages_.AddLines(2);
    }
  } else {
    // Takes the tax out of the gross sales: 116 at 16 percent is 116 / 1.16 = 100. A percentage of
    // -100 makes the divisor 0, which ends in run-time error 11.
    double sales = platform::Divide(input_.UpcSalesTotal, input_.SalesTaxPercent / 100.0 + 1);
    // Without sales the share is shown as 0 instead of being divided.
    double share = sales == 0 ? 0 : OutflowCostOfSales * 100 / sales;
    ReportLine(printer_).Text(FormatPicture("TOTAL DE VENTA:  $ ###,###,###.##", {sales})).End();
    ReportLine(printer_)
        .Text(
            FormatPicture("COSTO DE VENTA:  $ ###,###,###.##  ###.#%", {OutflowCostOfSales, share}))
        .End();
    // Four lines here, as this variant prints both sales and cost after the blank line and the
    // global count.
    pages_.AddLines(4);
  }
  pages_.FillPage();
}

void OutflowReport::PageHeader() {
  std::string title = Library::T(variant_.Title);
  common::PrintReportPageTop(lib_, printer_,
                             {.width = 77,
                              .page_column = 69,
                              .page_number = lib_.state.PageNumber,
                              .title_column = variant_.TitleColumn,
                              .title = title});
  bool from_parameters = variant_.DateSource == SalesDateSource::kLastSalesDate;
  const std::string& day = from_parameters ? input_.LastSalesDay : input_.DaySalesDay;
  const std::string& month = from_parameters ? input_.LastSalesMonthName : input_.DaySalesMonthName;
  const std::string& year = from_parameters ? input_.LastSalesYear : input_.DaySalesYear;
  // Set from the ingredient in hand, so a page that breaks inside the listing is headed by the
  // type of the line about to follow. On the first page this also gives TypeTitle its first value.
  TypeTitle = TypeTitleOf(ingredient_.IngredientCode[0]);
  ReportLine(printer_)
      .At(26, "Ventas del dia " + day + "-" + month + "-" + year)
      .At(65, TypeTitle)
      .Mode(4)
      .End();
  common::PrintBoxLines(printer_, variant_.BoxLines);
}

}  // namespace

void PrintOutflowReport(common::Library& library, const OutflowReportVariant& variant,
                        const OutflowReportInput& input) {
  // A new object for each call, so counts, cost and headings start afresh.
  OutflowReport(library, variant, input).Print();
}

}  // namespace inventory
