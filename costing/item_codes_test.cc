/*
 * Checks how a seven-character item code (type, two-digit group, four-digit item) becomes a record
 * number, and how codes are looked up, validated and measured against the code structure. The
 * plain tests pass a structure directly, while the fixtures put one into the module state before
 * any call, because the find and validate functions read it from there. Those functions report
 * twice, through their return value and through ResultFlag, where 0 means accepted or found and 1
 * means rejected or not found. Many tests therefore preset the flag to the opposite value, so that
 * a call which leaves it alone fails.
 */
#include "costing/item_codes.h"

#include <gtest/gtest.h>

#include "common/library_test_fixture.h"
#include "costing/test_site.h"

namespace costing {
namespace {

using namespace costing::testing;

// Pairs (5, 100), (3, 200), (2, 50) for the ingredient types.
CodeStructureValues Structure() { return {5, 100, 3, 200, 2, 50, 2, 50, 8, 60, 2, 20}; }

// The number is the size of the preceding blocks + (group - 1) x items per group + item. "3020050"
// gives 500 + 600 + 1 x 50 + 50 = 1200. Nothing is clamped: group 00 steps one whole group back,
// so "1000001" gives -100 + 1 = -99, and callers have to reject numbers below 1 themselves.
TEST(ItemRecordNumberTest, IngredientBlocksByTheFirstCharacter) {
  struct Case {
    const char* code;
    int64_t record;
  };
  const Case cases[] = {
      {"1020005", 105},   // 1-02-0005
      {"2010001", 501},   // 2-01-0001: after 5 x 100
      {"3020050", 1200},  // 3-02-0050: after 5 x 100 + 3 x 200
      {"7010001", 1101},  // any other first character takes the type-3 block
      {"4010001", 1101},  // also a sub-recipe code read as an ingredient
      {"1000001", -99},   // group 00: below 1
      {"1AB0005", -95},   // non-digits count as 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemRecordNumber(c.code, ItemFile::kIngredient, Structure()), c.record) << c.code;
  }
}

// Sub-recipes, concepts and composites have files of their own, so no ingredient block is added in
// front. With the pairs (2, 50), (8, 60) and (2, 20), "4020003" is 50 + 3, "6030004" is 2 x 60 + 4
// and "5020001" is 20 + 1.
TEST(ItemRecordNumberTest, OtherFilesUseTheirOwnPair) {
  EXPECT_EQ(ItemRecordNumber("4020003", ItemFile::kSubRecipe, Structure()), 53);
  EXPECT_EQ(ItemRecordNumber("6030004", ItemFile::kConcept, Structure()), 124);
  EXPECT_EQ(ItemRecordNumber("5020001", ItemFile::kComposite, Structure()), 21);
  EXPECT_EQ(ItemRecordNumber("6000001", ItemFile::kConcept, Structure()), -59);
  // By the type character.
  EXPECT_EQ(ItemRecordNumber("6030004", Structure()), 124);
  EXPECT_EQ(ItemRecordNumber("4020003", Structure()), 53);
  EXPECT_EQ(ItemRecordNumber("5020001", Structure()), 21);
  EXPECT_EQ(ItemRecordNumber("2010001", Structure()), 501);
  // Short codes read as blank-padded.
  EXPECT_EQ(ItemRecordNumber("602", ItemFile::kConcept, Structure()), 60);
  EXPECT_EQ(ItemRecordNumber("", ItemFile::kConcept, Structure()), -60);
}

// The display form pads a short code to seven characters before placing the dashes, so "60" keeps
// the full width of nine.
TEST(ItemRecordNumberTest, DisplayForm) {
  EXPECT_EQ(DisplayItemCode("1020005"), "1-02-0005");
  EXPECT_EQ(DisplayItemCode("60"), "6-0 -    ");
}

// The records must lie where the find functions will compute them from kTestCodeStructure. Concept
// "6020002" sits at 22 because that structure has 20 concepts per group: 1 x 20 + 2. The records
// built with 255 are the ones the lookups treat as deleted.
class FindTest : public ::testing::Test {
 protected:
  FindTest() {
    state.CodeStructure = kTestCodeStructure;
    PutRecord(files, kIngredientMaster, 123, 105, IngredientBytes("1020005", 1.25, "SAL"));
    PutRecord(files, kIngredientMaster, 123, 106, IngredientBytes("1020006", 9, "BORRADO", 255));
    ConceptSpec concept_spec;
    concept_spec.code = "6020002";
    PutRecord(files, kConceptMaster, 673, 22, ConceptBytes(concept_spec));
    PutRecord(files, kSubRecipeMaster, 270, 51, RecipeBytes("4020001", "MASA", {}));
    PutRecord(files, kCompositeMaster, 270, 3, RecipeBytes("5010003", "COMBO", {}, 255));
    ingredients = Open<IngredientRecord>(kIngredientMaster, 123);
    concepts = Open<ConceptRecord>(kConceptMaster, 673);
    sub_recipes = Open<RecipeRecord>(kSubRecipeMaster, 270);
    composites = Open<RecipeRecord>(kCompositeMaster, 270);
  }

  template <class R>
  std::unique_ptr<platform::RecordFile<R>> Open(const char* name, int length) {
    return std::make_unique<platform::RecordFile<R>>(
        files.OpenRandom(name, length, std::source_location::current()));
  }

  platform::FakeFileSystem files;
  common::ModuleState state;
  std::unique_ptr<platform::RecordFile<IngredientRecord>> ingredients;
  std::unique_ptr<platform::RecordFile<ConceptRecord>> concepts;
  std::unique_ptr<platform::RecordFile<RecipeRecord>> sub_recipes, composites;
};

TEST_F(FindTest, FoundRecordIsDecodedAndLeftInTheBuffer) {
  IngredientRecord ingredient;
  // Starts from "not found" so that the 0 below can only come from the call.
  state.ResultFlag = 1;
  EXPECT_TRUE(FindIngredient(state, *ingredients, "1020005", &ingredient));
  EXPECT_EQ(state.ResultFlag, 0);
  EXPECT_EQ(ingredient.IngredientCode, "1020005");
  EXPECT_EQ(ingredient.RecipeUnitCost, 1.25);
  // The raw record stays in the file's buffer after the lookup, so code that reads the buffer sees
  // the record just found.
  EXPECT_EQ(ingredients->buffer().substr(0, 7), "1020005");

  RecipeRecord recipe;
  EXPECT_TRUE(FindSubRecipe(state, *sub_recipes, "4020001", &recipe));
  EXPECT_EQ(recipe.RecipeCode, "4020001");
}

// A deleted record still carries its code, so a matching code alone is not enough to count as
// found.
TEST_F(FindTest, DeletedRecordIsNotFound) {
  IngredientRecord ingredient;
  EXPECT_FALSE(FindIngredient(state, *ingredients, "1020006", &ingredient));
  EXPECT_EQ(state.ResultFlag, 1);
  RecipeRecord recipe;
  EXPECT_FALSE(FindCompositeRecipe(state, *composites, "5010003", &recipe));
  EXPECT_EQ(state.ResultFlag, 1);
}

// (0 - 1) x 20 + 1 = -19. The computed number is handed out even when the lookup fails, and the
// caller's record keeps its earlier contents.
TEST_F(FindTest, RecordNumberBelowOneIsNotFoundWithoutReading) {
  ConceptRecord concept_record;
  concept_record.ConceptCode = "KEPT";
  int64_t n = 99;
  EXPECT_FALSE(FindConcept(state, *concepts, "6000001", &concept_record, &n));
  EXPECT_EQ(state.ResultFlag, 1);
  EXPECT_EQ(n, -19);
  EXPECT_EQ(concept_record.ConceptCode, "KEPT");
}

// Record 40 (1 x 20 + 20) lies behind the last one written, 22. The lookup still succeeds and
// delivers a zero-filled record, so a true result does not prove that the item exists; a caller
// who needs that must look at the code in the record.
TEST_F(FindTest, RecordPastTheEndIsFoundEmpty) {
  ConceptRecord concept_record;
  int64_t n = 0;
  state.ResultFlag = 1;
  EXPECT_TRUE(FindConcept(state, *concepts, "6020020", &concept_record, &n));
  EXPECT_EQ(n, 40);
  EXPECT_EQ(state.ResultFlag, 0);
  // The code field comes back as seven NUL characters, not as blanks or an empty string, which
  // matters to any comparison with a blank code.
  EXPECT_EQ(concept_record.ConceptCode, std::string(7, '\0'));
  EXPECT_EQ(concept_record.StoredRecipeCost, 0);

  EXPECT_TRUE(FindConcept(state, *concepts, "6020002", &concept_record, &n));
  EXPECT_EQ(n, 22);
  EXPECT_EQ(concept_record.ConceptCode, "6020002");
}

// Groups and items: (5, 100), (3, 200), (2, 50), sub-recipes (2, 50),
// concepts (8, 60), composites (2, 20).
class ValidateTest : public ::testing::Test {
 protected:
  ValidateTest() { f.lib.state.CodeStructure = Structure(); }
  common::LibraryFixture f;
};

TEST_F(ValidateTest, ChecksByType) {
  using Check = bool (*)(common::Library&, std::string_view);
  // ValidateIngredientCode also takes the kind of bell, so its address does not fit Check. The
  // lambda captures nothing and therefore converts to the plain function pointer.
  auto ingredient = [](common::Library& lib, std::string_view code) {
    return ValidateIngredientCode(lib, code);
  };
  struct Case {
    Check check;
    const char* code;
    bool valid;
  };
  const Case cases[] = {
      {ingredient, "1050100", true},
      {ingredient, "1060001", false},  // group above 5
      {ingredient, "1010101", false},  // item above 100
      {ingredient, "2030200", true},
      {ingredient, "3020050", true},
      {ingredient, "3030001", false},
      {ingredient, "4010001", false},
      {ingredient, "0010001", false},
      {ingredient, "101001", false},  // 6 characters
      {ValidateConceptCode, "6080060", true},
      {ValidateConceptCode, "601000", false},    // 6 characters
      {ValidateConceptCode, "60100011", false},  // 8 characters
      {ValidateConceptCode, "6100001", false},   // group 10 with 8 groups
      {ValidateConceptCode, "6000001", false},   // group 00
      {ValidateConceptCode, "6AB0001", false},   // non-digit group counts as 0
      {ValidateConceptCode, "601XXXX", false},   // non-digit item counts as 0
      {ValidateConceptCode, "5010001", false},
      {ValidateSubRecipeCode, "4020050", true},
      {ValidateSubRecipeCode, "4030001", false},
      {ValidateSubRecipeCode, "6010001", false},
      {ValidateCompositeCode, "5020020", true},
      {ValidateCompositeCode, "5020021", false},
      {ValidateCompositeCode, "4010001", false},
      {ValidateConceptCodeDirectBeep, "6080060", true},
      {ValidateConceptCodeDirectBeep, "6090001", false},
      {ValidateSubRecipeCodeDirectBeep, "4010001", true},
      {ValidateSubRecipeCodeDirectBeep, "5010001", false},
      {ValidateCompositeCodeDirectBeep, "5010001", true},
      {ValidateCompositeCodeDirectBeep, "X010001", false},
  };
  // The bell count is taken before each call because the screen is shared by all cases. A
  // rejection must ring exactly once and an accepted code not at all.
  for (const Case& c : cases) {
    int bells = f.screen().bells();
    f.lib.state.ResultFlag = c.valid ? 1 : 0;
    EXPECT_EQ(c.check(f.lib, c.code), c.valid) << c.code;
    EXPECT_EQ(f.lib.state.ResultFlag, c.valid ? 0 : 1) << c.code;
    EXPECT_EQ(f.screen().bells(), bells + (c.valid ? 0 : 1)) << c.code;
  }
}

// The ranges run from 1 up to and including the limit, for group and item alike. Each type is
// checked against its own pair: item 200 is good for type 2, while type 3 ends at 50.
TEST_F(ValidateTest, RangeChecksOfTheIngredientTypes) {
  EXPECT_TRUE(CheckCodeRangeType1(f.lib, 5, 100));
  EXPECT_FALSE(CheckCodeRangeType1(f.lib, 0, 1));
  EXPECT_TRUE(CheckCodeRangeType2(f.lib, 3, 200));
  EXPECT_FALSE(CheckCodeRangeType2(f.lib, 3, 201));
  EXPECT_TRUE(CheckCodeRangeType3(f.lib, 2, 50));
  EXPECT_FALSE(CheckCodeRangeType3(f.lib, 3, 50));
}

// The two bells differ in their effect on the screen. A caller that has placed the cursor for
// input keeps its position only with the direct bell.
TEST_F(ValidateTest, BeepMovesTheCursorTheDirectBellDoesNot) {
  f.screen().Locate(10, 30);
  RejectCodeDirectBeep(f.lib);
  EXPECT_EQ(f.lib.state.ResultFlag, 1);
  EXPECT_EQ(f.screen().row(), 10);
  EXPECT_EQ(f.screen().col(), 30);
  EXPECT_EQ(f.screen().bells(), 1);

  // Fails on the length already; the bell argument is what is tested here, and the cursor must
  // still be at (10, 30).
  EXPECT_FALSE(ValidateIngredientCode(f.lib, "9", RejectBell::kDirect));
  EXPECT_EQ(f.screen().row(), 10);
  EXPECT_EQ(f.screen().col(), 30);
  EXPECT_EQ(f.screen().bells(), 2);

  RejectCode(f.lib);
  EXPECT_EQ(f.screen().bells(), 3);
  EXPECT_NE(f.screen().row(), 10);

  AcceptCode(f.lib);
  EXPECT_EQ(f.lib.state.ResultFlag, 0);
}

// A count is groups x items, summed over three pairs for ingredients. The concept pair starts at
// index 8, so 4 x 16 = 64.
TEST(RecordCountTest, CountsTheRecordsOfTheCodeStructure) {
  CodeStructureValues cs = {5, 100, 3, 200, 2, 50, 1, 10, 4, 16, 1, 10};
  EXPECT_EQ(IngredientRecordCount(cs), 500 + 600 + 100);
  EXPECT_EQ(ConceptRecordCount(cs), 64);
  // The product would be -4 x 16 = -64; the count is held at 0 so that a loop up to it does not
  // run.
  cs[8] = -4;  // a damaged structure walks nothing
  EXPECT_EQ(ConceptRecordCount(cs), 0);
}

// The limits follow from the code's layout: two digits hold a group up to 99 and four digits an
// item up to 9999. Zero is allowed, negative numbers are not.
TEST(CodeStructureDamageTest, GroupsAbove99OrItemsAbove9999AreDamage) {
  struct Case {
    // Even indexes are group counts, odd ones items per group. The fifth pair (index 8) belongs to
    // item type 6 and the sixth (index 10) to type 5, so the pairs do not follow the type numbers
    // at the end.
    int index;  // of the twelve numbers
    int value;
    const char* damage;  // the start of the message, or empty
  };
  const Case cases[] = {
      {0, 99, ""},
      {1, 9999, ""},
      {8, 0, ""},  // no concepts at all is a sound structure
      {0, 100, "damaged code structure: 100 groups of 100 items for item type 1"},
      {3, 10000, "damaged code structure: 3 groups of 10000 items for item type 2"},
      {5, -1, "damaged code structure: 2 groups of -1 items for item type 3"},
      {8, 32767, "damaged code structure: 32767 groups of 60 items for item type 6"},
      {11, -32768, "damaged code structure: 2 groups of -32768 items for item type 5"},
  };
  for (const Case& c : cases) {
    CodeStructureValues cs = Structure();
    cs[c.index] = c.value;
    std::string damage = CodeStructureDamage(cs);
    SCOPED_TRACE(std::to_string(c.index) + " = " + std::to_string(c.value));
    // A sound structure needs a comparison of its own: as a prefix, the empty text would match
    // every message.
    if (*c.damage == '\0') {
      EXPECT_EQ(damage, "");
    } else {
      EXPECT_EQ(damage.substr(0, std::string(c.damage).size()), c.damage);
    }
  }
}

}  // namespace
}  // namespace costing
