/*
 * Checks the two steps between a sale line and the export file: which lines each rule takes and
 * with what code, quantity and price, and how equal article codes merge into one record. The first
 * runs from a table of cases, the second against a fake file system.
 */
#include "fuel/retail_export.h"

#include <gtest/gtest.h>

#include <optional>

#include "fuel/retail_export_records.h"
#include "platform/file_system.h"
#include "tests/support/sales_records.h"
#include "tests/support/site_builder.h"

namespace fuel {
namespace {

// The defaults make an unmarked, unvoided line of PLU 12345 with blank figures, so a case names
// only what matters to it. Designated initializers must follow the order of these members.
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

// Goes through the record's bytes rather than setting fields, so the rule sees values as decoding
// a sale line gives them.
costing::SaleRecord Line(const Fields& f) {
  return costing::SaleRecord::Decode(
      test_support::SaleLineBytes({.void_mark = f.void_mark,
                                   .plu = f.plu,
                                   .retail_quantity = f.retail_quantity,
                                   .upc = f.upc,
                                   .unit_price = f.unit_price,
                                   .decimal_quantity = f.decimal_quantity,
                                   .amount = f.amount,
                                   .line_mark = f.line_mark,
                                   .skip_mark = f.skip_mark}));
}

// The code, quantity and price are compared only when taken is true; refused cases leave them at
// their defaults.
struct LineCase {
  const char* name;
  Fields fields;
  RetailLineRule rule;
  bool taken;
  const char* code = "";
  double quantity = 0;
  double price = 0;
};

// The PLU rule reads retail_quantity and unit_price, the bar code rule decimal_quantity and
// amount: 30.00 over 4 gives 7.5, and 3.00 over 1.50 gives 2. A quantity of 0 must give price 0
// instead of a division by zero. Voided lines and PLUs beginning with 9 are refused under both
// rules, while the skip mark counts only under the PLU rule.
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
    // A wrong outcome ends the whole test here, so the later cases do not run; it also keeps an
    // empty result from being read below.
    ASSERT_EQ(line.has_value(), c.taken);
    if (!line) continue;
    EXPECT_EQ(line->ArticleCode, c.code);
    EXPECT_DOUBLE_EQ(line->Quantity, c.quantity);
    EXPECT_DOUBLE_EQ(line->UnitPrice, c.price);
  }
}

// The count starts at 1 for the header, so two distinct codes make 3 and the first article stands
// in record 2. The third line adds to the first record, 2 + 3 = 5, and replaces its price 10 with
// 9.5.
TEST(RetailArticleMergeTest, EqualCodesAddTheirQuantityAndKeepTheLastPrice) {
  platform::FakeFileSystem files;
  platform::FileSystem& fs = files;
  // The merge keeps a reference to this file, so the file must outlive it. The 34 is the length of
  // a RetailExportRecord.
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
  // This code differs from the first only in its twelfth character, and still gets a record of its
  // own.
  EXPECT_EQ(merge.record_count(), 4);
}

}  // namespace
}  // namespace fuel
