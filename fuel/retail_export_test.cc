#include "fuel/retail_export.h"

#include <gtest/gtest.h>

#include <optional>

#include "fuel/retail_export_records.h"
#include "platform/file_system.h"
#include "tests/support/site_builder.h"

namespace fuel {
namespace {

using test_support::RecordBuilder;

struct Fields {
  char void_mark = ' ';
  const char* plu = "12345";
  const char* retail_quantity = "";
  const char* upc = "";
  const char* unit_price = "";
  const char* decimal_quantity = "";
  const char* amount = "";
  char line_mark = ' ';
  char skip_mark = ' ';
};

costing::SaleRecord Line(const Fields& f) {
  RecordBuilder r(128, ' ');
  r.Text(9, 1, "1").Byte(30, f.void_mark).Text(31, 5, f.plu);
  if (*f.retail_quantity) r.Text(47, 6, f.retail_quantity);
  if (*f.upc) r.Text(49, 12, f.upc);
  if (*f.unit_price) r.Text(60, 5, f.unit_price);
  if (*f.decimal_quantity) r.Text(61, 8, f.decimal_quantity);
  r.Text(70, 8, f.amount).Byte(80, f.line_mark).Byte(122, f.skip_mark);
  return costing::SaleRecord::Decode(r.Bytes());
}

struct LineCase {
  const char* name;
  Fields fields;
  RetailLineRule rule;
  bool taken;
  const char* code = "";
  double quantity = 0;
  double price = 0;
};

TEST(TakeRetailLineTest, EachRuleTakesItsLines) {
  const RetailLineRule plu = RetailLineRule::kMarkedRByPlu;
  const RetailLineRule bar = RetailLineRule::kNonFuelByBarCode;
  const LineCase cases[] = {
      {"R line by PLU",
       {.retail_quantity = "     2", .unit_price = "10.00", .line_mark = 'R'},
       plu,
       true,
       "12345       ",
       2,
       10},
      {"not marked R", {.retail_quantity = "2", .unit_price = "10", .line_mark = 'F'}, plu, false},
      {"unmarked", {.retail_quantity = "2", .unit_price = "10"}, plu, false},
      {"voided", {.void_mark = 'v', .retail_quantity = "2", .line_mark = 'R'}, plu, false},
      {"skip mark", {.retail_quantity = "2", .line_mark = 'R', .skip_mark = 'f'}, plu, false},
      {"PLU of 9", {.plu = "95001", .retail_quantity = "2", .line_mark = 'R'}, plu, false},
      {"bar code",
       {.upc = "750100000123", .decimal_quantity = "4", .amount = "   30.00"},
       bar,
       true,
       "750100000123",
       4,
       7.5},
      {"blank bar code: the PLU",
       {.decimal_quantity = "1.50", .amount = "    3.00"},
       bar,
       true,
       "12345       ",
       1.5,
       2},
      {"quantity 0: price 0", {.amount = "   30.00"}, bar, true, "12345       ", 0, 0},
      {"skip mark taken",
       {.decimal_quantity = "1", .amount = "5", .skip_mark = 'f'},
       bar,
       true,
       "12345       ",
       1,
       5},
      {"R taken",
       {.decimal_quantity = "1", .amount = "5", .line_mark = 'R'},
       bar,
       true,
       "12345       ",
       1,
       5},
      {"fuel", {.decimal_quantity = "1", .amount = "5", .line_mark = 'F'}, bar, false},
      {"voided", {.void_mark = 'V', .decimal_quantity = "1"}, bar, false},
      {"PLU of 9", {.plu = "94001", .decimal_quantity = "1"}, bar, false},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<RetailArticleLine> line = TakeRetailLine(Line(c.fields), c.rule);
    ASSERT_EQ(line.has_value(), c.taken);
    if (!line) continue;
    EXPECT_EQ(line->ArticleCode, c.code);
    EXPECT_DOUBLE_EQ(line->Quantity, c.quantity);
    EXPECT_DOUBLE_EQ(line->UnitPrice, c.price);
  }
}

TEST(RetailArticleMergeTest, EqualCodesAddTheirQuantityAndKeepTheLastPrice) {
  platform::FakeFileSystem files;
  platform::FileSystem& fs = files;
  platform::RecordFile<RetailExportRecord> file(fs.OpenRandom("RETAIL.QTX", 34));
  RetailArticleMerge merge(file);
  merge.Add({"12345       ", 2, 10});
  merge.Add({"30001       ", 1, 4});
  merge.Add({"12345       ", 3, 9.5});
  EXPECT_EQ(merge.record_count(), 3);
  RetailExportRecord first = RetailExportRecord::Decode(file->Get(2));
  EXPECT_EQ(first.Department, "01    ");
  EXPECT_EQ(first.ArticleCode, "12345       ");
  EXPECT_EQ(first.Quantity, 5);
  EXPECT_EQ(first.UnitPrice, 9.5);
  EXPECT_EQ(RetailExportRecord::Decode(file->Get(3)).ArticleCode, "30001       ");
  // Codes are compared in all 12 characters.
  merge.Add({"12345      1", 1, 1});
  EXPECT_EQ(merge.record_count(), 4);
}

}  // namespace
}  // namespace fuel
