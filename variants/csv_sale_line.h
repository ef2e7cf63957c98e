// A line of the comma-separated sales export "VENTAS.CSV" as the closing
// reads it.
#ifndef VARIANTS_CSV_SALE_LINE_H_
#define VARIANTS_CSV_SALE_LINE_H_

#include <string>
#include <string_view>

namespace variants {

// One line of the export as the closing reads it: ten fields in order, the
// ones after the tenth ignored, a quoted field taken whole (commas inside).
struct CsvSaleLine {
  bool complete = false;     // the line holds at least ten fields
  std::string first_field;   // field 1: empty ends the data
  std::string concept_code;  // field 2, the concept's ItemCode
  std::string sales_class;   // field 6: exactly "A" is food, anything else beverage
  double quantity = 0;       // field 7
  double amount = 0;         // field 8
  int centre = 1;            // field 9, 1-9
  std::string date;          // field 10, CCYYMMDD (line 2 only)
};
CsvSaleLine ParseCsvSaleLine(std::string_view text);

// The consumption centre of a line: the numeric value of field 9, with any
// value outside 1-9 counting as centre 1.
int CsvCentre(double value);

}  // namespace variants

#endif  // VARIANTS_CSV_SALE_LINE_H_
