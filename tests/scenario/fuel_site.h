// Fixtures of the fuel-station and retail programs' scenario tests: the
// records of "ORDER1.QUE" with the fuel and retail fields, "EMPRESA.QTX",
// and reads of "RETAIL.QTX", all at the byte positions of the layouts
// (test_support::RecordBuilder, not the codecs).
#ifndef TESTS_SCENARIO_FUEL_SITE_H_
#define TESTS_SCENARIO_FUEL_SITE_H_

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/screen_file.h"
#include "tests/support/site_builder.h"

namespace fuel_site {

using test_support::RecordBuilder;
using test_support::Site;

inline constexpr char kSales[] = "ORDER1.QUE";
inline constexpr char kRetail[] = "RETAIL.QTX";
inline constexpr char kRetailIndex[] = "INDICE.QTX";

// A sale line with the fields that the fuel and retail programs read.
struct SaleLine {
  std::string time = "1200";  // RecordTime, bytes 5-8 (hour in 5-6)
  std::string terminal = "01";
  std::string units = "1";
  char void_mark = ' ';
  std::string plu = "";
  std::string description = "";       // 37-44; the fuel fields below overwrite part of it
  std::string position = "";          // DispenserPosition 37-39
  std::string litres = "";            // FuelLitres 46-52
  std::string retail_quantity = "";   // 47-52
  std::string upc = "";               // 49-60
  std::string unit_price = "";        // 60-64
  std::string decimal_quantity = "";  // 61-68
  std::string amount = "";            // 70-77
  char line_mark = ' ';               // 80
  char skip_mark = ' ';               // 122
};

inline std::string SaleLineRecord(const SaleLine& line) {
  RecordBuilder r(128, ' ');
  r.Text(5, 4, line.time).Text(9, 1, "1").Text(17, 2, line.terminal).Text(29, 1, line.units);
  r.Byte(30, static_cast<uint8_t>(line.void_mark)).Text(31, 5, line.plu);
  if (!line.description.empty()) r.Text(37, 8, line.description);
  if (!line.position.empty()) r.Text(37, 3, line.position);
  if (!line.litres.empty()) r.Text(46, 7, line.litres);
  if (!line.retail_quantity.empty()) r.Text(47, 6, line.retail_quantity);
  if (!line.upc.empty()) r.Text(49, 12, line.upc);
  if (!line.unit_price.empty()) r.Text(60, 5, line.unit_price);
  if (!line.decimal_quantity.empty()) r.Text(61, 8, line.decimal_quantity);
  r.Text(70, 8, line.amount).Byte(80, static_cast<uint8_t>(line.line_mark));
  r.Byte(122, static_cast<uint8_t>(line.skip_mark));
  return r.Bytes();
}

// A fuel dispenser sale: hour, position, litres and amount.
inline std::string FuelLine(const std::string& hhmm, const std::string& position,
                            const std::string& litres, const std::string& amount,
                            const std::string& plu = "10001") {
  return SaleLineRecord({.time = hhmm,
                         .plu = plu,
                         .position = position,
                         .litres = litres,
                         .unit_price = "12.50",
                         .amount = amount,
                         .line_mark = 'F'});
}

inline std::string TicketRecord(const std::string& mmddyy) {
  return RecordBuilder(128, ' ').Text(9, 1, "0").Text(10, 6, mmddyy).Bytes();
}

// A record of any type with the date bytes 10-15.
inline std::string TypedRecord(char type, const std::string& date_bytes = "") {
  return RecordBuilder(128, ' ')
      .Byte(9, static_cast<uint8_t>(type))
      .Text(10, 6, date_bytes)
      .Bytes();
}

inline std::string HeaderRecord(const std::string& mmddyy) {
  return RecordBuilder(128, ' ').Text(41, 6, mmddyy).Bytes();
}

// A day file: the header (record 1), then records 2 on, padded with type
// "2" records up to record 49 and with the ticket of date at record 50
// when the records given end before it.
inline void WriteDay(const Site& site, const std::string& date,
                     const std::vector<std::string>& records, bool pad_to_50 = true) {
  site.WriteRecord(kSales, 1, HeaderRecord(date));
  int n = 2;
  for (const std::string& record : records) site.WriteRecord(kSales, n++, record);
  if (!pad_to_50) return;
  for (; n < 50; ++n) site.WriteRecord(kSales, n, TypedRecord('2'));
  if (n == 50) site.WriteRecord(kSales, 50, TicketRecord(date));
}

inline void WriteCompanyName(const Site& site, const std::string& name) {
  site.WriteRecord("EMPRESA.QTX", 1, RecordBuilder(30, ' ').Text(1, 30, name).Bytes());
}

using test_support::DoubleAt;

// One article record of "RETAIL.QTX", read at its byte positions.
struct Article {
  std::string department;
  std::string code;
  double quantity = 0;
  double price = 0;
};
inline Article ReadArticle(const Site& site, int record) {
  std::string bytes = site.ReadRecord(kRetail, record, 34);
  if (bytes.size() < 34) return {};
  return {bytes.substr(0, 6), bytes.substr(6, 12), DoubleAt(bytes, 19), DoubleAt(bytes, 27)};
}

// A retail export file with its header and articles, written field by
// field.
inline void WriteRetailExport(const Site& site, const std::string& count, const std::string& date,
                              const std::vector<Article>& articles) {
  site.WriteRecord(kRetail, 1, RecordBuilder(34, ' ').Text(1, 6, count).Text(7, 6, date).Bytes());
  int n = 2;
  for (const Article& a : articles) {
    site.WriteRecord(kRetail, n++,
                     RecordBuilder(34, ' ')
                         .Text(1, 6, a.department)
                         .Text(7, 12, a.code)
                         .Double(19, a.quantity)
                         .Double(27, a.price)
                         .Bytes());
  }
}

// The rows of the work area (5 to 21) that are not shaded over exactly
// columns 2 to 78 with column 79 blank, as "row N" texts; empty when all are.
inline std::string UnshadedWorkRows(const test_support::Screen& screen) {
  std::string shade;
  for (int i = 0; i < 77; ++i) shade += "░";
  std::string faults;
  for (int row = 5; row <= 21; ++row) {
    if (screen.At(row, 2, 77) != shade || screen.At(row, 79, 1) != " ") {
      faults += "row " + std::to_string(row) + " ";
    }
  }
  return faults;
}

}  // namespace fuel_site

#endif  // TESTS_SCENARIO_FUEL_SITE_H_
