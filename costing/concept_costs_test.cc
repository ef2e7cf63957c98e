#include "costing/concept_costs.h"

#include <gtest/gtest.h>

#include "costing/test_site.h"

namespace costing {
namespace {

using namespace costing::testing;

// Concept 2 costs 2 x 1.5; concept 3's only ingredient is deleted (it
// costs 0 and the costing leaves ResultFlag 1).
TEST(ConceptCostsTest, EachConceptIsCostedOnceWithItsOwnFigureAndFlag) {
  platform::FakeFileSystem files;
  PutRecord(files, "CORVAN.DWK", 72, 1, ConfigurationBytes());
  PutRecord(files, kParameterMaster, 512, 1, ParameterBytes());
  PutRecord(files, kIngredientMaster, 123, 1, IngredientBytes("1010001", 1.5));
  PutRecord(files, kIngredientMaster, 123, 2, IngredientBytes("1010002", 1.0, "BAJA", 255));
  ConceptSpec two, three;
  two.list1 = {{"1010001", 2}};
  three.list1 = {{"1010002", 4}};
  PutRecord(files, kConceptMaster, 673, 2, ConceptBytes(two));
  PutRecord(files, kConceptMaster, 673, 3, ConceptBytes(three));
  MasterFileSet set = OpenMasterFileSet(files, MasterFileOptions{});
  common::ModuleState state;
  state.CodeStructure = kTestCodeStructure;

  ConceptCosts costs;
  EXPECT_DOUBLE_EQ(costs.Of(state, set, 2), 3.0);
  EXPECT_EQ(state.ResultFlag, 0);
  EXPECT_DOUBLE_EQ(costs.Of(state, set, 3), 0.0);
  EXPECT_EQ(state.ResultFlag, 1);
  // From memory: a later price does not change the run's figure, and the
  // flag is the one of that concept's costing.
  PutRecord(files, kIngredientMaster, 123, 1, IngredientBytes("1010001", 9.0));
  EXPECT_DOUBLE_EQ(costs.Of(state, set, 2), 3.0);
  EXPECT_EQ(state.ResultFlag, 0);
  EXPECT_DOUBLE_EQ(costs.Of(state, set, 3), 0.0);
  EXPECT_EQ(state.ResultFlag, 1);
  // A concept not costed yet is costed from the record given, as read.
  ConceptSpec four;
  four.list1 = {{"1010001", 1}};
  ConceptRecord record = ConceptRecord::Decode(ConceptBytes(four));
  EXPECT_DOUBLE_EQ(costs.Of(state, set, 4, &record), 9.0);
  EXPECT_EQ(state.ResultFlag, 0);
}

}  // namespace
}  // namespace costing
