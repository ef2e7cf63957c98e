/*
 * Pins the byte layouts of the retail export and its sort file: each record test builds the
 * expected bytes independently, decodes them, checks the fields and encodes them back to the same
 * bytes. The sort specification is compared as a whole text.
 */
#include "fuel/retail_export_records.h"

#include <gtest/gtest.h>

#include "tests/support/site_builder.h"

namespace fuel {
namespace {

using test_support::RecordBuilder;

// The builder fills with blanks, so comparing the encoded bytes also checks that positions 13-34
// come out blank, though no field covers them.
TEST(RetailExportHeaderTest, GoldenBytesAndRoundTrip) {
  std::string bytes = RecordBuilder(34, ' ').Text(1, 6, "18").Text(7, 6, "260315").Bytes();
  RetailExportHeader header = RetailExportHeader::Decode(bytes);
  EXPECT_EQ(header.RecordCountText, "18    ");
  EXPECT_EQ(header.RecordCountValue(), 18);
  EXPECT_EQ(header.SalesDate, "260315");
  EXPECT_EQ(header.Encode(), bytes);
  EXPECT_EQ(RetailExportHeader::CountText(18), "18");
  EXPECT_EQ(RetailExportHeader::CountText(1), "1");
  // An empty file has no header: its count reads as 0.
  EXPECT_EQ(RetailExportHeader::Decode("").RecordCountValue(), 0);
}

// 12.5 and -8.75 have exact binary forms, so plain equality holds after the trip through real8;
// the negative price checks that the sign survives.
TEST(RetailExportRecordTest, GoldenBytesAndRoundTrip) {
  std::string bytes = RecordBuilder(34)
                          .Text(1, 6, "01")
                          .Text(7, 12, "750100000123")
                          .Double(19, 12.5)
                          .Double(27, -8.75)
                          .Bytes();
  RetailExportRecord record = RetailExportRecord::Decode(bytes);
  EXPECT_EQ(record.Department, "01    ");
  EXPECT_EQ(record.ArticleCode, "750100000123");
  EXPECT_EQ(record.Quantity, 12.5);
  EXPECT_EQ(record.UnitPrice, -8.75);
  EXPECT_EQ(record.Encode(), bytes);
  // A record nobody filled in already carries the department, which is why the merge test can
  // expect it without passing one.
  EXPECT_EQ(RetailExportRecord{}.Encode().substr(0, 6), "01    ");
}

TEST(RetailSortRecordTest, GoldenBytesAndRoundTrip) {
  std::string article = RecordBuilder(34, 'a').Bytes();
  std::string bytes = RecordBuilder(36).RawText(1, 34, article).Int16(35, 1).Bytes();
  RetailSortRecord record = RetailSortRecord::Decode(bytes);
  EXPECT_EQ(record.ExportBytes, article);
  EXPECT_EQ(record.SortFlag, 1);
  EXPECT_EQ(record.Encode(), bytes);
  // Only ExportBytes is set here: equal bytes prove that the default SortFlag of 1 is written,
  // without which the sort's drop clause would discard the record.
  RetailSortRecord fresh;
  fresh.ExportBytes = article;
  EXPECT_EQ(fresh.Encode(), bytes);
}

TEST(RetailSortSpecificationTest, ExactText) {
  EXPECT_EQ(
      RetailSortSpecification(),
      "2\\1\\0\\0\\INDICE.QTX\\INDICE.QTX\\0\\36\\N\\N\\0\\1\\6\\A\\H\\7\\12\\A\\H\\0\\Y\\D\\35"
      "\\2\\I\\E\\0\\0");
}

}  // namespace
}  // namespace fuel
