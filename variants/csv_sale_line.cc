/*
 * Splits one export line into fields and converts those the closing uses. A line with too few
 * fields still yields a CsvSaleLine, told apart by complete being false.
 */
#include "variants/csv_sale_line.h"

#include <cmath>
#include <vector>

#include "platform/coding.h"
#include "platform/file_system.h"

namespace variants {

namespace {

constexpr size_t kCsvFields = 10;

}  // namespace

CsvSaleLine ParseCsvSaleLine(std::string_view text) {
  std::vector<std::string> fields = platform::SplitFields(text);
  CsvSaleLine line;
  line.complete = fields.size() >= kCsvFields;
  line.first_field = platform::Field(fields, 0);
  line.concept_code = platform::Field(fields, 1);
  line.sales_class = platform::Field(fields, 5);
  line.quantity = platform::Val(platform::Field(fields, 6));
  line.amount = platform::Val(platform::Field(fields, 7));
  line.centre = CsvCentre(platform::Val(platform::Field(fields, 8)));
  line.date = platform::Field(fields, 9);
  return line;
}

int CsvCentre(double value) {
  // The range is tested before rounding: 9.5 gives 1, not 10, and 0.5 gives 1, not 0, while 8.6
  // passes and becomes 9.
  if (value < 1 || value > 9) return 1;
  // An element number is rounded as the run time rounded it, halves to even.
  return static_cast<int>(std::nearbyint(value));
}

}  // namespace variants
