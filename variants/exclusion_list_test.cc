/*
 * Checks that the ten fields sit at their bytes, read as numbers and encode back unchanged.
 */
#include "variants/exclusion_list.h"

#include <gtest/gtest.h>

namespace variants {
namespace {

TEST(ExclusionListTest, GoldenBytesAndValues) {
  // Four full fields and "xxxx" make 24 bytes, and 26 blanks complete the 50. Field 5 is therefore
  // "xxxx" and a blank.
  std::string bytes = "    2   15  123    7xxxx" + std::string(26, ' ');
  // Offset 45 is byte 46, where field 10 starts (5 x 10 - 4).
  bytes.replace(45, 5, "  999");
  ASSERT_EQ(bytes.size(), 50u);
  ExcludedSalesRecord record = ExcludedSalesRecord::Decode(bytes);
  EXPECT_EQ(record.ExcludedRecord[0], "    2");
  EXPECT_DOUBLE_EQ(record.ExcludedRecordValue(1), 2);
  EXPECT_DOUBLE_EQ(record.ExcludedRecordValue(2), 15);
  EXPECT_DOUBLE_EQ(record.ExcludedRecordValue(3), 123);
  EXPECT_DOUBLE_EQ(record.ExcludedRecordValue(4), 7);
  EXPECT_DOUBLE_EQ(record.ExcludedRecordValue(5), 0);  // not a number
  EXPECT_DOUBLE_EQ(record.ExcludedRecordValue(6), 0);  // blank
  EXPECT_DOUBLE_EQ(record.ExcludedRecordValue(10), 999);
  EXPECT_EQ(record.Encode(), bytes);
  // A missing or empty file reads as zero bytes: nothing is excluded.
  ExcludedSalesRecord empty = ExcludedSalesRecord::Decode("");
  for (int k = 1; k <= 10; ++k) EXPECT_DOUBLE_EQ(empty.ExcludedRecordValue(k), 0);
}

}  // namespace
}  // namespace variants
