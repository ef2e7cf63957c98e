/*
 * Converts the exclusion record through its Layout and reads its fields as numbers.
 */
#include "variants/exclusion_list.h"

#include "platform/coding.h"
#include "platform/record_layout.h"

namespace variants {

// k is not checked: it must be 1-10, with field 1 at index 0.
double ExcludedSalesRecord::ExcludedRecordValue(int k) const {
  return platform::Val(ExcludedRecord[k - 1]);
}

ExcludedSalesRecord ExcludedSalesRecord::Decode(std::string_view bytes) {
  return platform::DecodeRecord<ExcludedSalesRecord>(bytes);
}
std::string ExcludedSalesRecord::Encode() const { return platform::EncodeRecord(*this); }

}  // namespace variants
