// The day interface's own tables for test fixtures: the terminal routing
// "TSA", the adjustment table "AJUSTEAB.QUE" and the concept accumulator by
// centre "LCC", written field by field at their layout positions with
// RecordBuilder (not the production codecs).
#ifndef TESTS_SUPPORT_DAY_RECORDS_H_
#define TESTS_SUPPORT_DAY_RECORDS_H_

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/site_builder.h"

namespace test_support {

// The routing record (4 bytes) of a terminal's super-category: defined,
// the super-category and the centre (or warehouse) as digit bytes. It is
// record (terminal - 1) x 8 + super_category of the file.
inline std::string RoutingBytes(int defined, char super_category, char centre) {
  return RecordBuilder(4)
      .Int16(1, defined)
      .Byte(3, static_cast<uint8_t>(super_category))
      .Byte(4, static_cast<uint8_t>(centre))
      .Bytes();
}
inline int RoutingRecord(int terminal, int super_category) {
  return (terminal - 1) * 8 + super_category;
}
// Routes a terminal's super-category (its digit) to a centre in the routing
// file of a site.
inline void WriteRouting(const Site& site, std::string_view file, int terminal, int super_category,
                         char centre) {
  site.WriteRecord(file, RoutingRecord(terminal, super_category),
                   RoutingBytes(1, static_cast<char>('0' + super_category), centre));
}

// A row (52 bytes) of the adjustment table: PLU, name and its four
// amounts.
inline std::string AdjustmentBytes(std::string_view plu, std::string_view name,
                                   double sales_food = 0, double sales_beverage = 0,
                                   double cost_food = 0, double cost_beverage = 0) {
  return RecordBuilder(52)
      .Text(1, 5, plu)
      .Text(6, 15, name)
      .Double(21, sales_food)
      .Double(29, sales_beverage)
      .Double(37, cost_food)
      .Double(45, cost_beverage)
      .Bytes();
}

// Positions in the concept accumulator record by centre (941 bytes): the
// day units of centre c, and its units of month m.
inline int CentreDayPosition(int c) { return 6 + (c - 1) * 8; }
inline int CentreMonthPosition(int c, int m) { return 78 + (c - 1) * 96 + (m - 1) * 8; }

// An accumulator record: the concept's PLU (bytes as they are), day units
// by centre and units by (centre, month); every other byte zero.
inline std::string CentreSalesBytes(std::string_view plu, const std::map<int, double>& day = {},
                                    const std::map<std::pair<int, int>, double>& month = {}) {
  RecordBuilder b(941);
  b.RawText(1, 5, plu);
  for (auto [c, units] : day) b.Double(CentreDayPosition(c), units);
  for (auto [cm, units] : month) b.Double(CentreMonthPosition(cm.first, cm.second), units);
  return b.Bytes();
}

}  // namespace test_support

#endif  // TESTS_SUPPORT_DAY_RECORDS_H_
