// Fixtures for the tests of the point-of-sale statistics: the statistics
// files, the day sales file, "POS-B" and "ASC-B", every record written
// field by field at the byte positions of the layouts with RecordBuilder
// (not the production codecs), and plain reads of what a run writes.
#ifndef TESTS_SUPPORT_STATISTICS_SITE_H_
#define TESTS_SUPPORT_STATISTICS_SITE_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/cost_records.h"
#include "tests/support/sales_records.h"
#include "tests/support/site_builder.h"

namespace statistics_site {

using test_support::RecordBuilder;
using test_support::Site;

inline constexpr char kParameters[] = "PRMPLU.QUE";
inline constexpr char kWaiters[] = "VTAXME.QUE";
inline constexpr char kDayTotals[] = "VTATOT.QUE";
inline constexpr char kPlus[] = "VTAPLU.QUE";
inline constexpr char kClosingDate[] = "CIERRE2.DWK";
inline constexpr char kSales[] = "ORDER1.QUE";
inline constexpr char kPosMaster[] = "POS-B";
inline constexpr char kPluNames[] = "ASC-B";
inline constexpr int kWaiterLength = 256;
inline constexpr int kPluLength = 270;
inline constexpr int kDayTotalsLength = 256;

// "PRMPLU.QUE", record 1 (128 bytes).
struct Parameters {
  std::string print_waiter_report = "1";
  std::string print_plu_report = "1";
  std::string rows_per_category = "0045";
  std::string beverages_on_new_page = "1";
  std::string classes = "BBBAABBB";
  std::string drive = "C";
  std::string name = "";
  std::string last_processed = "01Ene99";
  std::string tax = "10.00";
  std::string gross_up = " ";
};

inline std::string ParameterBytes(const Parameters& p) {
  return RecordBuilder(128, ' ')
      .Text(1, 1, p.print_waiter_report)
      .Text(2, 1, p.print_plu_report)
      .Text(3, 4, p.rows_per_category)
      .Text(7, 1, p.beverages_on_new_page)
      .Text(8, 8, p.classes)
      .Text(16, 1, p.drive)
      .Text(17, 35, p.name)
      .Text(52, 5, "CORVA")
      .Text(57, 5, "VELOR")
      .Text(62, 7, p.last_processed)
      .Text(69, 5, p.tax)
      .Text(74, 1, p.gross_up)
      .Bytes();
}

// A waiter slot of "VTAXME.QUE".
struct WaiterSlot {
  uint8_t status = 0;
  std::string number = "    ";
  std::string name = "";
  std::string code = "";
  int c_value = 0;
  double day = 0;
  std::array<double, 12> months{};
  std::array<int, 12> days{};
};

inline std::string WaiterBytes(const WaiterSlot& w) {
  RecordBuilder b(kWaiterLength, ' ');
  b.Byte(1, w.status).Text(2, 4, w.number).Text(6, 24, w.name).Text(30, 8, w.code);
  b.Int16(38, w.c_value).Double(40, w.day);
  for (int m = 0; m < 12; ++m) b.Double(48 + 8 * m, w.months[m]).Int16(144 + 2 * m, w.days[m]);
  return b.Bytes();
}

inline std::string FreeWaiterBytes() {
  WaiterSlot free_slot;
  free_slot.status = 255;
  return WaiterBytes(free_slot);
}

// A PLU slot of "VTAPLU.QUE".
struct PluSlot {
  uint8_t status = 0;
  std::string plu = "     ";
  std::string name = "";
  std::string list_value = "";
  double day_units = 0;
  double day_sales = 0;
  std::array<double, 12> month_units{};
  std::array<double, 12> month_sales{};
  std::array<int, 12> days{};
};

inline std::string PluBytes(const PluSlot& p) {
  RecordBuilder b(kPluLength, ' ');
  b.Byte(1, p.status).Text(2, 5, p.plu).Text(7, 24, p.name).Text(31, 8, p.list_value);
  b.Double(39, p.day_units).Double(47, p.day_sales);
  for (int m = 0; m < 12; ++m) {
    b.Double(55 + 8 * m, p.month_units[m]).Double(151 + 8 * m, p.month_sales[m]);
    b.Int16(247 + 2 * m, p.days[m]);
  }
  return b.Bytes();
}

inline std::string FreePluBytes() {
  PluSlot free_slot;
  free_slot.status = 255;
  return PluBytes(free_slot);
}

inline std::string DayTotalsBytes(double gross, double courtesies) {
  return RecordBuilder(kDayTotalsLength, '\0').Double(1, gross).Double(9, courtesies).Bytes();
}

// The statistics files as the creation leaves them, with the parameters p.
inline void WriteStatisticsFiles(const Site& site, const Parameters& p = {}) {
  site.WriteText(kParameters, ParameterBytes(p));
  auto repeated = [](const std::string& record, int count) {
    std::string bytes;
    for (int n = 0; n < count; ++n) bytes += record;
    return bytes;
  };
  site.WriteText(kWaiters, repeated(FreeWaiterBytes(), 750));
  site.WriteText(kPlus, repeated(FreePluBytes(), 3000));
  site.WriteText(kDayTotals, repeated(DayTotalsBytes(0, 0), 372));
}

// A sale line of the statistics tests: PLU 12345 for 100.00 by waiter
// 0001 (bytes 91-94), no terminal.
struct SaleLine : test_support::SaleLine {
  SaleLine() {
    terminal = "";
    plu = "12345";
    decimal_quantity = "    0.00";
    amount = "  100.00";
    waiter = "0001";
  }
};

using test_support::SaleLineBytes;

// "ORDER1.QUE": the header (date in bytes 41-46), a ticket of the same
// date at record 2, then the lines. With fewer than 50 records the date
// search finds no ticket and the header's date serves.
inline void WriteDay(const Site& site, std::string_view mmddyy,
                     const std::vector<SaleLine>& lines) {
  site.WriteRecord(kSales, 1, test_support::SalesHeaderBytes(mmddyy));
  site.WriteRecord(kSales, 2, test_support::TicketBytes(mmddyy));
  int n = 3;
  for (const SaleLine& line : lines) site.WriteRecord(kSales, n++, SaleLineBytes(line));
}

// A record of "POS-B" (512 bytes).
inline std::string PosBytes(std::string_view type, std::string_view number, std::string_view name,
                            std::string_view code, int value) {
  return RecordBuilder(512, ' ')
      .Text(1, 2, type)
      .Text(3, 4, number)
      .Text(23, 24, name)
      .Text(47, 8, code)
      .Int16(75, value)
      .Bytes();
}

// An "ASC-B" line of 28 fields: field 2 the code after one character,
// field 3 the name after one character, field 4 the value after one.
inline std::string PluNameLine(std::string_view code, std::string_view name,
                               std::string_view value = "L0000001") {
  std::string line =
      "1,\"P" + std::string(code) + "\",\"N" + std::string(name) + "\",V" + std::string(value);
  for (int field = 5; field <= 28; ++field) line += ",0";
  return line + "\r\n";
}

// Plain reads at 1-based positions.
using test_support::DoubleAt;
using test_support::Int16At;
inline std::string TextAt(std::string_view bytes, int position, int width) {
  return std::string(bytes.substr(position - 1, width));
}

// Month m (1-12) of a waiter or PLU slot.
inline double WaiterMonthSales(std::string_view slot, int m) {
  return DoubleAt(slot, 48 + 8 * (m - 1));
}
inline int WaiterMonthDays(std::string_view slot, int m) {
  return Int16At(slot, 144 + 2 * (m - 1));
}
inline double PluMonthUnits(std::string_view slot, int m) {
  return DoubleAt(slot, 55 + 8 * (m - 1));
}
inline double PluMonthSales(std::string_view slot, int m) {
  return DoubleAt(slot, 151 + 8 * (m - 1));
}
inline int PluMonthDays(std::string_view slot, int m) { return Int16At(slot, 247 + 2 * (m - 1)); }

}  // namespace statistics_site

#endif  // TESTS_SUPPORT_STATISTICS_SITE_H_
