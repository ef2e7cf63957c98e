// CLAQTX run headless on a site: the day blocks of the concept accumulators
// by centre and by location and of the ingredient use set to zero, every
// other byte kept.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "tests/scenario/inventory_program_test.h"
#include "tests/scenario/inventory_site.h"
#include "tests/support/held_lock.h"
#include "tests/support/program_runner.h"

namespace test_support {
namespace {

using ::testing::HasSubstr;

constexpr char kConceptLocations[] = "VPLABC.DWK";
constexpr int kConceptRecords = 40;  // 2 groups of 20 (type 6)
constexpr int kLccLength = 941, kBlockLength = 936;

// A day-and-month block at `position` of a record: the day value of index
// n is n + seed, every month value of index n is 100 x n + seed.
void PutBlock(RecordBuilder& b, int position, double seed) {
  for (int n = 1; n <= 9; ++n) {
    b.Double(position + (n - 1) * 8, n + seed);
    for (int m = 1; m <= 12; ++m)
      b.Double(position + 72 + (n - 1) * 96 + (m - 1) * 8, 100 * n + seed);
  }
}

// The same record with its 72 day bytes from `position` set to zero.
std::string WithZeroDays(std::string record, int position) {
  record.replace(position - 1, 72, std::string(72, '\0'));
  return record;
}

class ClaqtxTest : public InventoryProgramTest {
 protected:
  explicit ClaqtxTest(const ParameterValues& p = {})
      : InventoryProgramTest("CLAQTX", "Zero CDC LOC y alm", p) {}

  // Accumulator records with day and month values at concept records k
  // (LCC, with a PLU, and VPL) and ingredient record k (LCI).
  void ConceptRecord(int k) {
    RecordBuilder lcc(kLccLength);
    lcc.Text(1, 5, "10005");
    PutBlock(lcc, 6, k);
    s_.site.WriteRecord(kConceptSales, k, lcc.Bytes());
    RecordBuilder vpl(kBlockLength);
    PutBlock(vpl, 1, k + 0.5);
    s_.site.WriteRecord(kConceptLocations, k, vpl.Bytes());
  }
  void IngredientRecord(int k) {
    RecordBuilder lci(kBlockLength);
    PutBlock(lci, 1, k + 0.25);
    s_.site.WriteRecord(kWarehouseUse, k, lci.Bytes());
  }
  std::string Lcc(int k) const { return s_.Record(kConceptSales, k, kLccLength); }
  std::string Vpl(int k) const { return s_.Record(kConceptLocations, k, kBlockLength); }
  std::string Lci(int k) const { return s_.Record(kWarehouseUse, k, kBlockLength); }
};

TEST_F(ClaqtxTest, ClearsTheDayBlocksOfTheCodeStructureAndNothingElse) {
  // The first, a middle and the last record of each pass, and one past it.
  const int concepts[] = {1, 17, kConceptRecords, kConceptRecords + 1};
  const int ingredients[] = {1, 60, InventorySite::kIngredientRecords,
                             InventorySite::kIngredientRecords + 1};
  for (int k : concepts) ConceptRecord(k);
  for (int k : ingredients) IngredientRecord(k);
  std::map<int, std::string> lcc, vpl, lci;
  for (int k : concepts) lcc[k] = Lcc(k), vpl[k] = Vpl(k);
  for (int k : ingredients) lci[k] = Lci(k);

  RunResult r = Run();
  ExpectEndMessage(r);
  EXPECT_FALSE(r.printed);
  for (int k : concepts) {
    SCOPED_TRACE(k);
    bool cleared = k <= kConceptRecords;
    EXPECT_EQ(Lcc(k), cleared ? WithZeroDays(lcc[k], 6) : lcc[k]);
    EXPECT_EQ(Vpl(k), cleared ? WithZeroDays(vpl[k], 1) : vpl[k]);
  }
  for (int k : ingredients) {
    SCOPED_TRACE(k);
    bool cleared = k <= InventorySite::kIngredientRecords;
    EXPECT_EQ(Lci(k), cleared ? WithZeroDays(lci[k], 1) : lci[k]);
  }
  // Every record of the passes was written, those never written before too.
  EXPECT_EQ(s_.Count(kConceptLocations, kBlockLength), kConceptRecords + 1);
  EXPECT_EQ(s_.Record(kConceptLocations, 2, kBlockLength), std::string(kBlockLength, '\0'));
}

struct EmptyPassCase {
  const char* name;
  std::array<int, 12> code_structure;
  bool concepts_cleared, ingredients_cleared;
};
void PrintTo(const EmptyPassCase& c, std::ostream* os) { *os << c.name; }

class ClaqtxEmptyPassTest : public ClaqtxTest, public ::testing::WithParamInterface<EmptyPassCase> {
 protected:
  static ParameterValues WithStructure(const std::array<int, 12>& code_structure) {
    ParameterValues p;
    p.code_structure = code_structure;
    return p;
  }
  ClaqtxEmptyPassTest() : ClaqtxTest(WithStructure(GetParam().code_structure)) {}
};

TEST_P(ClaqtxEmptyPassTest, APassWithoutRecordsDoesNothing) {
  ConceptRecord(1);
  IngredientRecord(1);
  std::string lcc = Lcc(1), vpl = Vpl(1), lci = Lci(1);
  ExpectEndMessage(Run());
  EXPECT_EQ(Lcc(1), GetParam().concepts_cleared ? WithZeroDays(lcc, 6) : lcc);
  EXPECT_EQ(Vpl(1), GetParam().concepts_cleared ? WithZeroDays(vpl, 1) : vpl);
  EXPECT_EQ(Lci(1), GetParam().ingredients_cleared ? WithZeroDays(lci, 1) : lci);
}

INSTANTIATE_TEST_SUITE_P(
    CodeStructure, ClaqtxEmptyPassTest,
    ::testing::Values(
        EmptyPassCase{"no_concept_groups", {2, 20, 1, 20, 1, 20, 2, 20, 0, 20, 2, 20}, false, true},
        EmptyPassCase{"no_concept_items", {2, 20, 1, 20, 1, 20, 2, 20, 2, 0, 2, 20}, false, true},
        EmptyPassCase{"no_ingredients", {2, 0, 0, 20, 1, 0, 2, 20, 2, 20, 2, 20}, true, false},
        EmptyPassCase{"nothing", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, false}));

TEST_F(ClaqtxTest, RecipeExplosionAfterItPostsNothing) {
  s_.Ingredient(3, "1010003", "AZUCAR", 1);
  s_.Concept(2, "6010002", "PASTEL", {{{"1010003", 1.25f}}, {}, {}});
  s_.ConceptSales(2, {{1, 2}, {4, 1}});
  s_.Use(3, {{1, 6}}, {{{1, 3}, 40}});
  ExpectEndMessage(Run());

  RunResult explosion = RunProgram("QINQTX", s_.site, "");
  EXPECT_EQ(explosion.exit_status, 0) << explosion.Describe();
  for (int w = 1; w <= 9; ++w) EXPECT_EQ(s_.DayUse(3, w), 0) << w;
  EXPECT_EQ(s_.MonthUse(3, 1, 3), 40);
  EXPECT_EQ(FindLine(explosion.pages, "SALIDAS POR ALMACEN"), nullptr);
}

TEST_F(ClaqtxTest, ALockedRecordEndsTheRunAtOnceWithStatus2) {
  for (int k = 1; k <= 4; ++k) ConceptRecord(k);
  IngredientRecord(1);
  std::string lcc3 = Lcc(3), lcc4 = Lcc(4), lci = Lci(1);
  std::string lcc1 = Lcc(1);
  // Another station holds concept record 3 of the accumulator by centre:
  // without an error handler nothing waits for it.
  HeldLock held(s_.site.PathOf(kConceptSales), 2 * kLccLength, kLccLength);
  ASSERT_TRUE(held.Take());
  RunResult r = RunProgram("CLAQTX", s_.site, "");
  EXPECT_EQ(r.exit_status, 2) << r.Describe();
  EXPECT_THAT(r.stderr_text, HasSubstr("error 70 (permission denied)"));
  held.Release();
  // What was cleared before it stays cleared.
  EXPECT_EQ(Lcc(1), WithZeroDays(lcc1, 6));
  EXPECT_EQ(Lcc(3), lcc3);
  EXPECT_EQ(Lcc(4), lcc4);
  EXPECT_EQ(Lci(1), lci);
}

TEST_F(ClaqtxTest, AMissingConfigurationEndsTheRunWithStatus2) {
  IngredientRecord(1);
  std::string lci = Lci(1);
  std::filesystem::remove(s_.site.PathOf("CORVAN.DWK"));
  RunResult r = RunProgram("CLAQTX", s_.site, "");
  EXPECT_EQ(r.exit_status, 2) << r.Describe();
  // The blank master names cannot be opened.
  EXPECT_THAT(r.stderr_text, HasSubstr("error 64 (bad file name)"));
  EXPECT_EQ(Lci(1), lci);
}

}  // namespace
}  // namespace test_support
