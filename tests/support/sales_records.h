// The records of the day sales file "ORDER1.QUE" (128 bytes, blank-filled)
// for test fixtures, written field by field at their layout positions with
// RecordBuilder (not the production codec).
#ifndef TESTS_SUPPORT_SALES_RECORDS_H_
#define TESTS_SUPPORT_SALES_RECORDS_H_

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "tests/support/site_builder.h"

namespace test_support {

inline constexpr int kSaleRecordLength = 128;

// A sale line (type "1" unless told). A text left empty stays blank. The
// point of sale reuses bytes for the fuel and retail fields, so some fields
// overlap; they are written in the order they are listed here, a later one
// over an earlier one.
struct SaleLine {
  std::string time = "";              // RecordTime, bytes 5-8 (hour in 5-6)
  char type = '1';                    // 9
  std::string terminal = "01";        // 17-18
  std::string units = "1";            // UnitCount, 29
  char void_mark = ' ';               // 30
  std::string plu = "";               // 31-35
  std::string description = "";       // 37-44
  std::string position = "";          // DispenserPosition, 37-39
  std::string litres = "";            // FuelLitres, 46-52
  std::string retail_quantity = "";   // 47-52
  std::string upc = "";               // 49-60
  std::string unit_price = "";        // 60-64
  std::string decimal_quantity = "";  // 61-68
  std::string amount = "";            // 70-77
  char line_mark = ' ';               // 80: "m", "R", "G", "F"
  std::string waiter = "";            // WaiterNumber, 4 bytes from waiter_position
  int waiter_position = 91;           // 91, or 95 where WSRQTX2 reads it
  char location = ' ';                // LocationNumber, 111
  int next_link = 0;                  // 112-116, "%5d"
  int first_link = 0;                 // 117-121, "%5d"
  char skip_mark = ' ';               // 122: "f"
};

// n right-aligned in 5 columns, as the point of sale writes record numbers.
inline std::string Number5(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%5d", n);
  return text;
}

inline std::string SaleLineBytes(const SaleLine& line) {
  RecordBuilder r(kSaleRecordLength, ' ');
  auto text = [&r](int position, int width, const std::string& value) {
    if (!value.empty()) r.Text(position, width, value);
  };
  text(5, 4, line.time);
  r.Byte(9, static_cast<uint8_t>(line.type));
  text(17, 2, line.terminal);
  text(29, 1, line.units);
  r.Byte(30, static_cast<uint8_t>(line.void_mark));
  text(31, 5, line.plu);
  text(37, 8, line.description);
  text(37, 3, line.position);
  text(46, 7, line.litres);
  text(47, 6, line.retail_quantity);
  text(49, 12, line.upc);
  text(60, 5, line.unit_price);
  text(61, 8, line.decimal_quantity);
  text(70, 8, line.amount);
  r.Byte(80, static_cast<uint8_t>(line.line_mark));
  text(line.waiter_position, 4, line.waiter);
  r.Byte(111, static_cast<uint8_t>(line.location));
  r.Text(112, 5, Number5(line.next_link)).Text(117, 5, Number5(line.first_link));
  r.Byte(122, static_cast<uint8_t>(line.skip_mark));
  return r.Bytes();
}

// Record 1, the file's header: its date (MMDDYY) in bytes 41-46.
inline std::string SalesHeaderBytes(std::string_view mmddyy) {
  return RecordBuilder(kSaleRecordLength, ' ').Text(41, 6, mmddyy).Bytes();
}

// A ticket record (type "0"): its date (MMDDYY) in bytes 10-15 and its
// TicketTaxTotal in bytes 54-61.
inline std::string TicketBytes(std::string_view mmddyy, std::string_view tax_total = "") {
  return RecordBuilder(kSaleRecordLength, ' ')
      .Text(9, 1, "0")
      .Text(10, 6, mmddyy)
      .Text(54, 8, tax_total)
      .Bytes();
}

// A record of any type ("2" to "9", a letter, a blank) with the date bytes
// 10-15.
inline std::string TypedBytes(char type, std::string_view date_bytes = "") {
  return RecordBuilder(kSaleRecordLength, ' ')
      .Byte(9, static_cast<uint8_t>(type))
      .Text(10, 6, date_bytes)
      .Bytes();
}

// The link record (type "2") of a line with adjustments: the base of the
// proration (bytes 46-53) and the first record of the chain.
inline std::string LinkBytes(std::string_view base, int first_link) {
  return RecordBuilder(kSaleRecordLength, ' ')
      .Text(9, 1, "2")
      .Text(46, 8, base)
      .Text(117, 5, Number5(first_link))
      .Bytes();
}

}  // namespace test_support

#endif  // TESTS_SUPPORT_SALES_RECORDS_H_
