#include "fuel/fuel_hour_report.h"

#include <cstdio>
#include <string>

#include "common/number_format.h"

namespace fuel {

namespace {

constexpr int kReportWidth = 74;
constexpr int kForcedNewPage = 54;
constexpr int kLinesPerPage = 53;
constexpr int kPositionsPerPage = 2;
constexpr char kDoubleRule = '\xCD';  // ═

// clang-format off
constexpr const char* kColumnHeads[] = {
    "╒══════╤══════════════╤══════════╤═══════╤═══════╤═══════╤═══════╤═══════╕",
    "│ HORA │    IMPORTE   │  LITROS  │ AUTOS │ $/AUTO│ %VENTA│ %AUTO │MIN/AUT│",
    "└──────┴──────────────┴──────────┴───────┴───────┴───────┴───────┴───────┘",
};
// clang-format on

class FuelHourReport {
 public:
  FuelHourReport(common::Library& lib, const FuelHourTables& tables,
                 const dayinterface::SalesDateFound& sales_date)
      : lib_(lib),
        state_(lib.state),
        printer_(lib.env().printer()),
        tables_(tables),
        sales_date_(sales_date) {}

  void Print() {
    state_.LineCount = kForcedNewPage;
    state_.PageNumber = 0;
    for (int p = 1; p <= kPositions; ++p) PrintPosition(p);
    int fill = (state_.PageNumber == 1 ? 57 : 56) - state_.LineCount;
    for (int i = 0; i < fill; ++i) printer_.NewLine();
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
      if (amounts[h] != 0) ++hours_with_sales;
    }
    if (total_amount == 0) return;

    // The third position of a page opens the next one.
    if (++positions_on_page_ > kPositionsPerPage) {
      positions_on_page_ = 1;
      state_.LineCount = kForcedNewPage;
    }
    CountLine();
    char number[8];
    std::snprintf(number, sizeof number, "%03d", p);
    printer_.SelectMode(72);
    printer_.Print(" ");
    printer_.PrintAt(34, std::string("LOCALIZACION ") + number);
    printer_.NewLine();
    ModeAndBlankLine(0);

    // Hour "00" first, then 01 to 23.
    for (int h : HourOrder()) {
      CountLine();
      char label[4];
      std::snprintf(label, sizeof label, "%02d", h == kHourSlots ? 0 : h);
      printer_.PrintAt(4, label);
      printer_.PrintAt(
          10, HourRowFigures(amounts[h - 1], litres[h - 1], cars[h - 1], total_amount, total_cars));
      printer_.NewLine();
    }

    printer_.SelectMode(8);
    printer_.PrintAt(
        10, PositionTotalFigures(total_amount, total_litres, total_cars, hours_with_sales));
    printer_.NewLine();
    ModeAndBlankLine(0);
    state_.LineCount += 2;
  }

  static std::array<int, kHourSlots> HourOrder() {
    std::array<int, kHourSlots> order{};
    order[0] = kHourSlots;
    for (int h = 1; h < kHourSlots; ++h) order[h] = h;
    return order;
  }

  // The page break of every counted line: the first prints the page header
  // at once; after 53 lines a form feed and the header.
  void CountLine() {
    if (!first_page_done_) {
      first_page_done_ = true;
    } else if (state_.LineCount < kLinesPerPage) {
      ++state_.LineCount;
      return;
    } else {
      printer_.EjectPage();
    }
    ++state_.PageNumber;
    PrintPageHeader();
    state_.LineCount = 1;
  }

  void PrintPageHeader() {
    state_.CenterText = state_.CompanyName;
    state_.CenterWidth = kReportWidth;
    lib_.ComputeCenterColumn();
    printer_.SelectMode(8);
    printer_.Print(std::string(kReportWidth, kDoubleRule));
    printer_.NewLine();
    printer_.PrintAt(
        2, "FECHA: " + state_.HeaderDay + "-" + state_.HeaderMonth + "-" + state_.HeaderYear);
    printer_.PrintAt(66, common::FormatPicture("HOJA: ###", {double(state_.PageNumber)}));
    printer_.NewLine();
    printer_.SelectMode(42);
    printer_.PrintAt(13, "VENTA DE GASOLINA");
    printer_.NewLine();
    printer_.SelectMode(0);
    printer_.PrintAt(state_.CenterColumn, state_.CompanyName);
    printer_.NewLine();
    printer_.SelectMode(0);
    printer_.PrintAt(3, "SISTEMA TORVE");
    printer_.PrintAt(52, "Ventas del dia " + sales_date_.SalesDateDay + "-" +
                             sales_date_.SalesDateMonthName + "-" + sales_date_.SalesDateYear);
    printer_.SelectMode(8);
    printer_.Print(" ");
    for (const char* head : kColumnHeads) {
      printer_.NewLine();
      printer_.Print(common::Library::T(head));
    }
    // The last box line ends in normal mode and a blank.
    ModeAndBlankLine(0);
  }

  void ModeAndBlankLine(int mode) {
    printer_.SelectMode(mode);
    printer_.Print(" ");
    printer_.NewLine();
  }

  common::Library& lib_;
  common::ModuleState& state_;
  platform::PrinterPort& printer_;
  const FuelHourTables& tables_;
  const dayinterface::SalesDateFound& sales_date_;
  bool first_page_done_ = false;
  int positions_on_page_ = 0;
};

}  // namespace

void PrintFuelHourReport(common::Library& lib, const FuelHourTables& tables,
                         const dayinterface::SalesDateFound& sales_date) {
  FuelHourReport(lib, tables, sales_date).Print();
}

}  // namespace fuel
