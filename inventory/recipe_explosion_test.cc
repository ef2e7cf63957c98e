/*
 * Runs the recipe explosion and the clearing of day use on the files of a fake run, then checks
 * the stored LCI bytes, the printed lines and the damage count. The fixture puts three ingredients
 * in place and opens six record files. A test then writes the recipes, one concept and its units
 * per centre, calls Explode and reads the LCI records back. The files, the run values and the
 * printer output are shared by the steps of a test, so repeated explosions add up unless the LCI
 * file or its day values are cleared in between.
 */
#include "inventory/recipe_explosion.h"

#include <cmath>
#include <limits>
#include <map>

#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "inventory/inventory_test_util.h"
#include "tests/support/day_records.h"

namespace inventory {
namespace {

using testing::Component;
using testing::ConceptBytes;
using testing::DayOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::IngredientBytes;
using testing::MonthOf;
using testing::RecipeBytes;
using testing::RecordBuilder;

// Record numbers in the test code structure (20 items per group).
constexpr int64_t kFlour = 2;   // 1-01-0002
// In the first group of type 1 the record number equals the item number, so 1-01-0003 is record 3.
constexpr int64_t kSugar = 3;   // 1-01-0003
constexpr int64_t kButter = 4;  // 1-01-0004
// Counted in the concept and centre sales files, so it can share the number 2 with kFlour.
constexpr int64_t kCake = 2;    // 6-01-0002

class ExplosionTest : public ::testing::Test {
 protected:
  // The second argument of each Open is the record length in bytes. The lengths 941 and 936 come
  // back wherever a test builds or reads an LCC or LCI record, and must agree with these.
  ExplosionTest() {
    run_.LastSalesDate = "260314";
    run_.SalesMonth = 3;
    f_.Put("ING.DAT", kFlour, IngredientBytes("1010002", "HARINA DE TRIGO"));
    f_.Put("ING.DAT", kSugar, IngredientBytes("1010003", "AZUCAR"));
    f_.Put("ING.DAT", kButter, IngredientBytes("1010004", "MANTEQUILLA"));
    ingredients_ = f_.Open<costing::IngredientRecord>("ING.DAT", 123);
    sub_recipes_ = f_.Open<costing::RecipeRecord>("SUB.DAT", 270);
    composites_ = f_.Open<costing::RecipeRecord>("COM.DAT", 270);
    concepts_ = f_.Open<costing::ConceptRecord>("CON.DAT", 673);
    sales_ = f_.Open<costing::ConceptCentreSalesRecord>("LCC.DAT", 941);
    use_ = f_.Open<costing::IngredientWarehouseUseRecord>("LCI.DAT", 936);
  }

  // Replaces the whole concept record. A call must give exactly three lists, empty ones included,
  // and waste holds percents by component position. Status 255 makes the concept a deleted one.
  void Concept(const std::vector<Component> (&lists)[3], const std::vector<float>& waste = {},
               uint8_t status = 0) {
    f_.Put("CON.DAT", kCake, ConceptBytes("6010002", "PASTEL DE CHOCOLATE", lists, waste, status));
  }
  // Units sold of the cake per centre.
  void Sold(std::map<int, double> units) {
    // The record is built anew, so a centre missing from units has nothing sold, whatever an
    // earlier call wrote for it.
    RecordBuilder b(941);
    for (auto [centre, n] : units) b.Double(test_support::CentreDayPosition(centre), n);
    f_.Put("LCC.DAT", kCake, b.Bytes());
  }
  // run_ goes in by reference: DamagedCount and the waste switch carry over from one call to the
  // next within a test.
  ExplosionEnd Explode() {
    return ExplodeConceptsSold(f_.lib,
                               {ingredients_.get(), sub_recipes_.get(), composites_.get(),
                                concepts_.get(), sales_.get(), use_.get()},
                               run_);
  }
  std::string Use(int64_t record) { return f_.Get("LCI.DAT", record, 936); }

  // Declared ahead of the record files opened from it, so that it is destroyed after them.
  testing::FakeRun f_;
  ExplosionRun run_;
  std::unique_ptr<platform::RecordFile<costing::IngredientRecord>> ingredients_;
  std::unique_ptr<platform::RecordFile<costing::RecipeRecord>> sub_recipes_, composites_;
  std::unique_ptr<platform::RecordFile<costing::ConceptRecord>> concepts_;
  std::unique_ptr<platform::RecordFile<costing::ConceptCentreSalesRecord>> sales_;
  std::unique_ptr<platform::RecordFile<costing::IngredientWarehouseUseRecord>> use_;
};

// The centre number is also the warehouse number. Flour gets 3 x 0.5 = 1.5 in warehouse 2 and 4 x
// 0.5 = 2.0 in warehouse 5; sugar, from list 2, gets 6 and 8.
TEST_F(ExplosionTest, ConceptSoldInTwoCentresPostsIntoTwoWarehouses) {
  Concept({{{"1010002", 0.5f}}, {{"1010003", 2}}, {}});
  Sold({{2, 3}, {5, 4}});
  EXPECT_EQ(Explode(), ExplosionEnd::kDone);
  std::string flour = Use(kFlour), sugar = Use(kSugar);
  // The other warehouses and months are read too, so a post under a wrong index shows up as well
  // as a missing one.
  for (int w = 1; w <= 9; ++w) {
    EXPECT_EQ(DayOf(flour, w), w == 2 ? 1.5 : w == 5 ? 2.0 : 0.0) << w;
    EXPECT_EQ(DayOf(sugar, w), w == 2 ? 6.0 : w == 5 ? 8.0 : 0.0) << w;
    for (int m = 1; m <= 12; ++m) {
      double expected = m != 3 ? 0 : w == 2 ? 1.5 : w == 5 ? 2.0 : 0.0;
      EXPECT_EQ(MonthOf(flour, w, m), expected) << w << " " << m;
    }
  }
  EXPECT_EQ(MonthOf(sugar, 5, 3), 8.0);
  EXPECT_EQ(run_.DamagedCount, 0);
  // Without a damaged concept not even the form feed is printed.
  EXPECT_EQ(f_.fake.printed(), "");
}

// Each case sells 4 units with 0.5 of flour: 4 x 0.5 = 2.0, or 2.2 when the 10 percent waste
// applies.
TEST_F(ExplosionTest, WasteOnlyWithTheSwitchAndOnlyOnListOne) {
  struct Case {
    const char* name;
    char waste_switch;
    int list;  // where the component stands
    bool through_sub_recipe;
    double expected;
  } cases[] = {
      {"list 1 with the switch", '1', 0, false, 2.2},
      {"list 1 without the switch", ' ', 0, false, 2.0},
      {"list 1 with switch 0", '0', 0, false, 2.0},
      {"list 2 with the switch", '1', 1, false, 2.0},
      {"list 3 with the switch", '1', 2, false, 2.0},
      {"sub-recipe in list 1 keeps the waste", '1', 0, true, 2.2},
      {"sub-recipe in list 2 has none", '1', 1, true, 2.0},
  };
  // One unit of this sub-recipe holds the same 0.5 of flour as the direct component, so both paths
  // share their expected values.
  f_.Put("SUB.DAT", 2, RecipeBytes("4010002", {{"1010002", 0.5f}}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Uses add up in the file. Without the clearing the second case would read 2.2 + 2.0 = 4.2.
    f_.fake.files->Contents("LCI.DAT").clear();
    run_.ApplyWasteInExplosion = c.waste_switch;
    std::vector<Component> lists[3];
    lists[c.list] = {c.through_sub_recipe ? Component{"4010002", 1} : Component{"1010002", 0.5f}};
    Concept(lists, {10});
    Sold({{1, 4}});
    Explode();
    EXPECT_NEAR(DayOf(Use(kFlour), 1), c.expected, 1e-6);
  }
}

// Exact equality is the point here. 0.55f is about 0.550000012, so the day value is about
// 2.20000005; a quantity carried as a double would give 2.2 and fail.
TEST_F(ExplosionTest, QuantityPerUnitIsASingleReal) {
  run_.ApplyWasteInExplosion = '1';
  Concept({{{"1010002", 0.5f}}, {}, {}}, {10});
  Sold({{1, 4}});
  Explode();
  // (100 + 10) x 0.5 / 100 held as a 4-byte real, then times 4 units.
  EXPECT_EQ(DayOf(Use(kFlour), 1), static_cast<double>(0.55f) * 4);
}

// Quantities multiply at each level: flour is 3 x 2 x 0.1 = 0.6 per unit of the concept, and
// butter, named by the composite itself, 3 x 0.25 = 0.75. Ten units also multiply the rounding
// error of the 4-byte real by ten, hence the wider tolerance for warehouse 3.
TEST_F(ExplosionTest, SubRecipeInACompositeInListOne) {
  f_.Put("SUB.DAT", 2, RecipeBytes("4010002", {{"1010002", 0.1f}}));
  f_.Put("COM.DAT", 2, RecipeBytes("5010002", {{"4010002", 2}, {"1010004", 0.25f}}));
  Concept({{{"5010002", 3}}, {}, {}});
  Sold({{1, 1}, {3, 10}});
  Explode();
  EXPECT_NEAR(DayOf(Use(kFlour), 1), 0.6, 1e-6);
  EXPECT_NEAR(DayOf(Use(kFlour), 3), 6.0, 1e-5);
  EXPECT_NEAR(DayOf(Use(kButter), 1), 0.75, 1e-6);
}

// Sugar and the composite carry status 255, sub-recipe 4010009 has no record, and 1000000 and
// 9010001 name nothing that can be exploded. None of them ends the list, so the fifth component
// still posts its 2. Had the composite been exploded, flour would come to 3.
TEST_F(ExplosionTest, MissingAndEmptyComponentsPostNothing) {
  f_.Put("ING.DAT", kSugar, IngredientBytes("1010003", "AZUCAR", 0, 0, 0, 255));
  f_.Put("COM.DAT", 2, RecipeBytes("5010002", {{"1010002", 1}}, 255));
  Concept({{{"1010003", 1}, {"4010009", 1}, {"5010002", 1}, {"1000000", 1}, {"1010002", 2}},
           {{"9010001", 1}},
           {}});
  Sold({{1, 1}});
  Explode();
  EXPECT_EQ(DayOf(Use(kSugar), 1), 0);
  EXPECT_EQ(DayOf(Use(kFlour), 1), 2);  // only the last component of list 1
  EXPECT_EQ(f_.fake.printed(), "");
}

// Held in a signed char the byte would be -91 and sort below "4", like an ingredient's type digit.
// The code is written as two literals because a hex escape takes in every hex digit after it and
// would swallow 010002.
TEST_F(ExplosionTest, CodeBeginningWithAHighByteIsNoIngredient) {
  // Byte 0xA5 sorts above "4" as an unsigned character: nothing is posted.
  Concept({{{"\xA5"
             "010002",
             1}},
           {},
           {}});
  Sold({{1, 1}});
  Explode();
  for (int64_t record = 1; record <= 60; ++record) {
    for (int warehouse = 1; warehouse <= 9; ++warehouse) {
      EXPECT_EQ(DayOf(Use(record), warehouse), 0) << record;
    }
  }
}

// A blank code ends the list, while an unknown code is only passed over: sugar stands after the
// blank and is not reached.
TEST_F(ExplosionTest, ListStopsAtTheFirstBlankComponent) {
  Concept({{{"1010002", 1}, {" ", 0}, {"1010003", 1}}, {}, {}});
  Sold({{1, 1}});
  Explode();
  EXPECT_EQ(DayOf(Use(kFlour), 1), 1);
  EXPECT_EQ(DayOf(Use(kSugar), 1), 0);
}

// The stored value is reset before the day's use is added, so flour ends at 0 + 2 x 0.5 = 1.0 and
// sugar at 0 + 2 x 1 = 2.0. Two ingredients are damaged but DamagedCount is 1, since it counts
// concepts.
TEST_F(ExplosionTest, DamagedMonthValuesResetAndTheConceptListedOnce) {
  RecordBuilder flour(936), sugar(936);
  testing::SetMonth(flour, 2, 3, 1e12);
  testing::SetMonth(sugar, 2, 3, -1e12);
  testing::SetMonth(flour, 2, 4, 1e12);  // another month is left alone
  f_.Put("LCI.DAT", kFlour, flour.Bytes());
  f_.Put("LCI.DAT", kSugar, sugar.Bytes());
  Concept({{{"1010002", 0.5f}, {"1010003", 1}}, {}, {}});
  Sold({{2, 2}});
  Explode();
  EXPECT_EQ(MonthOf(Use(kFlour), 2, 3), 1.0);
  EXPECT_EQ(MonthOf(Use(kFlour), 2, 4), 1e12);
  EXPECT_EQ(MonthOf(Use(kSugar), 2, 3), 2.0);
  EXPECT_EQ(run_.DamagedCount, 1);

  std::vector<test_support::Page> pages = f_.Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].form_feed);
  // The ingredient lines come first because they are printed while posting, the concept line after
  // its lists are done. The name fills 40 columns: 15 letters and 25 blanks for flour, 6 and 34
  // for sugar.
  EXPECT_THAT(
      testing::TrimmedLines(pages[0]),
      ElementsAre("Insumo dañado: 1010002 HARINA DE TRIGO" + std::string(25, ' ') + " ALM:2 MES: 3",
                  "Insumo dañado: 1010003 AZUCAR" + std::string(34, ' ') + " ALM:2 MES: 3",
                  "RECETA DAÑADA: 6010002 PASTEL DE CHOCOLATE"));
}

// The stored 999999999.5 is still within the limit, but adding 1 gives 1000000000.5. The reset
// comes after the addition here, so the month ends at 0 and not at 1.
TEST_F(ExplosionTest, SumPastTheLimitIsResetToo) {
  RecordBuilder flour(936);
  testing::SetMonth(flour, 1, 3, 999999999.5);
  f_.Put("LCI.DAT", kFlour, flour.Bytes());
  Concept({{{"1010002", 1}}, {}, {}});
  Sold({{1, 1}});
  Explode();
  EXPECT_EQ(MonthOf(Use(kFlour), 1, 3), 0);
  EXPECT_EQ(DayOf(Use(kFlour), 1), 1);  // the day value has no range test
  EXPECT_EQ(run_.DamagedCount, 1);
}

// NaN compares false with both limits, so a plain "below or above" test would let it pass and
// every later sum would stay NaN. Reset to 0 first, the month ends at 0 + 1.
TEST_F(ExplosionTest, NanMonthValueCountsAsDamaged) {
  RecordBuilder flour(936);
  testing::SetMonth(flour, 1, 3, std::numeric_limits<double>::quiet_NaN());
  f_.Put("LCI.DAT", kFlour, flour.Bytes());
  Concept({{{"1010002", 1}}, {}, {}});
  Sold({{1, 1}});
  Explode();
  EXPECT_EQ(MonthOf(Use(kFlour), 1, 3), 1);
  EXPECT_EQ(run_.DamagedCount, 1);
}

// The posting step is reached even for an ingredient with status 255, but with no quantity: the
// month goes from 5e12 to 0 without the 7 units being added, and the concept still counts as
// damaged.
TEST_F(ExplosionTest, EmptyIngredientOfASubRecipeStillHasItsMonthCorrected) {
  f_.Put("ING.DAT", kSugar, IngredientBytes("1010003", "AZUCAR", 0, 0, 0, 255));
  f_.Put("SUB.DAT", 2, RecipeBytes("4010002", {{"1010003", 1}}));
  RecordBuilder sugar(936);
  testing::SetMonth(sugar, 1, 3, 5e12);
  f_.Put("LCI.DAT", kSugar, sugar.Bytes());
  Concept({{{"4010002", 1}}, {}, {}});
  Sold({{1, 7}});
  Explode();
  EXPECT_EQ(MonthOf(Use(kSugar), 1, 3), 0);
  EXPECT_EQ(DayOf(Use(kSugar), 1), 0);
  EXPECT_EQ(run_.DamagedCount, 1);
}

TEST_F(ExplosionTest, DeletedConceptIsSkipped) {
  Concept({{{"1010002", 1}}, {}, {}}, {}, 255);
  Sold({{1, 5}});
  Explode();
  EXPECT_EQ(DayOf(Use(kFlour), 1), 0);
}

// Both concepts use 1 of flour for 1 unit sold. A day use of 1 therefore means the first was
// posted and the second was not; 2 would mean that the run went on.
TEST_F(ExplosionTest, PrintCancelStopsAtOnceKeepingWhatWasPosted) {
  std::vector<Component> lists[3] = {{{"1010002", 1}}, {}, {}};
  RecordBuilder sold(941);
  sold.Double(6, 1);
  for (int64_t k : {1, 3}) {
    f_.Put("CON.DAT", k, ConceptBytes("601000" + std::to_string(k), "CONCEPTO", lists));
    f_.Put("LCC.DAT", k, sold.Bytes());
  }
  f_.fake.keys->Type("xPC");  // the pause is asked at the second concept
  EXPECT_EQ(Explode(), ExplosionEnd::kPrintCancelled);
  EXPECT_EQ(DayOf(Use(kFlour), 1), 1);
}

// Clearing touches the day values only. The day is 1.5 after either pass, while the month takes
// 1.5 twice.
TEST_F(ExplosionTest, TwoRunsGiveTheSameDayAndDoubleTheMonth) {
  Concept({{{"1010002", 0.5f}}, {}, {}});
  Sold({{2, 3}});
  for (int pass = 0; pass < 2; ++pass) {
    ClearWarehouseDayUse(f_.lib, *use_);
    Explode();
  }
  EXPECT_EQ(DayOf(Use(kFlour), 2), 1.5);
  EXPECT_EQ(MonthOf(Use(kFlour), 2, 3), 3.0);
}

TEST(ClearWarehouseDayUseTest, ZeroesTheDaysOfEveryIngredientRecordOnly) {
  testing::FakeRun f;
  RecordBuilder block(936, 'x');
  f.Put("LCI.DAT", 120, block.Bytes());  // the last ingredient record
  f.Put("LCI.DAT", 121, block.Bytes());  // past the ingredients: untouched
  auto use = f.Open<costing::IngredientWarehouseUseRecord>("LCI.DAT", 936);
  ClearWarehouseDayUse(f.lib, *use);
  std::string last = f.Get("LCI.DAT", 120, 936);
  // Nine day values of 8 bytes make the first 72 bytes; nine warehouses of twelve months make the
  // other 864, which must keep their fill.
  EXPECT_EQ(last.substr(0, 72), std::string(72, '\0'));
  EXPECT_EQ(last.substr(72), std::string(864, 'x'));
  EXPECT_EQ(f.Get("LCI.DAT", 121, 936), block.Bytes());
  // This record was not put by the test, yet it reads as a full record of zeros after the walk.
  EXPECT_EQ(f.Get("LCI.DAT", 1, 936), std::string(936, '\0'));
  EXPECT_THAT(platform::Cp437ToUtf8(f.lib.screen().Text(23)),
              HasSubstr("Inicializando almacenes, favor de esperar..."));
  EXPECT_THAT(platform::Cp437ToUtf8(f.lib.screen().Text(23)), HasSubstr("100.00%"));
}

TEST(ClearWarehouseDayUseTest, NoIngredientRecordsNothingCleared) {
  testing::FakeRun f;
  // With every group and item count at zero the number of ingredient records is 0, so even record
  // 1 lies outside the walk.
  f.lib.state.CodeStructure = {};
  RecordBuilder block(936, 'x');
  f.Put("LCI.DAT", 1, block.Bytes());
  auto use = f.Open<costing::IngredientWarehouseUseRecord>("LCI.DAT", 936);
  ClearWarehouseDayUse(f.lib, *use);
  EXPECT_EQ(f.Get("LCI.DAT", 1, 936), block.Bytes());
}

}  // namespace
}  // namespace inventory
