#include "dayinterface/day_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayinterface/day_test_site.h"

namespace dayinterface {
namespace {

using costing::testing::ConceptSpec;
using testing::DayTestSite;
using testing::SaleLineBytes;
using testing::TicketBytes;
using testing::TypedBytes;

// Concept 2 under PLU 10001, terminal 1 super-category 1 to centre 1; each
// sale line of the day sells one unit for 10.00.
class DayReadingTest : public ::testing::Test {
 protected:
  DayReadingTest() {
    costing::testing::ConceptSpec food;
    food.sales_class = 'A';
    site.PutConcept(2, food, "10001");
    site.PutRouting(1, 1, '1');
    site.PutSale(2, TicketBytes("031526"));
  }
  // Records from 3 on: 'L' a sale line, any other character a record of
  // that type.
  void Read(const std::string& records) {
    for (size_t i = 0; i < records.size(); ++i) {
      char type = records[i];
      site.PutSale(static_cast<int>(i) + 3,
                   type == 'L' ? SaleLineBytes({.amount = "   10.00"}) : TypedBytes(type));
    }
    site.Open();
    ReadDay(site.day);
  }
  double Posted() const { return site.day.run.FoodSalesByCentre[0]; }

  DayTestSite site;
};

TEST_F(DayReadingTest, ReadsToTheEndOfTheFile) {
  Read("L0L2L3L");
  EXPECT_DOUBLE_EQ(Posted(), 40);
  // The record past the end was shown before it was read.
  EXPECT_EQ(site.lib.screen().Text(23, 65, 5), "   10");
}

TEST_F(DayReadingTest, EndsAtTheEleventhRecordOfAnotherTypeCountedOverTheFile) {
  // Eleven scattered records of type 9: the lines after the eleventh are
  // not read.
  Read("L9L9L9L9L9L9L9L9L9L9L9LLL");
  EXPECT_DOUBLE_EQ(Posted(), 110);
}

TEST_F(DayReadingTest, TenOtherRecordsDoNotEndTheReading) {
  Read("9999999999LLL");
  EXPECT_DOUBLE_EQ(Posted(), 30);
}

TEST_F(DayReadingTest, PassedOverTypesAreNotCounted) {
  Read("0000222233330000222233330000LL");
  EXPECT_DOUBLE_EQ(Posted(), 20);
}

TEST_F(DayReadingTest, BlankAndLetterTypesCountAsOtherTypes) {
  Read("     AAAAA L");
  EXPECT_DOUBLE_EQ(Posted(), 0);
}

TEST(ResetDayTotalsTest, ClearsEveryDayTotal) {
  DayRun run;
  run.NotCostedTotal = 1;
  run.AdjustmentTotal = 2;
  run.OtherSalesTotal = 3;
  run.FoodSalesByCentre.fill(4);
  run.BeverageSalesByCentre.fill(5);
  ResetDayTotals(run);
  EXPECT_EQ(run.NotCostedTotal, 0);
  EXPECT_EQ(run.AdjustmentTotal, 0);
  EXPECT_EQ(run.OtherSalesTotal, 0);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(run.FoodSalesByCentre[i], 0);
    EXPECT_EQ(run.BeverageSalesByCentre[i], 0);
  }
}

}  // namespace
}  // namespace dayinterface
