/*
 * Tests the selector record and the check that moves a sale line to its alternate concept, on a
 * site with the DCPQTX2 rules. The fixture sets up three concepts and a line that already points
 * to concept 2. The tests then compare the returned error text and whether the line's record
 * number became 3 or stayed 2.
 */
#include "dayinterface/alternate_recipes.h"

#include <gtest/gtest.h>

#include <string>

#include "dayinterface/day_test_site.h"

namespace dayinterface {
namespace {

using costing::testing::ConceptSpec;
using costing::testing::PutRecord;
using testing::DayTestSite;
using testing::SaleLineBytes;

TEST(ReadRecipeSelectorTest, TakesBothCharactersByTheirNumericValue) {
  // The first character is the switch, the second the location. In "A3" the letter counts as 0
  // without spoiling the 3 behind it, and an empty file reads like a missing one.
  const struct {
    const char* file;  // nullptr: no file
    int alternate_switch;
    int location;
  } cases[] = {
      {"12", 1, 2}, {"10", 1, 0}, {"02", 0, 2}, {" 7", 0, 7},
      {"A3", 0, 3}, {"1 ", 1, 0}, {"", 0, 0},   {nullptr, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(no file)");
    DayTestSite site(Dcpqtx2Rules());
    if (c.file) site.files().Contents("INDICE2.QUE") = c.file;
    ReadRecipeSelector(site.day);
    EXPECT_EQ(site.day.run.AlternateSwitch, c.alternate_switch);
    EXPECT_EQ(site.day.run.AlternateLocation, c.location);
  }
}

// Concept 3 (6010003) is the alternate concept of the line's concept 2;
// concept 4 is deleted.
class AlternateConceptTest : public ::testing::Test {
 protected:
  AlternateConceptTest() : site(Dcpqtx2Rules()) {
    site.PutConcept(2, costing::testing::ConceptSpec(), "10001");
    site.PutConcept(3, costing::testing::ConceptSpec(), "     ");
    costing::testing::ConceptSpec deleted;
    deleted.status = 255;
    site.PutConcept(4, deleted, "     ");
    site.Open();
    site.day.run.AlternateSwitch = 1;
    site.day.run.AlternateLocation = 2;
    // GoogleTest builds a new fixture for each test, so every test starts from concept 2.
    line.LineConceptRecord = 2;
  }
  // Builds the index record by hand, so the code to be checked need not come from an XX2 file or a
  // built index. The line's concept is not reset between calls: a change made by one call shows
  // after later ones.
  std::string Check(const std::string& alternate_code, char location) {
    costing::PluConceptIndexRecord index;
    index.record_length = costing::PluConceptIndexRecord::kAlternateLength;
    index.IndexPlu = "10001";
    index.AlternateCode = alternate_code;
    index.IndexConceptRecord = 2;
    line.record = costing::SaleRecord::Decode(SaleLineBytes({.location = location}));
    return CheckAlternateConcept(site.day, line, index);
  }

  DayTestSite site;
  LineInHand line;  // its concept as the index gave it
};

TEST_F(AlternateConceptTest, ALineOfTheChosenLocationTakesTheAlternateConcept) {
  EXPECT_EQ(Check("6010003", '2'), "");
  EXPECT_EQ(line.LineConceptRecord, 3);
}

TEST_F(AlternateConceptTest, OtherLocationsAndASwitchOffKeepTheConceptOfThePlu) {
  EXPECT_EQ(Check("6010003", '1'), "");
  EXPECT_EQ(Check("6010003", ' '), "");
  // Only 1 switches the alternate recipes on; 2 counts as off.
  site.day.run.AlternateSwitch = 2;
  EXPECT_EQ(Check("6010003", '2'), "");
  EXPECT_EQ(line.LineConceptRecord, 2);
}

TEST_F(AlternateConceptTest, ACodeThatNamesNoConceptIsTheLinesError) {
  // A code splits into type, group and item: 6010021 is type 6, group 01, item 0021, one past the
  // 20 items of that type.
  const struct {
    std::string code;
    bool bell;  // rejected by the code check (a deleted concept passes it)
  } cases[] = {
      {"       ", true},             // blank
      {std::string(7, '\0'), true},  // beyond the end of the XX2 file
      {"1010003", true},             // an ingredient
      {"6030001", true},             // group 3 of 2
      {"6010021", true},             // item 21 of 20
      {"601003", true},              // six characters
      {"6010004", false},            // deleted
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    int bells = site.lib.screen().bells();
    EXPECT_EQ(Check(c.code, '2'), "  * PLU NO TIENE RECETA 2");
    // Checked after each code, so a rejected one cannot alter the line on the way to its error.
    EXPECT_EQ(line.LineConceptRecord, 2);
    EXPECT_EQ(site.lib.screen().bells(), bells + (c.bell ? 1 : 0));
  }
}

TEST_F(AlternateConceptTest, LocationZeroIsTheBlankLocation) {
  site.day.run.AlternateLocation = 0;
  EXPECT_EQ(Check("6010003", ' '), "");
  EXPECT_EQ(line.LineConceptRecord, 3);
}

}  // namespace
}  // namespace dayinterface
