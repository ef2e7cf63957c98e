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

#include "tests/support/sales_records.h"
#include "tests/support/screen_file.h"
#include "tests/support/site_builder.h"

namespace fuel_site {

using test_support::RecordBuilder;
using test_support::Site;

inline constexpr char kSales[] = "ORDER1.QUE";
inline constexpr char kRetail[] = "RETAIL.QTX";
inline constexpr char kRetailIndex[] = "INDICE.QTX";

// The records of the day sales file.
using test_support::SaleLine;
using test_support::SaleLineBytes;
using test_support::SalesHeaderBytes;
using test_support::TicketBytes;
using test_support::TypedBytes;

// A fuel dispenser sale: hour, position, litres and amount.
inline std::string FuelLine(const std::string& hhmm, const std::string& position,
                            const std::string& litres, const std::string& amount,
                            const std::string& plu = "10001") {
  return SaleLineBytes({.time = hhmm,
                        .plu = plu,
                        .position = position,
                        .litres = litres,
                        .unit_price = "12.50",
                        .amount = amount,
                        .line_mark = 'F'});
}

// A day file: the header (record 1), then records 2 on, padded with type
// "2" records up to record 49 and with the ticket of date at record 50
// when the records given end before it.
inline void WriteDay(const Site& site, const std::string& date,
                     const std::vector<std::string>& records, bool pad_to_50 = true) {
  site.WriteRecord(kSales, 1, SalesHeaderBytes(date));
  int n = 2;
  for (const std::string& record : records) site.WriteRecord(kSales, n++, record);
  if (!pad_to_50) return;
  for (; n < 50; ++n) site.WriteRecord(kSales, n, TypedBytes('2'));
  if (n == 50) site.WriteRecord(kSales, 50, TicketBytes(date));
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
