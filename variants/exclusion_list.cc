#include "variants/exclusion_list.h"

#include "platform/coding.h"

namespace variants {

namespace {

int FieldPosition(int k) { return 5 * k - 4; }

}  // namespace

double ExcludedSalesRecord::ExcludedRecordValue(int k) const {
  return platform::Val(ExcludedRecord[k - 1]);
}

ExcludedSalesRecord ExcludedSalesRecord::Decode(std::string_view bytes) {
  std::string sized = platform::SizedRecord(bytes, kLength);
  ExcludedSalesRecord record;
  for (int k = 1; k <= kFields; ++k) {
    record.ExcludedRecord[k - 1] = platform::GetText(sized, FieldPosition(k), 5);
  }
  return record;
}

std::string ExcludedSalesRecord::Encode() const {
  std::string bytes(kLength, ' ');
  for (int k = 1; k <= kFields; ++k) {
    platform::PutText(&bytes, FieldPosition(k), 5, ExcludedRecord[k - 1]);
  }
  return bytes;
}

}  // namespace variants
