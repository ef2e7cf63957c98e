#include "inventory/outflow_report.h"

#include <cmath>
#include <functional>
#include <utility>

#include "common/basic_text.h"
#include "common/library.h"
#include "common/number_format.h"
#include "common/report_page.h"
#include "costing/day_records.h"
#include "costing/item_codes.h"
#include "costing/master_records.h"
#include "inventory/inventory_records.h"
#include "platform/coding.h"
#include "platform/printer.h"

namespace inventory {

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

constexpr int kWarehouses = 9;
constexpr int kLinesPerPage = 50;

std::string TypeTitleOf(char type) {
  if (type == '1') return "MATERIA PRIMA";
  if (type == '2') return "MANO DE OBRA ";
  return "EQUIPO       ";
}

bool HasUpcCode(const IngredientStockRecord& stock) {
  return !platform::TrimRight(stock.UpcCode).empty() && platform::Val(stock.UpcCode) != 0;
}

// One printing of the report: its module values and its steps.
class OutflowReport {
 public:
  OutflowReport(Library& library, const OutflowReportVariant& variant,
                const OutflowReportInput& input)
      : lib_(library), variant_(variant), input_(input), printer_(library.env().printer()) {}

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

  void At(int column, std::string_view bytes) { printer_.PrintAt(column, bytes); }
  void EndLine() { printer_.NewLine(); }

  Library& lib_;
  const OutflowReportVariant& variant_;
  const OutflowReportInput& input_;
  platform::PrinterPort& printer_;

  int OutflowUnitMode = 1;
  std::string UnitTitle;
  std::string TypeTitle;
  std::array<double, kWarehouses> UseByWarehouse{};
  double AnalysisTotal = 0;
  double UnitTotal = 0;
  int TypeCount = 0;
  int GlobalCount = 0;
  double OutflowCostOfSales = 0;
  bool LinePrinted = false;
  char LastType = '0';
  std::string LastGroup = "00";
  std::string GroupTitle;
  bool GroupTitlePending = false;

  costing::IngredientRecord ingredient_;  // the ingredient in hand
  IngredientStockRecord stock_;
};

void OutflowReport::Print() {
  lib_.ShowPrinting();
  common::ModuleState& state = lib_.state;
  state.LineCount = 51;
  state.PageNumber = 0;
  state.PagesPrinted = 0;
  state.FirstPageDone = 0;

  bool purchase_units =
      variant_.UnitRule == OutflowUnitRule::kBySwitch && input_.OutflowReportUnitSwitch == '1';
  OutflowUnitMode = purchase_units ? 2 : 1;
  UnitTitle = purchase_units ? "UNIDAD DE COMPRA  " : "UNIDAD DE ANALISIS";

  std::function<void()> saved = std::exchange(lib_.PageHeader, [this] { PageHeader(); });
  ListIngredients();
  PrintEndPart();
  lib_.PageHeader = std::move(saved);
  lib_.NotifyPrintFinished();
}

void OutflowReport::ListIngredients() {
  int64_t count = costing::IngredientRecordCount(lib_.state.CodeStructure);
  for (int64_t i = 1; i <= count; ++i) {
    ingredient_ = input_.Ingredients->Get(i);
    lib_.CheckPrintPause();
    if (lib_.state.PrintControl == 1) return;
    lib_.ColourWhiteOnRed();
    lib_.Locate(23, 70);
    lib_.Print(FormatPicture("###.#%", {i * 100.0 / count}));
    lib_.ColourNormal();
    lib_.SetBrightText();
    if (ingredient_.IsDeleted()) continue;
    if (variant_.Listed == ListedIngredients::kOnlyWithUpcCode) {
      stock_ = input_.Stock->Get(i);
      if (!HasUpcCode(stock_)) continue;
    }

    const std::string& code = ingredient_.IngredientCode;
    if (code[0] != LastType) {
      LastType = code[0];
      if (LinePrinted && TypeCount != 0) {
        PrintTypeTotal();
        lib_.state.LineCount += 2;
        TypeTitle = TypeTitleOf(code[0]);
        TypeCount = 0;
        LastGroup = "00";
      }
    }
    if (code.substr(1, 2) != LastGroup) {
      LastGroup = code.substr(1, 2);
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
    OutflowCostOfSales += AnalysisTotal * ingredient_.RecipeUnitCost;
  }
}

bool OutflowReport::TakeUse(int64_t i) {
  costing::IngredientWarehouseUseRecord use = input_.WarehouseUse->Get(i);
  AnalysisTotal = 0;
  UnitTotal = 0;
  // A use that does not reach a hundredth upwards is not listed; INT rounds
  // down, so a small negative use still is.
  bool any = false;
  for (double v : use.DayTotals) any = any || std::floor(v * 100) != 0;
  if (!any) return false;
  double factor = ingredient_.ConversionFactor == 0 ? 1 : ingredient_.ConversionFactor;
  bool all_zero = true;
  for (int w = 1; w <= kWarehouses; ++w) {
    double v = use.Day(w);
    AnalysisTotal += v;
    if (OutflowUnitMode == 2) v /= factor;
    UseByWarehouse[w - 1] = v;
    UnitTotal += v;
    all_zero = all_zero && v == 0;
  }
  return !all_zero;
}

void OutflowReport::PrintGroupTitle() {
  // A title does not stand alone at the foot of a page.
  if (lib_.state.LineCount + 3 > kLinesPerPage) lib_.state.LineCount = 51;
  lib_.CountReportLine();
  EndLine();
  lib_.state.LineCount += 1;
  printer_.SelectMode(8);
  At(7, GroupTitle);
  EndLine();
  GroupTitlePending = false;
}

void OutflowReport::PrintIngredientLine() {
  const OutflowLineColumns& c = variant_.Columns;
  lib_.CountReportLine();
  printer_.SelectMode(4);
  At(c.Code, ingredient_.IngredientCode);
  if (c.UpcCode != 0) At(c.UpcCode, stock_.UpcCode);
  At(c.Description, common::Mid(ingredient_.IngredientDescription, 1, c.DescriptionWidth));
  At(c.Unit, OutflowUnitMode == 2 ? ingredient_.PurchaseUnit : ingredient_.RecipeUnit);
  for (int w = 1; w <= kWarehouses; ++w) {
    double v = UseByWarehouse[w - 1];
    if (v != 0) At(c.FirstWarehouse + 9 * (w - 1), FormatPicture("######.##", {v}));
  }
  At(c.Total, FormatPicture("#######.##", {UnitTotal}));
  EndLine();
}

void OutflowReport::PrintTypeTotal() {
  printer_.SelectMode(4);
  printer_.Print(" ");
  EndLine();
  printer_.Print(FormatPicture("TOTAL         :    #####  ", {double(TypeCount)}));
  printer_.Print(TypeTitle + " EN " + UnitTitle + " " + " ");
  EndLine();
}

void OutflowReport::PrintEndPart() {
  common::ModuleState& state = lib_.state;
  if (LinePrinted && TypeCount != 0) {
    PrintTypeTotal();
    state.LineCount += 2;
  }
  if (!LinePrinted || GlobalCount == 0) return;

  printer_.SelectMode(4);
  printer_.Print(" ");
  EndLine();
  printer_.Print(FormatPicture("TOTAL GLOBAL  :    #####  INSUMOS", {double(GlobalCount)}));
  EndLine();
  if (variant_.Totals == EndTotals::kCostOfSalesAndDamagedCount) {
    printer_.Print(FormatPicture("COSTO DE VENTA:  $ ###,###,###.##", {OutflowCostOfSales}));
    EndLine();
    state.LineCount += 3;
    if (input_.DamagedCount != 0) {
      EndLine();
      printer_.Print(FormatPicture(
          Library::T("Se encontraron ##### registros dañados. Se grabó un cero para corregir."),
          {double(input_.DamagedCount)}));
      EndLine();
      state.LineCount += 2;
    }
  } else {
    double sales = input_.UpcSalesTotal / (input_.SalesTaxPercent / 100.0 + 1);
    double share = sales == 0 ? 0 : OutflowCostOfSales * 100 / sales;
    printer_.Print(FormatPicture("TOTAL DE VENTA:  $ ###,###,###.##", {sales}));
    EndLine();
    printer_.Print(
        FormatPicture("COSTO DE VENTA:  $ ###,###,###.##  ###.#%", {OutflowCostOfSales, share}));
    EndLine();
    state.LineCount += 4;
  }
  int fill = (state.PagesPrinted == 1 ? 58 : 57) - state.LineCount;
  for (int n = 0; n < fill; ++n) EndLine();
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
  At(26, "Ventas del dia " + day + "-" + month + "-" + year);
  TypeTitle = TypeTitleOf(ingredient_.IngredientCode[0]);
  At(65, TypeTitle);
  printer_.SelectMode(4);
  EndLine();
  for (const char* line : variant_.BoxLines) {
    printer_.Print(Library::T(line));
    EndLine();
  }
}

}  // namespace

void PrintOutflowReport(common::Library& library, const OutflowReportVariant& variant,
                        const OutflowReportInput& input) {
  OutflowReport(library, variant, input).Print();
}

}  // namespace inventory
