/*
 * Prints the monthly stock listing of one warehouse. Print fixes the section filter, then
 * ListIngredients walks the ingredient file and the stock file by the same record number, leaves
 * the figures of the current record in members, and calls the line printers, which read them from
 * there. Totals gather during the walk and PrintEndPart prints them after it. The page header is
 * not called directly: pages_ calls back into PageHeader when a counted line needs a new page, so
 * a report without lines prints no header either.
 */
#include "inventory/stock_report.h"

#include <array>

#include "common/basic_text.h"
#include "common/library.h"
#include "common/number_format.h"
#include "common/progress.h"
#include "common/report_line.h"
#include "common/report_page.h"
#include "costing/item_codes.h"
#include "costing/master_records.h"
#include "inventory/inventory_records.h"
#include "inventory/warehouse_progress.h"
#include "platform/printer.h"

namespace inventory {

namespace {

using common::FormatPicture;
using common::Library;
using common::ReportLine;

constexpr char kDoubleRule = '\xCD';  // ═
constexpr char kSingleRule = '\xC4';  // ─
// Marks an opening quantity that was never counted. It is compared exactly and must not enter any
// sum.
constexpr double kNoOpeningCount = IngredientStockRecord::kNoOpeningCount;

// Each row is two adjacent literals joined by the compiler. The quantity columns start at 56, 66,
// 76 and 86, the positions PrintIngredientLine uses, so a change of width has to be made in both
// places.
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
  // The callback holds this, so the object must stay where it was built. printer_ is declared
  // ahead of pages_ because pages_ is initialized with it.
  StockReport(Library& library, const StockReportInput& input)
      : lib_(library),
        input_(input),
        printer_(library.env().printer()),
        pages_(printer_, [this] { PageHeader(); }) {}

  void Print();

 private:
  void ListIngredients();
  void PrintTypeTotal();
  void PrintGroupTitle();
  void PrintIngredientLine();
  void PrintEndPart();
  void PageHeader();

  Library& lib_;
  const StockReportInput& input_;
  platform::PrinterPort& printer_;
  common::ReportPages pages_;  // on counts of the report's own

  int StockSection = 0;
  // Figures of the record in hand, set by ListIngredients and read by PrintIngredientLine.
  double OpeningStock = 0, MonthInflow = 0, MonthOutflow = 0, FinalStock = 0, StockValue = 0;
  // StockTypeCount goes back to zero after a type total; StockLineCount runs through the whole
  // report.
  int StockTypeCount = 0, StockLineCount = 0;
  // Set with the first ingredient line and never cleared; it decides whether type totals and the
  // end part are printed.
  bool StockLinePrinted = false;
  char StockLastType = '0';
  std::string StockLastGroup = "00";
  std::string StockGroupTitle;
  // A title waits here until an ingredient of its group is really listed. A later title record
  // overwrites it, so a group with nothing to list leaves no title on paper.
  bool StockGroupTitlePending = false;
  double InflowTotal = 0, OutflowTotal = 0;
  double ExistenceAtCost = 0, ExistenceAtSale = 0;
  double InflowAtCost = 0, OutflowAtCost = 0, OutflowAtSale = 0;
  double MaximumAtCost = 0, MinimumAtCost = 0;

  costing::IngredientRecord ingredient_;
  IngredientStockRecord stock_;
};

void StockReport::Print() {
  // Comes first because both the record filter and the page header read StockSection.
  StockSection = StockSectionOf(input_.StockSectionByWarehouse);
  pages_.Start();
  ListIngredients();
  PrintEndPart();
  lib_.NotifyPrintFinished();
  lib_.ColourNormal();
  lib_.Locate(23, 2);
  // Blanks the row so that nothing of the finish notice shows beyond the end of the shorter text.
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
  common::RecordWalk walk(lib_, WarehouseProgress(w, count));
  for (int64_t i = 1; i <= count; ++i) {
    ingredient_ = input_.Ingredients->Get(i);
    // Asked before the test for deleted records, so the keyboard is also polled while passing over
    // empty ones.
    if (walk.Cancelled(i)) return;
    if (ingredient_.IsDeleted()) continue;
    stock_ = input_.Stock->Get(i);
    // Section 3 looks at the third flag. The test for 0 must stay in front, since 0 would index
    // before the first flag.
    if (StockSection != 0 && stock_.StockSectionFlags[StockSection - 1] != '1') continue;

    const std::string& code = ingredient_.IngredientCode;
    // The type is the first character of the code. Its total is printed on meeting the first
    // record of the next type that passes the filters, whether or not that record is listed.
    if (code[0] != StockLastType) {
      StockLastType = code[0];
      if (StockLinePrinted) {
        if (StockTypeCount != 0) {
          PrintTypeTotal();
          StockTypeCount = 0;
        }
        // Group numbers repeat between types: after 1010002 the group is 01, and 2010001 has 01
        // again. Without this reset that title record would not count as the start of a group and
        // could be printed as an ingredient.
        StockLastGroup = "00";
      }
    }
    bool title_record = code.substr(3, 4) == "0001";
    if (title_record) {
      StockGroupTitle = ingredient_.IngredientDescription;
      StockGroupTitlePending = true;
    }

    // Warehouse and month count from 1, the arrays from 0.
    OpeningStock = stock_.OpeningQuantity[w - 1][m - 1];
    MonthInflow = stock_.InflowQuantity[w - 1][m - 1];
    MonthOutflow = stock_.OutflowQuantity[w - 1][m - 1];
    // Without an opening count the movements stay out of the totals, yet they can still get the
    // line listed below. StockValue is not set here, so PrintIngredientLine must leave it out.
    if (OpeningStock == kNoOpeningCount) {
      FinalStock = 0;
    } else {
      // Opening 10, inflow 4 and outflow 1 give 13; at a unit cost of 2.50 the value is 32.50.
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
    // A final stock of zero is still listed if anything moved: opening 5 with outflow 5 gets its
    // line.
    if (FinalStock == 0 && MonthOutflow == 0 && MonthInflow == 0) continue;
    MaximumAtCost += stock_.MaximumStock * stock_.StockUnitCost;
    MinimumAtCost += stock_.MinimumStock * stock_.StockUnitCost;

    if (code.substr(1, 2) != StockLastGroup) {
      StockLastGroup = code.substr(1, 2);
      // A title record that opens its group gives only its title, even with stock of its own.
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
  ReportLine(printer_).Mode(4).End();
  ReportLine(printer_).Text(FormatPicture("TOTAL: ##### INSUMOS", {double(StockTypeCount)})).End();
  // The empty line and the total are counted after printing, unlike the lines announced by
  // CountLine, so the two stay together on the page.
  pages_.AddLines(2);
}

void StockReport::PrintGroupTitle() {
  // CountLine goes ahead of the line it counts, so that a header it brings on is printed above
  // that line.
  pages_.CountLine();
  ReportLine(printer_).End();
  pages_.CountLine();
  ReportLine(printer_).Mode(8).At(13, StockGroupTitle).End();
  StockGroupTitlePending = false;
}

void StockReport::PrintIngredientLine() {
  // An uncounted ingredient shows blanks for opening stock, final stock and value, while its
  // movements and cost are printed.
  bool counted = OpeningStock != kNoOpeningCount;
  pages_.CountLine();
  ReportLine line(printer_);
  line.Mode(4)
      .At(2, ingredient_.IngredientCode)
      .At(10, stock_.UpcCode)
      .At(23, common::Mid(ingredient_.IngredientDescription, 1, 32));
  if (counted) line.Figure(56, "#######.##", OpeningStock);
  line.Figure(66, "#######.##", MonthInflow).Figure(76, "#######.##", MonthOutflow);
  if (counted) line.Figure(86, "#######.##", FinalStock);
  line.Figure(97, "###,###.##", stock_.StockUnitCost);
  if (counted) line.Figure(107, "##,###,###.##", StockValue);
  line.At(121, std::string(6, kSingleRule)).At(128, ingredient_.PurchaseUnit).End();
}

void StockReport::PrintEndPart() {
  // With no line printed, no page was begun, so there is nothing to total or fill.
  if (!StockLinePrinted) return;
  ReportLine(printer_).Mode(4).At(69, std::string(51, kDoubleRule)).End();
  ReportLine(printer_)
      .Text(FormatPicture(" TOTALES: ##### INSUMOS", {double(StockLineCount)}))
      .Figure(66, "#######.##", InflowTotal)
      .Figure(76, "#######.##", OutflowTotal)
      .Figure(105, "###,###,###.##", ExistenceAtCost)
      .End();
  pages_.AddLines(2);
  pages_.FillPage();
}

void StockReport::PageHeader() {
  // The page number is read at the time of the call, so each header shows the page being started.
  common::PrintReportPageTop(lib_, printer_,
                             {.width = 76,
                              .page_column = 68,
                              .page_number = pages_.page_number(),
                              .title_column = 16,
                              .title = "EXISTENCIAS"});
  ReportLine(printer_)
      .At(28, FormatPicture("ALM: # ", {double(input_.Warehouse)}) + input_.WarehouseName)
      .Figure(56, "S:##", StockSection)
      .At(62, "MES: " + input_.MonthName)
      .Mode(4)
      .End();
  common::PrintBoxLines(printer_, kBoxLines);
  ReportLine(printer_).Mode(0).End();
}

}  // namespace

const std::string& MonthName(int month) {
  static const std::array<std::string, 12> kNames = {
      "ENERO     ", "FEBRERO   ", "MARZO     ", "ABRIL     ", "MAYO      ", "JUNIO     ",
      "JULIO     ", "AGOSTO    ", "SEPTIEMBRE", "OCTUBRE   ", "NOVIEMBRE ", "DICIEMBRE "};
  // at() throws for a month outside 1-12; month 0 becomes a huge index and throws too. The
  // reference stays valid because the table is static.
  return kNames.at(month - 1);
}

int StockSectionOf(int value) { return value >= 1 && value <= 20 ? value : 0; }

void PrintStockReport(common::Library& library, const StockReportInput& input) {
  // A new object for each call starts totals, group state and page count afresh.
  StockReport(library, input).Print();
}

}  // namespace inventory
