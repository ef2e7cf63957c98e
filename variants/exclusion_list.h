// "REGISTRO.QUE": up to ten record numbers of the day sales file that the
// location interface with an exclusion list keeps out of its accumulation.
#ifndef VARIANTS_EXCLUSION_LIST_H_
#define VARIANTS_EXCLUSION_LIST_H_

#include <array>
#include <string>
#include <string_view>

namespace variants {

inline constexpr char kExclusionListFileName[] = "REGISTRO.QUE";

// Record 1, written outside the suite.
//   1-50 ExcludedRecord k (k = 1-10) at bytes 5k - 4 to 5k, a record
//        number as digits (a blank or non-numeric field is 0)
struct ExcludedSalesRecord {
  static constexpr int kLength = 50;
  static constexpr char kFill = ' ';
  static constexpr int kFields = 10;
  std::array<std::string, kFields> ExcludedRecord;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    for (int k = 1; k <= kFields; ++k) f.Text(5 * k - 4, 5, r.ExcludedRecord[k - 1]);
  }

  // Field k (1-10) by its numeric value.
  double ExcludedRecordValue(int k) const;

  static ExcludedSalesRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace variants

#endif  // VARIANTS_EXCLUSION_LIST_H_
