// The tables of fields of the cost system's records and of the files kept
// beside them: no field outside its record, no byte in two fields.
#include <gtest/gtest.h>

#include "costing/day_records.h"
#include "costing/master_records.h"
#include "tests/support/layout_check.h"

namespace costing {
namespace {

using test_support::LayoutProblems;

// A layout that is wrong on purpose: the eight bytes of a fill 1 to 8 and the two of b fill 8 and
// 9, so they share byte 8.
struct Overlapping {
  static constexpr int kLength = 10;
  double a = 0;
  int16_t b = 0;
  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Real8(1, r.a);
    f.Int16(8, r.b);
  }
};

// Only the records named here are checked; a new record type needs a line of its own.
TEST(RecordLayoutsTest, FieldsLieInsideTheirRecordsWithoutOverlap) {
  EXPECT_EQ(LayoutProblems(ConfigurationRecord()), "");
  EXPECT_EQ(LayoutProblems(ParameterRecord()), "");
  EXPECT_EQ(LayoutProblems(IngredientRecord()), "");
  EXPECT_EQ(LayoutProblems(RecipeComponent()), "");
  EXPECT_EQ(LayoutProblems(RecipeRecord()), "");
  EXPECT_EQ(LayoutProblems(ConceptRecord()), "");
  EXPECT_EQ(LayoutProblems(ClosingStatusRecord()), "");
  PluConceptIndexRecord index;
  EXPECT_EQ(LayoutProblems(index), "");
  // This record has two lengths. The alternate one is set in the record and also passed as the
  // limit to check against.
  index.record_length = PluConceptIndexRecord::kAlternateLength;
  EXPECT_EQ(LayoutProblems(index, index.record_length), "");
  EXPECT_EQ(LayoutProblems(TerminalRoutingRecord()), "");
  EXPECT_EQ(LayoutProblems(IgnoredTerminalsRecord()), "");
  EXPECT_EQ(LayoutProblems(CentreDayMonthTotals()), "");
  EXPECT_EQ(LayoutProblems(ConceptCentreSalesRecord()), "");
  EXPECT_EQ(LayoutProblems(AdjustmentPluRecord()), "");
  EXPECT_EQ(LayoutProblems(DailyAnalysisRecord()), "");
  EXPECT_EQ(LayoutProblems(RecipeSelectorRecord()), "");
  EXPECT_EQ(LayoutProblems(AlternateRecipeRecord()), "");
}

// Proves that the check can fail. Against a length of 5, the expected text names one byte for each
// field, the first that lies outside: 6 for a, which starts inside, and 8 for b.
TEST(RecordLayoutsTest, TheCheckFindsAnOverlap) {
  EXPECT_EQ(LayoutProblems(Overlapping()), "byte 8 in two fields; ");
  EXPECT_EQ(LayoutProblems(Overlapping(), 5),
            "byte 6 outside the record; byte 8 outside the record; ");
}

}  // namespace
}  // namespace costing
