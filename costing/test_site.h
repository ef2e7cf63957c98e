// A cost-system site in fake files for the tests of this folder: the
// configuration, the parameter record and master records, all written at the
// byte positions of their layouts with the test writer (not the codecs).
#ifndef COSTING_TEST_SITE_H_
#define COSTING_TEST_SITE_H_

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "costing/test_bytes.h"
#include "platform/file_system.h"

namespace costing::testing {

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
  std::string& contents = files.Contents(name);
  size_t end = static_cast<size_t>(n) * length;
  if (contents.size() < end) contents.resize(end, '\0');
  contents.replace(static_cast<size_t>(n - 1) * length, length, bytes.substr(0, length));
}

inline std::string ConfigurationBytes() {
  Bytes b(72, ' ');
  b.Text(1, kIngredientMaster).Text(13, kSubRecipeMaster).Text(25, kConceptMaster);
  b.Text(37, kFourthMaster).Text(49, kParameterMaster).Text(61, kCompositeMaster);
  return b.str();
}

inline Bytes ParameterBytes(const std::array<int, 12>& cs = kTestCodeStructure) {
  Bytes b(512, ' ');
  for (int i = 0; i < 12; ++i) b.Int16(36 + 2 * i, static_cast<int16_t>(cs[i]));
  b.Float(260, 0).Float(264, 0).Float(268, 0).Float(314, 0);
  for (int i = 0; i < 9; ++i) b.Int16(296 + 2 * i, 0);
  return b;
}

inline std::string IngredientBytes(const std::string& code, double recipe_unit_cost,
                                   const std::string& description = "INGREDIENTE",
                                   uint8_t status = 0) {
  Bytes b(123, ' ');
  b.Text(1, code, 7).Byte(8, status).Text(9, description, 45).Text(54, "KG", 4);
  b.Double(58, recipe_unit_cost * 1000).Text(66, "GR", 4).Double(70, recipe_unit_cost);
  b.Double(84, 0).Double(92, 0).Double(100, 0).Double(108, 0).Double(116, 1000);
  return b.str();
}

inline std::string RecipeBytes(const std::string& code, const std::string& name,
                               const Components& components, uint8_t status = 0) {
  Bytes b(270, ' ');
  b.Text(1, code, 7).Byte(8, status).Text(9, name, 38).Text(47, "PZA", 4);
  for (size_t i = 0; i < components.size(); ++i) {
    int at = 51 + static_cast<int>(i) * 11;
    b.Text(at, components[i].first, 7).Float(at + 7, components[i].second);
  }
  return b.str();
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
  Bytes b(673, ' ');
  b.Text(1, c.code, 7).Byte(8, c.status).Text(9, c.description, 192).Text(201, c.cost_mark, 4);
  const Components* lists[3] = {&c.list1, &c.list2, &c.list3};
  for (int k = 0; k < 3; ++k) {
    for (size_t i = 0; i < lists[k]->size(); ++i) {
      int at = 205 + k * 110 + static_cast<int>(i) * 11;
      b.Text(at, (*lists[k])[i].first, 7).Float(at + 7, (*lists[k])[i].second);
    }
  }
  for (int i = 0; i < 10; ++i) {
    b.Float(535 + 4 * i, i < static_cast<int>(c.waste.size()) ? c.waste[i] : 0.0f);
  }
  b.Float(575, c.own_percent);
  b.Double(618, 0).Double(626, 0).Double(634, c.stored_cost).Double(642, 0).Double(650, 0);
  b.Text(658, std::string(1, c.sales_class), 8).Double(666, c.net_unit_price);
  return b.str();
}

// An LCC record: the PLU and a zero block.
inline std::string CentreSalesBytes(const std::string& plu) {
  Bytes b(941);
  b.Text(1, plu, 5);
  return b.str();
}

}  // namespace costing::testing

#endif  // COSTING_TEST_SITE_H_
