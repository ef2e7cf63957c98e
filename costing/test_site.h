// A cost-system site in fake files for the tests of this folder: the
// configuration, the parameter record and master records, all written at the
// byte positions of their layouts with the test writer (not the codecs).
#ifndef COSTING_TEST_SITE_H_
#define COSTING_TEST_SITE_H_

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "tests/support/cost_records.h"
#include "tests/support/site_builder.h"

namespace costing::testing {

// The one writer of record bytes of the tests (tests/support).
using Bytes = test_support::RecordBuilder;

inline constexpr char kIngredientMaster[] = "C:INGABC.DAT";
inline constexpr char kSubRecipeMaster[] = "C:SUBABC.DAT";
inline constexpr char kConceptMaster[] = "C:CONABC.DAT";
inline constexpr char kFourthMaster[] = "C:CUAABC.DAT";
inline constexpr char kParameterMaster[] = "C:PARABC.DAT";
inline constexpr char kCompositeMaster[] = "C:COMABC.DAT";

// (groups, items) for the types 1, 2, 3, 4, 6, 5.
inline constexpr std::array<int, 12> kTestCodeStructure = {5, 100, 3, 200, 2, 50,
                                                           2, 50,  2, 20,  2, 20};

using Components = std::vector<std::pair<std::string, float>>;

// Record n of a file of the given record length, the file grown with zero
// bytes as needed.
inline void PutRecord(platform::FakeFileSystem& files, const std::string& name, int length, int n,
                      const std::string& bytes) {
  test_support::PutRecordIn(&files.Contents(name), n, length, bytes);
}

inline std::string ConfigurationBytes() {
  return test_support::ConfigurationBytes({kIngredientMaster, kSubRecipeMaster, kConceptMaster,
                                           kFourthMaster, kParameterMaster, kCompositeMaster});
}

inline Bytes ParameterBytes(const std::array<int, 12>& cs = kTestCodeStructure) {
  return test_support::ParameterBuilder({.code_structure = cs});
}

// An ingredient costed per gram: bought by the kilogram at 1000 times the
// recipe unit cost.
inline std::string IngredientBytes(const std::string& code, double recipe_unit_cost,
                                   const std::string& description = "INGREDIENTE",
                                   uint8_t status = 0) {
  test_support::IngredientFields f;
  f.code = code;
  f.description = description;
  f.purchase_unit = "KG";
  f.recipe_unit = "GR";
  f.purchase_cost = recipe_unit_cost * 1000;
  f.recipe_unit_cost = recipe_unit_cost;
  f.factor = 1000;
  f.status = status;
  f.fill = ' ';
  return test_support::IngredientBytes(f);
}

inline std::vector<test_support::Component> ComponentsOf(const Components& components) {
  std::vector<test_support::Component> out;
  for (const auto& [code, quantity] : components) out.push_back({code, quantity});
  return out;
}

inline std::string RecipeBytes(const std::string& code, const std::string& name,
                               const Components& components, uint8_t status = 0) {
  test_support::RecipeFields f;
  f.code = code;
  f.name = name;
  f.unit = "PZA";
  f.components = ComponentsOf(components);
  f.status = status;
  return test_support::RecipeBytes(f);
}

struct ConceptSpec {
  std::string code = "6010002";
  uint8_t status = 0;
  std::string description = "CONCEPTO";
  std::string cost_mark = "    ";
  Components list1, list2, list3;
  std::vector<float> waste;  // list 1
  float own_percent = 0;
  char sales_class = 'A';
  double stored_cost = 0;
  double net_unit_price = 0;
};

inline std::string ConceptBytes(const ConceptSpec& c) {
  test_support::ConceptFields f;
  f.code = c.code;
  f.description = c.description;
  f.status = c.status;
  f.lists[0] = ComponentsOf(c.list1);
  f.lists[1] = ComponentsOf(c.list2);
  f.lists[2] = ComponentsOf(c.list3);
  f.waste = c.waste;
  f.cost_mark = c.cost_mark;
  f.own_percent = c.own_percent;
  f.ideal_cost_percent = 0;
  f.stored_cost = c.stored_cost;
  f.class_field = std::string(1, c.sales_class);
  f.net_unit_price = c.net_unit_price;
  return test_support::ConceptBuilder(f).Bytes();
}

}  // namespace costing::testing

#endif  // COSTING_TEST_SITE_H_
