/*
 * Checks the costing of a concept, in currency units and in hundredths, against master files built
 * in a fake file system. A test puts records into the ingredient, sub-recipe and composite files,
 * sets percentages in the shared state and describes the concept with a ConceptSpec, which is
 * encoded to bytes and decoded as a ConceptRecord before it is costed. The RecipeCosting that did
 * the work stays in the costing member, so a test can look at its parts and Component values after
 * the result.
 */
#include "costing/recipe_costing.h"

#include <gtest/gtest.h>

#include <memory>

#include "costing/master_records.h"
#include "costing/test_site.h"
#include "platform/file_system.h"

namespace costing {
namespace {

using namespace costing::testing;

class RecipeCostingTest : public ::testing::Test {
 protected:
  RecipeCostingTest() {
    // CodeStructure is an input of the costing. The record numbers used in the tests, such as 1
    // for 1-01-0001, hold for this value.
    state.CodeStructure = kTestCodeStructure;
    // Ingredient 1-01-0001 (record 1) costs 1.5, 1-01-0002 (record 2) costs 1.
    PutIngredient(1, IngredientBytes("1010001", 1.5, "HARINA"));
    PutIngredient(2, IngredientBytes("1010002", 1.0, "AZUCAR"));
  }

  // The record number n is given by hand and has to agree with the code in bytes, because the
  // costing derives the record to read from the component's code.
  void PutIngredient(int n, const std::string& bytes) {
    PutRecord(files, kIngredientMaster, 123, n, bytes);
  }
  void PutSubRecipe(int n, const std::string& bytes) {
    PutRecord(files, kSubRecipeMaster, 270, n, bytes);
  }
  void PutComposite(int n, const std::string& bytes) {
    PutRecord(files, kCompositeMaster, 270, n, bytes);
  }

  // Each call replaces the record files and the RecipeCosting, so a reference returned earlier is
  // no longer valid after it, nor after Cost(), which calls it. The working values start again
  // from their defaults, while state and files carry on.
  RecipeCosting& Costing() {
    ingredients = Open<IngredientRecord>(kIngredientMaster, 123);
    sub_recipes = Open<RecipeRecord>(kSubRecipeMaster, 270);
    composites = Open<RecipeRecord>(kCompositeMaster, 270);
    costing = std::make_unique<RecipeCosting>(
        state, RecipeFiles{ingredients.get(), sub_recipes.get(), composites.get()});
    return *costing;
  }

  template <class R>
  std::unique_ptr<platform::RecordFile<R>> Open(const char* name, int length) {
    return std::make_unique<platform::RecordFile<R>>(
        files.OpenRandom(name, length, std::source_location::current()));
  }

  double Cost(const ConceptSpec& spec) {
    return Costing().ConceptCost(ConceptRecord::Decode(ConceptBytes(spec)));
  }

  // Members are destroyed in reverse order: costing goes first, then the record files whose raw
  // pointers it holds, then state and files.
  platform::FakeFileSystem files;
  common::ModuleState state;
  std::unique_ptr<platform::RecordFile<IngredientRecord>> ingredients;
  std::unique_ptr<platform::RecordFile<RecipeRecord>> sub_recipes, composites;
  std::unique_ptr<RecipeCosting> costing;
};

// 2 x 1.5 with 10 % waste gives 3.3, the list 1 amount that several tests build on.
ConceptSpec ListOneConcept() {
  ConceptSpec c;
  c.list1 = {{"1010001", 2}};
  c.waste = {10};
  return c;
}

TEST_F(RecipeCostingTest, ListOneWithWasteAndCostTax) {
  EXPECT_DOUBLE_EQ(Cost(ListOneConcept()), 3.3);
  EXPECT_DOUBLE_EQ(costing->Part1, 3.3);

  // The tax is 15 % of 3.3, waste included: 0.495.
  state.CostTaxPercent = 15;
  EXPECT_DOUBLE_EQ(Cost(ListOneConcept()), 3.795);
  EXPECT_DOUBLE_EQ(costing->Part1, 3.795);
  EXPECT_EQ(costing->Part2, 0);
  EXPECT_EQ(costing->Part3, 0);
}

TEST_F(RecipeCostingTest, OwnPercentOnListTwoOrWithStarOnListOne) {
  state.CostTaxPercent = 15;
  state.UhPercent = 5;
  ConceptSpec c = ListOneConcept();
  c.list2 = {{"1010002", 1}};
  c.own_percent = 10;
  double cost = Cost(c);
  // Without the star both the own 10 % and the UH 5 % are taken of list 2's cost of 1: 1 + 0.1 +
  // 0.05. The total adds Part1, 3.795.
  EXPECT_DOUBLE_EQ(costing->Part2, 1.15);
  EXPECT_DOUBLE_EQ(cost, 4.945);

  // With the star the own 10 % is taken of Part1 with its tax, 0.3795, but is still counted in
  // Part2: 1 + 0.05 + 0.3795.
  c.cost_mark = "*";
  Cost(c);
  EXPECT_DOUBLE_EQ(costing->Part1, 3.795);
  EXPECT_DOUBLE_EQ(costing->Part2, 1.4295);
}

TEST_F(RecipeCostingTest, IndOnTheWholeCost) {
  state.CostTaxPercent = 15;
  state.UhPercent = 5;
  state.IndPercent = 10;
  ConceptSpec c = ListOneConcept();
  c.list2 = {{"1010002", 1}};
  c.own_percent = 10;
  // IND is taken of the parts with their surcharges: 3.795 + 1.15 = 4.945, plus 10 % of that,
  // 0.4945.
  EXPECT_DOUBLE_EQ(Cost(c), 5.4395);
}

TEST_F(RecipeCostingTest, StarWithEmptyListTwoStillAddsOwnPercentOfPartOne) {
  state.CostTaxPercent = 15;
  ConceptSpec c = ListOneConcept();
  c.cost_mark = "*   ";
  c.own_percent = 10;
  double cost = Cost(c);
  EXPECT_DOUBLE_EQ(costing->Part2, 0.3795);
  EXPECT_DOUBLE_EQ(cost, 3.795 + 0.3795);
  // Without the star an empty list 2 adds nothing.
  c.cost_mark = "    ";
  EXPECT_DOUBLE_EQ(Cost(c), 3.795);
}

// The other percentages are set to 50 to show that none of them reaches list 3: 2 x 1.5 + 0.5 x 1
// = 3.5. IND is 0 because it applies to the whole cost, list 3 included.
TEST_F(RecipeCostingTest, ListThreeAsItStands) {
  state.IndPercent = 0;
  state.CostTaxPercent = 50;
  state.UhPercent = 50;
  ConceptSpec c;
  c.list3 = {{"1010001", 2}, {"1010002", 0.5f}};
  c.own_percent = 50;
  EXPECT_DOUBLE_EQ(Cost(c), 3.5);
  EXPECT_DOUBLE_EQ(costing->Part3, 3.5);
}

// The components of types 7 and 6 are passed over without ending the list: 2 x 1 + 1 x 1.5 = 3.5.
TEST_F(RecipeCostingTest, CodeOfAnotherTypeCostsNothingAndTheRestIsCosted) {
  ConceptSpec c;
  c.list1 = {{"7010001", 3}, {"1010002", 2}, {"6010001", 1}, {"1010001", 1}};
  EXPECT_DOUBLE_EQ(Cost(c), 3.5);
  // The last component handled was found.
  EXPECT_EQ(costing->ComponentCode, "1-01-0001");
  EXPECT_EQ(costing->ComponentDescription, "HARINA" + std::string(39, ' '));
  EXPECT_EQ(costing->ComponentUnit, "GR  ");
  EXPECT_FLOAT_EQ(costing->ComponentQuantity, 1);

  // With the unknown code last, nothing of HARINA may remain in the Component values. The quantity
  // becomes 0 although the list gives 3.
  c.list1 = {{"1010001", 1}, {"7010001", 3}};
  Cost(c);
  EXPECT_EQ(costing->ComponentCode, "7-01-0001");
  EXPECT_EQ(costing->ComponentDescription, "NO EXISTE");
  EXPECT_EQ(costing->ComponentUnit, "    ");
  EXPECT_EQ(costing->ComponentQuantity, 0);
  EXPECT_EQ(costing->ComponentUnitCost, 0);
}

TEST_F(RecipeCostingTest, BlankComponentEndsTheList) {
  ConceptSpec c;
  c.list1 = {{"1010001", 1}, {"1010002", 1}, {"       ", 0}, {"1010001", 5}, {"1010001", 7}};
  // 1.5 + 1: the quantities 5 and 7 behind the blank code are not reached.
  EXPECT_DOUBLE_EQ(Cost(c), 2.5);
}

TEST_F(RecipeCostingTest, NoQuantityLeavesTheCallersValue) {
  ConceptSpec c;
  c.list1 = {{"1010001", 0}};
  c.list2 = {{"9010001", 4}};  // not found: quantity 0
  // CostConceptRecipe is called directly, since ConceptCost would first set RecipeCost to 0 and
  // the 77 could not survive.
  RecipeCosting& costing = Costing();
  costing.RecipeCost = 77;
  costing.CostConceptRecipe(ConceptRecord::Decode(ConceptBytes(c)));
  EXPECT_EQ(costing.RecipeCost, 77);
  EXPECT_FALSE(costing.HasCost);
}

TEST_F(RecipeCostingTest, DeletedAndUnaddressableIngredientsCostNothing) {
  // Status 255 marks the record deleted; its price of 9 would show in the sum if it were read as
  // valid.
  PutIngredient(3, IngredientBytes("1010003", 9, "BORRADO", 255));
  ConceptSpec c;
  // 1-00-0001 gives a record number below 1; 1-01-0003 is deleted; 1-01-0099
  // lies past the end of the file (found, cost 0).
  c.list1 = {{"1000001", 1}, {"1010003", 1}, {"1010099", 1}, {"1010002", 1}};
  EXPECT_DOUBLE_EQ(Cost(c), 1);
}

TEST_F(RecipeCostingTest, SubRecipeComponentsAreReadAsIngredients) {
  // 4-01-0001 inside a sub-recipe addresses the type-3 block of the
  // ingredient file: base 5 x 100 + 3 x 200 = 1100, record 1101.
  PutIngredient(1101, IngredientBytes("3010001", 2.0, "BLOQUE 3"));
  PutSubRecipe(2, RecipeBytes("4010002", "SALSA", {{"1010001", 2}, {"4010001", 0.5f}}));
  ConceptSpec c;
  c.list1 = {{"4010002", 1}};
  EXPECT_DOUBLE_EQ(Cost(c), 2 * 1.5 + 0.5 * 2.0);
  // The Component values are those of the sub-recipe, not of the last ingredient read inside it,
  // and the unit cost is one portion: 3 + 1.
  EXPECT_EQ(costing->ComponentCode, "4-01-0002");
  EXPECT_EQ(costing->ComponentDescription, "SALSA" + std::string(33, ' '));
  EXPECT_EQ(costing->ComponentUnit, "PZA ");
  EXPECT_DOUBLE_EQ(costing->ComponentUnitCost, 4.0);
}

TEST_F(RecipeCostingTest, CompositeRecipeCostsItsSubRecipes) {
  PutSubRecipe(2, RecipeBytes("4010002", "SALSA", {{"1010001", 2}}));  // 3.0 a portion
  PutComposite(
      21, RecipeBytes("5020001", "PLATO", {{"4010002", 2}, {"1010002", 1.5f}, {"4019999", 4}}));
  ConceptSpec c;
  c.list1 = {{"5020001", 2}};
  // One portion is 2 x 3 + 1.5 x 1 = 7.5 and the concept takes two. No record is put for
  // 4-01-9999, so it adds nothing despite its quantity of 4.
  EXPECT_DOUBLE_EQ(Cost(c), 2 * (2 * 3.0 + 1.5 * 1.0));
  EXPECT_EQ(costing->ComponentCode, "5-02-0001");
  EXPECT_EQ(costing->ComponentDescription, "PLATO" + std::string(33, ' '));
}

// The two functions are called without a concept, to see their return value and the ResultFlag
// that the read leaves.
TEST_F(RecipeCostingTest, DeletedRecipesAreNotFound) {
  PutSubRecipe(2, RecipeBytes("4010002", "SALSA", {{"1010001", 2}}, 255));
  RecipeCosting& costing = Costing();
  EXPECT_FALSE(costing.CostSubRecipe("4010002"));
  EXPECT_EQ(state.ResultFlag, 1);
  EXPECT_FALSE(costing.CostCompositeRecipe("5000001"));
  EXPECT_EQ(state.ResultFlag, 1);
}

TEST_F(RecipeCostingTest, EveryCostingReadsTheFilesAgain) {
  ConceptSpec c;
  c.list1 = {{"1010001", 1}};
  RecipeCosting& costing = Costing();
  ConceptRecord concept_record = ConceptRecord::Decode(ConceptBytes(c));
  EXPECT_DOUBLE_EQ(costing.ConceptCost(concept_record), 1.5);
  // The files stay open and the decoded concept is the same, so a unit cost kept from the first
  // costing would give 1.5 again.
  PutIngredient(1, IngredientBytes("1010001", 2.25));
  EXPECT_DOUBLE_EQ(costing.ConceptCost(concept_record), 2.25);
}

TEST_F(RecipeCostingTest, PartialAmountsAreRoundedToFourDecimals) {
  PutIngredient(4, IngredientBytes("1010004", 0.12345));
  ConceptSpec c;
  // 0.12345 is an exact half at the fifth decimal: it goes toward zero, to
  // 0.1234, before 0.2469 is added (unrounded the sum would be 0.37035).
  c.list1 = {{"1010004", 1}, {"1010004", 2}};
  // The tolerance allows for binary fractions and still tells 0.3703 from 0.37035.
  EXPECT_NEAR(Cost(c), 0.3703, 1e-12);
}

// Uses the same two ingredients, but expects whole hundredths: 843 stands for 8.43.
class HundredthsCostingTest : public RecipeCostingTest {
 protected:
  double Hundredths(const ConceptSpec& spec) {
    return Costing().ConceptCostInHundredths(ConceptRecord::Decode(ConceptBytes(spec)));
  }
};

TEST_F(HundredthsCostingTest, ListOneRoundedToWholeHundredthsWithItsTax) {
  // 2 x 110 % x 3.333 = 7.3326: 733 hundredths; the tax RC(0.15 x 7.33) =
  // RC(1.0995) = 110.
  PutIngredient(3, IngredientBytes("1010003", 3.333));
  ConceptSpec c;
  c.list1 = {{"1010003", 2}};
  c.waste = {10};
  state.CostTaxPercent = 15;
  EXPECT_DOUBLE_EQ(Hundredths(c), 843);
  EXPECT_DOUBLE_EQ(costing->Part1, 843);
}

TEST_F(HundredthsCostingTest, SurchargesOfListTwoAndTheWhole) {
  state.CostTaxPercent = 15;
  state.UhPercent = 5;
  state.IndPercent = 10;
  // 0.495 is 49.5 hundredths; an exact half goes toward zero, hence 49.
  ConceptSpec c = ListOneConcept();  // 3.30: 330 + RC(0.495) = 330 + 49
  c.list2 = {{"1010002", 1}};        // 100 + own RC(0.1) 10 + uh RC(0.05) 5
  c.own_percent = 10;
  c.list3 = {{"1010001", 1}};                               // 150
  // The parts sum to 644; 10 % of that is 64.4, rounded to 64, which makes 708.
  EXPECT_DOUBLE_EQ(Hundredths(c), (379 + 115 + 150) + 64);  // ind RC(0.1 x 6.44)
  EXPECT_DOUBLE_EQ(costing->Part1, 379);
  EXPECT_DOUBLE_EQ(costing->Part2, 115);
  EXPECT_DOUBLE_EQ(costing->Part3, 150);

  c.cost_mark = "*";  // the own percentage of Part1: RC(0.1 x 3.79) = 38
  Hundredths(c);
  EXPECT_DOUBLE_EQ(costing->Part2, 100 + 5 + 38);
}

TEST_F(HundredthsCostingTest, ListsAreSummedWithoutRounding) {
  // Two amounts of 0.00252: 0.504 hundredths round to 1. Rounded to four
  // decimals first they would sum to 0.0050, half a hundredth, which goes
  // toward zero.
  PutIngredient(4, IngredientBytes("1010004", 0.00252));
  ConceptSpec c;
  c.list1 = {{"1010004", 1}, {"1010004", 1}};
  EXPECT_DOUBLE_EQ(Hundredths(c), 1);
  EXPECT_EQ(Cost(c), 0.005);
}

TEST_F(HundredthsCostingTest, AConceptWithoutRecipeCostsZero) {
  EXPECT_EQ(Hundredths(ConceptSpec{}), 0);
  // Whatever an earlier costing left.
  Costing().RecipeCost = 99;
  // Goes through the member, because another Costing() would build a new object and lose the 99.
  EXPECT_EQ(costing->ConceptCostInHundredths(ConceptRecord::Decode(ConceptBytes({}))), 0);
}

TEST_F(RecipeCostingTest, RoundedUnitCostsWithoutPercentages) {
  // 0.12345 is an exact half at the fifth decimal: rounded first, to 0.1234,
  // three units cost 0.3702 (unrounded, 0.37035 would round to 0.3703).
  PutIngredient(4, IngredientBytes("1010004", 0.12345));
  PutSubRecipe(2, RecipeBytes("4010002", "SALSA", {{"1010004", 3}}));
  PutComposite(21, RecipeBytes("5020001", "PLATO", {{"1010004", 3}}));
  // The percentages and the star are set so that any of them still applied would change the
  // expected costs.
  state.CostTaxPercent = 15;
  state.UhPercent = 5;
  state.IndPercent = 10;
  ConceptSpec c;
  c.cost_mark = "*   ";
  c.own_percent = 10;
  RecipeCosting& costing = Costing();
  costing.round_ingredient_unit_costs = true;
  costing.apply_percentages = false;
  // The first three cases reach 1-01-0004 directly, through a sub-recipe and through a composite
  // of which two portions are taken: 2 x 0.3702 = 0.7404. One object serves all cases, since
  // ConceptCost resets RecipeCost.
  struct Case {
    Components list1, list2, list3;
    double cost;
  } cases[] = {
      {{{"1010004", 3}}, {}, {}, 0.3702},
      {{}, {{"4010002", 1}}, {}, 0.3702},
      {{}, {}, {{"5020001", 2}}, 0.7404},
      {{{"1010004", 3}}, {{"1010001", 1}}, {{"1010002", 1}}, 0.3702 + 1.5 + 1},
  };
  for (const Case& k : cases) {
    c.list1 = k.list1;
    c.list2 = k.list2;
    c.list3 = k.list3;
    EXPECT_NEAR(costing.ConceptCost(ConceptRecord::Decode(ConceptBytes(c))), k.cost, 1e-12);
  }
}

}  // namespace
}  // namespace costing
