#include "inventory/stock_report.h"

#include <array>

#include "common/basic_text.h"
#include "common/library.h"
#include "common/number_format.h"
#include "common/report_page.h"
#include "costing/item_codes.h"
#include "costing/master_records.h"
#include "inventory/inventory_records.h"
#include "platform/printer.h"

namespace inventory {

namespace {

using common::FormatPicture;
using common::Library;

constexpr int kLinesPerPage = 50;
constexpr char kDoubleRule = '\xCD';  // ═
constexpr char kSingleRule = '\xC4';  // ─
constexpr double kNoOpeningCount = IngredientStockRecord::kNoOpeningCount;

constexpr const char* kBoxLines[] = {
    "╒══════╤════════════╤═════════════════════════════════╤═════════╤═════════╤═════════╤"
    "═════════╤══════════╤════════════╤══════╤════╕",
    "│INSUMO│ REFERENCIA │      D E S C R I P C I O N      │ INICIAL │ ENTRADAS│ SALIDAS │"
    "  FINAL  │   COSTO  │  EXTENSION │ I.F. │UNID│",
    "└──────┴────────────┴─────────────────────────────────┴─────────┴─────────┴─────────┴"
    "─────────┴──────────┴────────────┴──────┴────┘",
};

const char kPrintingNotice[] = "Imprimiendo existencias por almacen, favor de esperar...";

// One warehouse's report: its module values and steps. The page count,
// line count and first-page mark are the report's own.
class StockReport {
 public:
  StockReport(Library& library, const StockReportInput& input)
      : lib_(library), input_(input), printer_(library.env().printer()) {}

  void Print();

 private:
  void ListIngredients();
  void PrintTypeTotal();
  void PrintGroupTitle();
  void PrintIngredientLine();
  void PrintEndPart();
  void CountLine();
  void PageHeader();

  void At(int column, std::string_view bytes) { printer_.PrintAt(column, bytes); }
  void EndLine() { printer_.NewLine(); }

  Library& lib_;
  const StockReportInput& input_;
  platform::PrinterPort& printer_;

  int page_number_ = 0;
  int line_count_ = 51;
  bool first_page_done_ = false;

  int StockSection = 0;
  double OpeningStock = 0, MonthInflow = 0, MonthOutflow = 0, FinalStock = 0, StockValue = 0;
  int StockTypeCount = 0, StockLineCount = 0;
  bool StockLinePrinted = false;
  char StockLastType = '0';
  std::string StockLastGroup = "00";
  std::string StockGroupTitle;
  bool StockGroupTitlePending = false;
  double InflowTotal = 0, OutflowTotal = 0;
  double ExistenceAtCost = 0, ExistenceAtSale = 0;
  double InflowAtCost = 0, OutflowAtCost = 0, OutflowAtSale = 0;
  double MaximumAtCost = 0, MinimumAtCost = 0;

  costing::IngredientRecord ingredient_;
  IngredientStockRecord stock_;
};

void StockReport::Print() {
  StockSection = StockSectionOf(input_.StockSectionByWarehouse);
  ListIngredients();
  PrintEndPart();
  lib_.NotifyPrintFinished();
  lib_.ColourNormal();
  lib_.Locate(23, 2);
  lib_.Print(std::string(77, ' '));
  lib_.SetForeground30();  // blinking yellow on the normal background
  lib_.Locate(23, 2);
  lib_.Print(kPrintingNotice);
  lib_.ColourNormal();
}

void StockReport::ListIngredients() {
  const int w = input_.Warehouse;
  const int m = input_.SalesMonth;
  int64_t count = costing::IngredientRecordCount(lib_.state.CodeStructure);
  for (int64_t i = 1; i <= count; ++i) {
    ingredient_ = input_.Ingredients->Get(i);
    lib_.CheckPrintPause();
    if (lib_.state.PrintControl == 1) return;
    lib_.Locate(23, 61);
    lib_.Print(FormatPicture("ALM #  ###.##%", {double(w), i * 100.0 / count}));
    if (ingredient_.IsDeleted()) continue;
    stock_ = input_.Stock->Get(i);
    if (StockSection != 0 && stock_.StockSectionFlags[StockSection - 1] != '1') continue;

    const std::string& code = ingredient_.IngredientCode;
    if (code[0] != StockLastType) {
      StockLastType = code[0];
      if (StockLinePrinted) {
        if (StockTypeCount != 0) {
          PrintTypeTotal();
          StockTypeCount = 0;
        }
        StockLastGroup = "00";
      }
    }
    bool title_record = code.substr(3, 4) == "0001";
    if (title_record) {
      StockGroupTitle = ingredient_.IngredientDescription;
      StockGroupTitlePending = true;
    }

    OpeningStock = stock_.OpeningQuantity[w - 1][m - 1];
    MonthInflow = stock_.InflowQuantity[w - 1][m - 1];
    MonthOutflow = stock_.OutflowQuantity[w - 1][m - 1];
    if (OpeningStock == kNoOpeningCount) {
      FinalStock = 0;
    } else {
      FinalStock = OpeningStock + MonthInflow - MonthOutflow;
      StockValue = FinalStock * stock_.StockUnitCost;
      InflowTotal += MonthInflow;
      OutflowTotal += MonthOutflow;
      ExistenceAtCost += FinalStock * stock_.StockUnitCost;
      ExistenceAtSale += FinalStock * stock_.SalePrice;
      InflowAtCost += MonthInflow * stock_.StockUnitCost;
      OutflowAtCost += MonthOutflow * stock_.StockUnitCost;
      OutflowAtSale += MonthOutflow * stock_.SalePrice;
    }
    if (FinalStock == 0 && MonthOutflow == 0 && MonthInflow == 0) continue;
    MaximumAtCost += stock_.MaximumStock * stock_.StockUnitCost;
    MinimumAtCost += stock_.MinimumStock * stock_.StockUnitCost;

    if (code.substr(1, 2) != StockLastGroup) {
      StockLastGroup = code.substr(1, 2);
      if (title_record) continue;
    }
    if (StockGroupTitlePending) PrintGroupTitle();
    PrintIngredientLine();
    StockLinePrinted = true;
    ++StockTypeCount;
    ++StockLineCount;
  }
}

void StockReport::PrintTypeTotal() {
  printer_.SelectMode(4);
  EndLine();
  printer_.Print(FormatPicture("TOTAL: ##### INSUMOS", {double(StockTypeCount)}));
  EndLine();
  line_count_ += 2;
}

void StockReport::PrintGroupTitle() {
  CountLine();
  EndLine();
  CountLine();
  printer_.SelectMode(8);
  At(13, StockGroupTitle);
  EndLine();
  StockGroupTitlePending = false;
}

void StockReport::PrintIngredientLine() {
  bool counted = OpeningStock != kNoOpeningCount;
  CountLine();
  printer_.SelectMode(4);
  At(2, ingredient_.IngredientCode);
  At(10, stock_.UpcCode);
  At(23, common::Mid(ingredient_.IngredientDescription, 1, 32));
  if (counted) At(56, FormatPicture("#######.##", {OpeningStock}));
  At(66, FormatPicture("#######.##", {MonthInflow}));
  At(76, FormatPicture("#######.##", {MonthOutflow}));
  if (counted) At(86, FormatPicture("#######.##", {FinalStock}));
  At(97, FormatPicture("###,###.##", {stock_.StockUnitCost}));
  if (counted) At(107, FormatPicture("##,###,###.##", {StockValue}));
  At(121, std::string(6, kSingleRule));
  At(128, ingredient_.PurchaseUnit);
  EndLine();
}

void StockReport::PrintEndPart() {
  if (!StockLinePrinted) return;
  printer_.SelectMode(4);
  At(69, std::string(51, kDoubleRule));
  EndLine();
  printer_.Print(FormatPicture(" TOTALES: ##### INSUMOS", {double(StockLineCount)}));
  At(66, FormatPicture("#######.##", {InflowTotal}));
  At(76, FormatPicture("#######.##", {OutflowTotal}));
  At(105, FormatPicture("###,###,###.##", {ExistenceAtCost}));
  EndLine();
  line_count_ += 2;
  int fill = (page_number_ == 1 ? 58 : 57) - line_count_;
  for (int n = 0; n < fill; ++n) EndLine();
}

// The page break of the library's rule on the report's own counts.
void StockReport::CountLine() {
  if (!first_page_done_) {
    first_page_done_ = true;
  } else if (line_count_ < kLinesPerPage) {
    ++line_count_;
    return;
  } else {
    printer_.EjectPage();
  }
  ++page_number_;
  PageHeader();
  line_count_ = 1;
}

void StockReport::PageHeader() {
  common::PrintReportPageTop(lib_, printer_,
                             {.width = 76,
                              .page_column = 68,
                              .page_number = page_number_,
                              .title_column = 16,
                              .title = "EXISTENCIAS"});
  At(28, FormatPicture("ALM: # ", {double(input_.Warehouse)}) + input_.WarehouseName);
  At(56, FormatPicture("S:##", {double(StockSection)}));
  At(62, "MES: " + input_.MonthName);
  printer_.SelectMode(4);
  EndLine();
  for (const char* line : kBoxLines) {
    printer_.Print(Library::T(line));
    EndLine();
  }
  printer_.SelectMode(0);
  EndLine();
}

}  // namespace

const std::string& MonthName(int month) {
  static const std::array<std::string, 12> kNames = {
      "ENERO     ", "FEBRERO   ", "MARZO     ", "ABRIL     ", "MAYO      ", "JUNIO     ",
      "JULIO     ", "AGOSTO    ", "SEPTIEMBRE", "OCTUBRE   ", "NOVIEMBRE ", "DICIEMBRE "};
  return kNames.at(month - 1);
}

int StockSectionOf(int value) { return value >= 1 && value <= 20 ? value : 0; }

void PrintStockReport(common::Library& library, const StockReportInput& input) {
  StockReport(library, input).Print();
}

}  // namespace inventory
