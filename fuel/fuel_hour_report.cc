/*
 * Prints the day's fuel tables as one block per dispenser position: a title, 24 hour rows and a
 * total. The tables must be complete before printing starts, since each row's shares need the sums
 * of its whole position. Page headings are not printed by the position code: the page object
 * receives them as a callback, and the position code only counts lines and asks for breaks.
 */
#include "fuel/fuel_hour_report.h"

#include <cstdio>
#include <string>

#include "common/number_format.h"
#include "common/report_line.h"
#include "common/report_page.h"

namespace fuel {

namespace {

// The heading box has this width: cells of 6, 14, 10 and five times 7 columns plus nine borders
// make 74.
constexpr int kReportWidth = 74;
// The report's own page count: a counted line after the 53rd of a page
// opens the next.
constexpr int kLinesPerPage = 53;
constexpr int kPositionsPerPage = 2;

// clang-format off
constexpr const char* kColumnHeads[] = {
    "╒══════╤══════════════╤══════════╤═══════╤═══════╤═══════╤═══════╤═══════╕",
    "│ HORA │    IMPORTE   │  LITROS  │ AUTOS │ $/AUTO│ %VENTA│ %AUTO │MIN/AUT│",
    "└──────┴──────────────┴──────────┴───────┴───────┴───────┴───────┴───────┘",
};
// clang-format on

using common::ReportLine;

class FuelHourReport {
 public:
  FuelHourReport(common::Library& lib, const FuelHourTables& tables,
                 const dayinterface::SalesDateFound& sales_date)
      : lib_(lib),
        printer_(lib.env().printer()),
        tables_(tables),
        sales_date_(sales_date),
        pages_(printer_, [this] { PrintPageTop(); }) {
    pages_.SetLinesPerPage(kLinesPerPage);
  }

  void Print() {
    pages_.Start();
    for (int p = 1; p <= kPositions; ++p) PrintPosition(p);
    // Down to line 57 of a report of one page, 56 of the others.
    pages_.FillPage(1);
  }

 private:
  void PrintPosition(int p) {
    const auto& amounts = tables_.FuelAmountByPositionHour[p - 1];
    const auto& litres = tables_.FuelLitresByPositionHour[p - 1];
    const auto& cars = tables_.FuelCarsByPositionHour[p - 1];
    double total_amount = 0, total_litres = 0, total_cars = 0;
    int hours_with_sales = 0;
    for (int h = 0; h < kHourSlots; ++h) {
      total_amount += amounts[h];
      total_litres += litres[h];
      total_cars += cars[h];
      // An hour counts by its amount, not its cars, so cars with a zero amount add no hour to the
      // time per car.
      if (amounts[h] != 0) ++hours_with_sales;
    }
    // Tested before anything is printed or counted, so the position takes no place on the page. It
    // also keeps the shares in the hour rows from being divided by a zero total_amount.
    if (total_amount == 0) return;

    // The third position of a page opens the next one.
    if (++positions_on_page_ > kPositionsPerPage) {
      // This position is already the first of the new page, hence 1 and not 0. The break has to be
      // asked for before the title is counted, or the title would stay on the old page.
      positions_on_page_ = 1;
      pages_.BreakAtNextLine();
    }
    pages_.CountLine();
    char number[8];
    std::snprintf(number, sizeof number, "%03d", p);
    ReportLine(printer_).Mode(72).Text(" ").At(34, std::string("LOCALIZACION ") + number).End();
    ReportLine(printer_).Mode(0).Text(" ").End();

    // Hour "00" first, then 01 to 23.
    for (int h : HourOrder()) {
      pages_.CountLine();
      char label[4];
      std::snprintf(label, sizeof label, "%02d", h == kHourSlots ? 0 : h);
      ReportLine(printer_)
          .At(4, label)
          .At(10, HourRowFigures(amounts[h - 1], litres[h - 1], cars[h - 1], total_amount,
                                 total_cars))
          .End();
    }

    ReportLine(printer_)
        .Mode(8)
        .At(10, PositionTotalFigures(total_amount, total_litres, total_cars, hours_with_sales))
        .End();
    ReportLine(printer_).Mode(0).Text(" ").End();
    // The total and the blank line; with the title and 24 hour rows a position adds 27 to the
    // count.
    pages_.AddLines(2);
  }

  // Yields slot numbers 24, 1, 2 up to 23, not indices, so the caller subtracts 1 to reach a cell.
  static std::array<int, kHourSlots> HourOrder() {
    std::array<int, kHourSlots> order{};
    order[0] = kHourSlots;
    for (int h = 1; h < kHourSlots; ++h) order[h] = h;
    return order;
  }

  void PrintPageTop() {
    // The date line stays emphasized; the system line starts in normal
    // print again.
    common::PrintReportPageTop(lib_, printer_,
                               {.width = kReportWidth,
                                .page_column = 66,
                                .page_number = pages_.page_number(),
                                .title_column = 13,
                                .title_mode = 42,
                                .title = "VENTA DE GASOLINA",
                                .plain_after_rule = false,
                                .system_name = "SISTEMA TORVE",
                                .system_column = 3,
                                .plain_before_system_name = true});
    ReportLine(printer_)
        .At(52, "Ventas del dia " + sales_date_.SalesDateDay + "-" +
                    sales_date_.SalesDateMonthName + "-" + sales_date_.SalesDateYear)
        .Mode(8)
        .Text(" ")
        .End();
    // The last box line ends in normal print and a blank.
    common::PrintBoxLine(printer_, kColumnHeads[0]);
    common::PrintBoxLine(printer_, kColumnHeads[1]);
    ReportLine(printer_).Text(common::Library::T(kColumnHeads[2])).Mode(0).Text(" ").End();
  }

  common::Library& lib_;
  platform::PrinterPort& printer_;
  const FuelHourTables& tables_;
  const dayinterface::SalesDateFound& sales_date_;
  // Declared after printer_, which its initializer reads. Its callback holds this, so the object
  // must stay where it was built.
  common::ReportPages pages_;  // on counts of the report's own
  int positions_on_page_ = 0;
};

}  // namespace

void PrintFuelHourReport(common::Library& lib, const FuelHourTables& tables,
                         const dayinterface::SalesDateFound& sales_date) {
  FuelHourReport(lib, tables, sales_date).Print();
}

}  // namespace fuel
