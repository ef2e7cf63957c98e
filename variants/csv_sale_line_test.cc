/*
 * Checks how an export line is split, when it counts as complete and how its centre is derived.
 */
#include "variants/csv_sale_line.h"

#include <gtest/gtest.h>

namespace variants {
namespace {

TEST(CsvSaleLineTest, TakesTheTenFieldsInOrder) {
  // The comma inside the quoted description must not shift later fields, the blanks before 2.5
  // must not spoil the number, and the two extra fields must be ignored.
  CsvSaleLine line = ParseCsvSaleLine(
      "1001,6010002,\"FILETE, 300 G\",01,02,A,  2.5,240.00,3,20260315,EXTRA,\"X,Y\"");
  EXPECT_TRUE(line.complete);
  EXPECT_EQ(line.first_field, "1001");
  EXPECT_EQ(line.concept_code, "6010002");
  EXPECT_EQ(line.sales_class, "A");
  EXPECT_DOUBLE_EQ(line.quantity, 2.5);
  EXPECT_DOUBLE_EQ(line.amount, 240);
  EXPECT_EQ(line.centre, 3);
  EXPECT_EQ(line.date, "20260315");
}

// Fields are counted, not commas: the quoted case has nine commas but only five fields.
TEST(CsvSaleLineTest, FewerThanTenFieldsIsIncomplete) {
  struct Case {
    const char* text;
    bool complete;
  } cases[] = {
      {"1,2,3,4,5,6,7,8,9,10", true},
      {"1,2,3,4,5,6,7,8,9,", true},  // an empty tenth field is a
                                     // field
      {"1,2,3,4,5,6,7,8,9", false},
      {"1,2,\"3,4,5,6,7,8\",9,10", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCsvSaleLine(c.text).complete, c.complete) << c.text;
}

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
TEST(CsvSaleLineTest, CentresOutsideOneToNineCountAsOne) {
  struct Case {
    double value;
    int centre;
  } cases[] = {{0, 1}, {-3, 1}, {12, 1},  {9.5, 1}, {0.5, 1}, {1, 1},
               {7, 7}, {9, 9},  {2.5, 2}, {3.5, 4}, {8.6, 9}};
  for (const Case& c : cases) EXPECT_EQ(CsvCentre(c.value), c.centre) << c.value;
  // An empty or non-numeric centre has the value 0, which falls outside the range.
  EXPECT_EQ(ParseCsvSaleLine("1,2,3,4,5,6,7,8,,10").centre, 1);
  EXPECT_EQ(ParseCsvSaleLine("1,2,3,4,5,6,7,8,X,10").centre, 1);
}

}  // namespace
}  // namespace variants
