/*
 * Runs sale lines through ProcessSaleLine on a test site and then compares the bytes left in the
 * concept, accumulator and adjustment files with figures worked out by hand. The fixture holds one
 * food and one beverage concept as specs, which a test may change until Open writes them. Sale
 * records are numbered from 2, and the links between them use these numbers. Amounts held in
 * DayRun still include taxes, while stored prices and adjustment sales are divided by 1.2.
 */
#include "dayinterface/posting.h"

#include <gtest/gtest.h>

#include <string>

#include "dayinterface/day_test_site.h"
#include "dayinterface/sale_line_intake.h"
#include "platform/coding.h"
#include "platform/cp437.h"
#include "platform/test_error.h"

namespace dayinterface {
namespace {

using costing::testing::ConceptSpec;
using costing::testing::PutRecord;
using testing::AdjustmentBytes;
using testing::DayTestSite;
using testing::LinkBytes;
using testing::SaleLine;
using testing::SaleLineBytes;

// Byte position counted from 1; the 8-byte price takes bytes 666 to 673, the end of the concept
// record.
constexpr int kNetUnitPrice = 666;

// Concept 2 (class A, unit cost 10.00) under PLU 10001 and concept 3 (class
// B, unit cost 4.00) under 20001; terminal 1 routes super-categories 1 and 2
// to centre 2, terminal 2 routes super-category 1 to centre 5.
class PostingTest : public ::testing::Test {
 protected:
  // Sets up ingredients, specs and routing only. The concepts are not written yet, so that each
  // test can still set a price or class.
  PostingTest() {
    costing::testing::PutRecord(site.files(), "INGABC.DAT", 123, 1,
                                costing::testing::IngredientBytes("1010001", 10.0));
    costing::testing::PutRecord(site.files(), "INGABC.DAT", 123, 2,
                                costing::testing::IngredientBytes("1010002", 4.0));
    food.list1 = {{"1010001", 1.0f}};
    food.sales_class = 'A';
    beverage.list1 = {{"1010002", 1.0f}};
    beverage.sales_class = 'B';
    // Arguments are terminal, super-category and the centre as a character.
    site.PutRouting(1, 1, '2');
    site.PutRouting(1, 2, '2');
    site.PutRouting(2, 1, '5');
  }

  // A change to food or beverage after this call has no effect on the stored concepts.
  void Open() {
    site.PutConcept(2, food, "10001");
    site.PutConcept(3, beverage, "20001");
    site.Open();
  }

  // Puts the records (from record 2 on) and takes in every sale line.
  void TakeInAll(const std::vector<std::string>& records) {
    // The first element becomes record 2, the second record 3, and so on; a first_link of 3
    // therefore points at the second element.
    for (size_t i = 0; i < records.size(); ++i) site.PutSale(static_cast<int>(i) + 2, records[i]);
    Open();
    for (size_t i = 0; i < records.size(); ++i) {
      int n = static_cast<int>(i) + 2;
      costing::SaleRecord record =
          costing::SaleRecord::Decode(site.Record(testing::kSalesFile, 128, n));
      // Records of another type, such as links, are not processed as lines of their own.
      if (record.RecordType() == '1') ProcessSaleLine(site.day, record, n);
    }
  }

  double StoredPrice(int concept_record) {
    return platform::GetDouble(site.Record("CONABC.DAT", 673, concept_record), kNetUnitPrice);
  }
  // The centre counts from 1 here, while the arrays of DayRun count from 0.
  double DayUnits(int concept_record, int centre) {
    return platform::GetDouble(site.Record(testing::kAccumulatorFile, 941, concept_record),
                               test_support::CentreDayPosition(centre));
  }
  double MonthUnits(int concept_record, int centre, int month) {
    return platform::GetDouble(site.Record(testing::kAccumulatorFile, 941, concept_record),
                               test_support::CentreMonthPosition(centre, month));
  }
  // A record is 52 bytes: PLU at 1, name at 6, then four 8-byte amounts, which are food sales at
  // 21, beverage sales at 29, food cost at 37 and beverage cost at 45.
  std::string Adjustment(int n) { return site.Record(testing::kAdjustmentTable, 52, n); }

  DayTestSite site;
  costing::testing::ConceptSpec food;
  costing::testing::ConceptSpec beverage;
};

TEST_F(PostingTest, WritesALowerNetUnitPriceBackWithOptionOne) {
  // Must be above 9.5833, the price of the line, for option 1 to store it.
  food.net_unit_price = 12.0;
  TakeInAll({SaleLineBytes({.unit_count = "2", .amount = "   23.00"})});
  // 23.00 / 2 / (1 + (15 + 5) / 100)
  EXPECT_NEAR(StoredPrice(2), 9.5833, 0.00005);
  EXPECT_DOUBLE_EQ(StoredPrice(2), 23.0 / 2 / 1.2);
  // A later line at a higher price does not replace it.
  site.PutSale(3, SaleLineBytes({.unit_count = "2", .amount = "   30.00"}));
  // This line gives 30.00 / 2 / 1.2 = 12.50, above the 9.5833 now stored.
  ProcessSaleLine(site.day, costing::SaleRecord::Decode(site.Record(testing::kSalesFile, 128, 3)),
                  3);
  EXPECT_DOUBLE_EQ(StoredPrice(2), 23.0 / 2 / 1.2);
}

TEST_F(PostingTest, WritesTheNetUnitPriceOnlyInTheDirectionOfOptionSix) {
  // The option is the sixth character of each string, after "11" and three blanks.
  struct Case {
    const char* options;
    double stored;
    double expected;
  } cases[] = {
      {"11   2    ", 5.0, 10.0},   // higher is written with 2
      {"11   2    ", 15.0, 15.0},  // lower is not
      {"11   1    ", 10.0, 10.0},  // equal is not written
      {"11        ", 15.0, 15.0},  // blank: nothing
      {"11   X    ", 15.0, 15.0},  // not a number: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Number5(static_cast<int>(c.stored)) + c.options);
    // A site for each case, since a price written in one case would become the stored price of the
    // next.
    DayTestSite local;
    costing::testing::PutRecord(local.files(), "INGABC.DAT", 123, 1,
                                costing::testing::IngredientBytes("1010001", 10.0));
    costing::testing::ConceptSpec spec = food;
    spec.net_unit_price = c.stored;
    local.PutConcept(2, spec, "10001");
    local.PutRouting(1, 1, '2');
    local.parameter.RawText(318, 10, c.options);
    // 12.00 / 1 / 1.2 gives 10.00, which lies between the stored prices 5 and 15 and equals the
    // third one.
    local.PutSale(2, SaleLineBytes({.unit_count = "1", .amount = "   12.00"}));  // 10.00 net
    local.Open();
    ProcessSaleLine(local.day,
                    costing::SaleRecord::Decode(local.Record(testing::kSalesFile, 128, 2)), 2);
    EXPECT_DOUBLE_EQ(platform::GetDouble(local.Record("CONABC.DAT", 673, 2), kNetUnitPrice),
                     c.expected);
  }
}

TEST_F(PostingTest, ALineWithoutUnitsWritesNoPrice) {
  food.net_unit_price = 99.0;
  // The amount without units still counts as sales of centre 2, but there is no unit price to work
  // out from it.
  TakeInAll({SaleLineBytes({.unit_count = "0", .amount = "   23.00"})});
  EXPECT_DOUBLE_EQ(StoredPrice(2), 99.0);
  EXPECT_DOUBLE_EQ(site.day.run.FoodSalesByCentre[1], 23.0);
  EXPECT_DOUBLE_EQ(DayUnits(2, 2), 0);
}

TEST_F(PostingTest, AddsUnitsToTheDayAndMonthOfEachLinesCentre) {
  // Terminal 1 leads to centre 2 for both classes and terminal 2 to centre 5, so the two food
  // lines must land in different slots of the same accumulator record.
  TakeInAll(
      {SaleLineBytes({.terminal = "01", .unit_count = "2", .amount = "   20.00"}),
       SaleLineBytes({.terminal = "02", .unit_count = "3", .amount = "   30.00"}),
       SaleLineBytes({.terminal = "01", .unit_count = "1", .plu = "20001", .amount = "    5.00"})});
  EXPECT_DOUBLE_EQ(DayUnits(2, 2), 2);
  EXPECT_DOUBLE_EQ(DayUnits(2, 5), 3);
  EXPECT_DOUBLE_EQ(DayUnits(2, 1), 0);
  EXPECT_DOUBLE_EQ(MonthUnits(2, 2, 3), 2);
  EXPECT_DOUBLE_EQ(MonthUnits(2, 5, 3), 3);
  // The months on either side of month 3 stay at 0, which would show a position wrong by one slot.
  EXPECT_DOUBLE_EQ(MonthUnits(2, 2, 2), 0);
  EXPECT_DOUBLE_EQ(MonthUnits(2, 2, 4), 0);
  EXPECT_DOUBLE_EQ(DayUnits(3, 2), 1);
  const DayRun& run = site.day.run;
  EXPECT_DOUBLE_EQ(run.FoodSalesByCentre[1], 20);
  // Index 4 is centre 5.
  EXPECT_DOUBLE_EQ(run.FoodSalesByCentre[4], 30);
  EXPECT_DOUBLE_EQ(run.BeverageSalesByCentre[1], 5);
  // Nothing printed means that no line was reported as an error.
  EXPECT_EQ(site.fake.printed(), "");
}

TEST_F(PostingTest, TheMonthSlotAddsToWhatTheMonthHeld) {
  costing::testing::Bytes lcc(941);
  // The day block starts at 6 and the month block at 78, with 12 months of 8 bytes, or 96 bytes,
  // for each centre. Centre 2 in month 3 is thus at 78 + 96 + 16 = 190, and its day total at 14.
  lcc.RawText(1, 5, "10001").Double(78 + 96 + 2 * 8, 40.0).Double(6 + 8, 7.0);
  site.PutSale(2, SaleLineBytes({.unit_count = "2"}));
  site.PutConcept(2, food, "10001");
  site.PutConcept(3, beverage, "20001");
  costing::testing::PutRecord(site.files(), testing::kAccumulatorFile, 941, 2, lcc.str());
  site.Open();
  ProcessSaleLine(site.day, costing::SaleRecord::Decode(site.Record(testing::kSalesFile, 128, 2)),
                  2);
  // 40 held plus 2 sold; the day total likewise goes from 7 to 9.
  EXPECT_DOUBLE_EQ(MonthUnits(2, 2, 3), 42);
  EXPECT_DOUBLE_EQ(DayUnits(2, 2), 9);
  EXPECT_EQ(site.Record(testing::kAccumulatorFile, 941, 2).substr(0, 5), "10001");
}

// A posted line changes the two figures of its centre in the accumulator
// and the price in the concept record, where they lie; every other byte of
// both records stays as it was, whatever it holds.
TEST_F(PostingTest, APostedLineChangesOnlyTheFiguresItPosts) {
  std::string lcc(941, '\0');
  // The step 37 is odd, so 256 bytes in a row all differ. A field that was decoded and encoded
  // again, or cleared, would show up against this pattern.
  for (size_t i = 0; i < lcc.size(); ++i) lcc[i] = static_cast<char>(i * 37 + 11);
  costing::testing::Bytes accumulator(lcc);
  accumulator.RawText(1, 5, "10001").Double(6 + 8, 7.0).Double(78 + 96 + 2 * 8, 40.0);
  food.net_unit_price = 100.0;  // a lower price is written back
  site.PutSale(2, SaleLineBytes({.unit_count = "2", .amount = "   30.00"}));
  site.PutConcept(2, food, "10001");
  site.PutConcept(3, beverage, "20001");
  costing::testing::PutRecord(site.files(), testing::kAccumulatorFile, 941, 2, accumulator.str());
  std::string concept_before = site.Record("CONABC.DAT", 673, 2);
  site.Open();
  ProcessSaleLine(site.day, costing::SaleRecord::Decode(site.Record(testing::kSalesFile, 128, 2)),
                  2);

  // The expected record is the one stored before, with just the two figures of centre 2 replaced.
  EXPECT_EQ(site.Record(testing::kAccumulatorFile, 941, 2),
            costing::testing::Bytes(accumulator.str())
                .Double(6 + 8, 9.0)
                .Double(78 + 96 + 2 * 8, 42.0)
                .str());
  EXPECT_DOUBLE_EQ(StoredPrice(2), 30.0 / 2 / 1.2);
  // The first 665 bytes are all that lies before the price.
  EXPECT_EQ(site.Record("CONABC.DAT", 673, 2).substr(0, 665), concept_before.substr(0, 665));
}

// A month outside 1-12 raises 9 once the day figure is written, as the day
// and the month were written one after the other.
TEST_F(PostingTest, AMonthOutsideTheYearRaisesNineAfterTheDayFigure) {
  site.PutSale(2, SaleLineBytes({.unit_count = "2"}));
  Open();
  // Set after the site is open and before the line is processed, so that posting is what meets the
  // wrong month.
  site.day.run.SalesMonth = 13;
  EXPECT_EQ(platform::ErrorOf([&] {
              ProcessSaleLine(site.day,
                              costing::SaleRecord::Decode(site.Record(testing::kSalesFile, 128, 2)),
                              2);
            }),
            9);
  site.day.files.set.lcc->Close();
  EXPECT_DOUBLE_EQ(DayUnits(2, 2), 2);
  // No month may take the units, neither December nor a neighbouring centre's January.
  for (int month = 1; month <= 12; ++month) EXPECT_DOUBLE_EQ(MonthUnits(2, 2, month), 0) << month;
}

TEST_F(PostingTest, OtherSalesAddOnlyToTheirTotal) {
  // A concept of class N with a recipe, a price and an adjusted line, so each of the steps skipped
  // for this class would have something to work on.
  costing::testing::ConceptSpec other;
  other.sales_class = 'N';
  other.list1 = {{"1010001", 1.0f}};
  other.net_unit_price = 50;
  site.PutConcept(4, other, "30001");
  // Super-category 3 has no routing in the fixture.
  site.PutRouting(1, 3, '2');
  SaleLine line{.plu = "30001", .amount = "  100.00", .first_link = 3};
  TakeInAll({SaleLineBytes(line), LinkBytes("  100.00", 4),
             SaleLineBytes({.plu = "94001", .description = "CORTESIA", .amount = "   10.00"})});
  const DayRun& run = site.day.run;
  // 100.00 less the adjustment of 10.00, with taxes still included.
  EXPECT_DOUBLE_EQ(run.OtherSalesTotal, 90);
  EXPECT_DOUBLE_EQ(run.FoodSalesByCentre[1], 0);
  EXPECT_DOUBLE_EQ(DayUnits(4, 2), 0);
  EXPECT_DOUBLE_EQ(MonthUnits(4, 2, 3), 0);
  EXPECT_DOUBLE_EQ(platform::GetDouble(site.Record("CONABC.DAT", 673, 4), kNetUnitPrice), 50);
  // The table has room for 94001, but a line of class N takes no record.
  for (int n = 1; n <= 15; ++n) EXPECT_EQ(Adjustment(n).substr(0, 5), "     ");
}

TEST_F(PostingTest, ANewAdjustmentPluTakesTheFirstFreeRecordAndKeepsIt) {
  costing::testing::PutRecord(site.files(), testing::kAdjustmentTable, 52, 1,
                              AdjustmentBytes("94005", "DESCUENTO 5"));
  // The lines are records 2 to 4. Their links at 5, 7 and 9 lead on to the adjustments at 6, 8 and
  // 10, giving shares of 10/100, 25/50 and 5/100.
  SaleLine food_line{.plu = "10001", .amount = "  100.00", .first_link = 5};
  SaleLine beverage_line{.plu = "20001", .amount = "   50.00", .first_link = 7};
  SaleLine operator_line{.plu = "10001", .amount = "  100.00", .first_link = 9};
  TakeInAll({SaleLineBytes(food_line), SaleLineBytes(beverage_line), SaleLineBytes(operator_line),
             LinkBytes("  100.00", 6),
             SaleLineBytes({.plu = "94001", .description = "CORTESIA", .amount = "   10.00"}),
             LinkBytes("   50.00", 8),
             SaleLineBytes({.plu = "94001", .description = "CORTESIA", .amount = "   25.00"}),
             LinkBytes("  100.00", 10),
             SaleLineBytes({.plu = "94005", .description = "DESC 5  ", .amount = "    5.00"})});
  // Record 1 keeps the operator's PLU; 94001 took record 2.
  EXPECT_EQ(Adjustment(1).substr(0, 20), "94005DESCUENTO 5    ");
  // The adjusted part of the sale without taxes: 100 × 0.05 / 1.2 = 4.17.
  EXPECT_DOUBLE_EQ(platform::GetDouble(Adjustment(1), 21), 100 * 0.05 / 1.2);
  EXPECT_DOUBLE_EQ(platform::GetDouble(Adjustment(1), 37), 10.0 * 0.05);
  // Both 94001 adjustments are in record 2: the first took it and the second found it by its PLU.
  EXPECT_EQ(Adjustment(2).substr(0, 20), "94001CORTESIA       ");
  EXPECT_DOUBLE_EQ(platform::GetDouble(Adjustment(2), 21), 100 * 0.1 / 1.2);
  EXPECT_DOUBLE_EQ(platform::GetDouble(Adjustment(2), 37), 10.0 * 0.1);
  EXPECT_DOUBLE_EQ(platform::GetDouble(Adjustment(2), 29), 50 * 0.5 / 1.2);
  // The cost of one unit times the share, whatever the quantity.
  EXPECT_DOUBLE_EQ(platform::GetDouble(Adjustment(2), 45), 4.0 * 0.5);
  // Still free, so no PLU was entered twice.
  EXPECT_EQ(Adjustment(3).substr(0, 5), "     ");
}

TEST_F(PostingTest, AdjustmentsWithoutAFreeRecordGoToRecordFifteen) {
  for (int n = 1; n <= 15; ++n) {
    // The last digit repeats after ten records, so 15 carries 94105 just like record 5. No record
    // is free and none holds 94999.
    costing::testing::PutRecord(site.files(), testing::kAdjustmentTable, 52, n,
                                AdjustmentBytes("9410" + std::to_string(n % 10), "FILA", 1.0));
  }
  SaleLine line{.plu = "10001", .amount = "  100.00", .first_link = 3};
  TakeInAll({SaleLineBytes(line), LinkBytes("  100.00", 4),
             SaleLineBytes({.plu = "94999", .description = "OTRO    ", .amount = "   10.00"})});
  EXPECT_EQ(Adjustment(15).substr(0, 20), "94105FILA           ");
  // The 1.00 already there plus 100 × 0.1 / 1.2 = 8.33.
  EXPECT_DOUBLE_EQ(platform::GetDouble(Adjustment(15), 21), 1.0 + 100 * 0.1 / 1.2);
  EXPECT_DOUBLE_EQ(platform::GetDouble(Adjustment(14), 21), 1.0);
}

TEST_F(PostingTest, ARecordNeverWrittenIsFreeForANewAdjustmentPlu) {
  // A table that was missing: its records read as zero bytes.
  for (int n = 1; n <= 15; ++n) {
    costing::testing::PutRecord(site.files(), testing::kAdjustmentTable, 52, n,
                                std::string(52, '\0'));
  }
  SaleLine line{.plu = "10001", .amount = "  100.00", .first_link = 3};
  TakeInAll({SaleLineBytes(line), LinkBytes("  100.00", 4),
             SaleLineBytes({.plu = "94001", .description = "CORTESIA", .amount = "   10.00"})});
  EXPECT_EQ(Adjustment(1).substr(0, 20), "94001CORTESIA       ");
  EXPECT_DOUBLE_EQ(platform::GetDouble(Adjustment(1), 21), 100 * 0.1 / 1.2);
  // Taking record 1 leaves the other unwritten records as zero bytes.
  EXPECT_EQ(Adjustment(15), std::string(52, '\0'));
}

TEST_F(PostingTest, NothingIsBookedWhenTheChainHoldsNoAdjustment) {
  SaleLine line{.unit_count = "3", .plu = "10001", .amount = "  100.00", .first_link = 3};
  // The link gives 0 as the next record, so the chain ends without an adjustment.
  TakeInAll({SaleLineBytes(line), LinkBytes("  100.00", 0)});
  for (int n = 1; n <= 15; ++n) {
    EXPECT_EQ(Adjustment(n), AdjustmentBytes("     ", "")) << n;
  }
  EXPECT_DOUBLE_EQ(site.day.run.FoodSalesByCentre[1], 100);
  EXPECT_DOUBLE_EQ(DayUnits(2, 2), 3);
}

TEST_F(PostingTest, ClearingTheAdjustmentAmountsKeepsPluAndName) {
  costing::testing::PutRecord(site.files(), testing::kAdjustmentTable, 52, 4,
                              AdjustmentBytes("94004", "CORTESIA GERENT", 1.5, 2.5, 3.5, 4.5));
  Open();
  ClearAdjustmentAmounts(site.day);
  // Without amounts AdjustmentBytes gives zeros, so this compares the whole record, with the full
  // 15-character name.
  EXPECT_EQ(Adjustment(4), AdjustmentBytes("94004", "CORTESIA GERENT"));
  EXPECT_EQ(site.files().Contents(testing::kAdjustmentTable).size(), 15u * 52);
}

TEST_F(PostingTest, ClearingTheDayBlockKeepsTheMonthsAndShowsItsProgress) {
  costing::testing::Bytes lcc(941);
  // Marks the edges of both blocks: the first and last day totals at 6 and 70, and the first and
  // last month figures at 78 and 934. Clearing one total too few or too many would show.
  lcc.RawText(1, 5, "10001")
      .Double(6, 3.0)
      .Double(6 + 8 * 8, 9.0)
      .Double(78, 11.0)
      .Double(941 - 7, 12.0);
  Open();
  costing::testing::PutRecord(site.files(), testing::kAccumulatorFile, 941, 2, lcc.str());
  ClearDayBlock(site.day);
  costing::testing::Bytes expected(941);
  // The PLU and both month figures remain; the two day totals are gone.
  expected.RawText(1, 5, "10001").Double(78, 11.0).Double(941 - 7, 12.0);
  EXPECT_EQ(site.Record(testing::kAccumulatorFile, 941, 2), expected.str());
  EXPECT_EQ(platform::Cp437ToUtf8(site.lib.screen().Text(23, 2, 53)),
            "Inicializando centros de consumo, favor de esperar...");
  EXPECT_EQ(site.lib.screen().At(23, 2).fg, 30);
  EXPECT_EQ(site.lib.screen().At(23, 2).bg, 4);
  EXPECT_EQ(site.lib.screen().Text(23, 65, 7), "100.00%");
  EXPECT_EQ(site.lib.screen().At(23, 65).fg, 15);
  EXPECT_EQ(site.lib.screen().At(23, 65).bg, 4);
}

TEST(LoadCentreDayQuantitiesTest, GivesTheNineDayTotalsAndWhetherAnyIsSet) {
  costing::testing::Bytes lcc(941);
  // The fifth day total, at 6 + 4 × 8 = 38, which becomes element 4.
  lcc.Double(6 + 4 * 8, 2.5);
  std::array<float, 9> quantities{};
  EXPECT_TRUE(
      LoadCentreDayQuantities(costing::ConceptCentreSalesRecord::Decode(lcc.str()), &quantities));
  EXPECT_EQ(quantities[4], 2.5f);
  EXPECT_EQ(quantities[0], 0.0f);
  EXPECT_FALSE(LoadCentreDayQuantities(
      costing::ConceptCentreSalesRecord::Decode(costing::testing::Bytes(941).str()), &quantities));
  // The array still held 2.5 from the first call, so this shows that an empty record overwrites
  // it.
  EXPECT_EQ(quantities[4], 0.0f);
}

}  // namespace
}  // namespace dayinterface
