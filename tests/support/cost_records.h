// The cost system's master records for test fixtures, written field by field
// at their layout positions with RecordBuilder (not the production codecs):
// one builder a record type, with the fields as values.
#ifndef TESTS_SUPPORT_COST_RECORDS_H_
#define TESTS_SUPPORT_COST_RECORDS_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/site_builder.h"

namespace test_support {

// "CORVAN.DWK" (72 bytes): the DOS names of the six masters (ingredients,
// sub-recipes, concepts, the fourth master, parameters, composites).
inline std::string ConfigurationBytes(const std::array<std::string, 6>& names) {
  RecordBuilder b(72, ' ');
  for (int n = 0; n < 6; ++n) b.Text(1 + 12 * n, 12, names[n]);
  return b.Bytes();
}
// The usual names: "C:" and the master's prefix, the site code and the
// extension ("C:INGABC.DAT" for site "ABC" and ".DAT").
inline std::string ConfigurationBytes(std::string_view site_code, std::string_view extension) {
  std::array<std::string, 6> names;
  const char* prefixes[6] = {"ING", "SUB", "CON", "CUA", "PAR", "COM"};
  for (int n = 0; n < 6; ++n) {
    names[n] = std::string("C:") + prefixes[n] + std::string(site_code) + std::string(extension);
  }
  return ConfigurationBytes(names);
}

// The fields of the parameter record (512 bytes, blank-filled) that the
// tests set; a number not given is 0 and a text blank.
struct ParameterFields {
  std::string company = "";                    // 1-35
  std::array<int, 12> code_structure{};        // 36-59: (groups, items) of types 1, 2, 3, 4, 6, 5
  float cost_tax_percent = 0;                  // 268 (260 and 264 stay 0)
  std::string last_sales_date = "";            // 278-283, YYMMDD
  std::string outflow_unit_switch = "";        // 284
  std::string apply_waste = "";                // 285
  std::string stock_report_by_warehouse = "";  // 286-294
  std::array<int, 9> stock_section{};          // 296-313
  float sales_tax_percent = 0;                 // 314
  std::string report_options = "";             // 318-327, the option characters
};

// A builder, so that a fixture can change a field afterwards.
inline RecordBuilder ParameterBuilder(const ParameterFields& p) {
  RecordBuilder b(512, ' ');
  b.Text(1, 35, p.company);
  for (int i = 0; i < 12; ++i) b.Int16(36 + 2 * i, p.code_structure[i]);
  b.Float(260, 0).Float(264, 0).Float(268, p.cost_tax_percent);
  b.Text(278, 6, p.last_sales_date).Text(284, 1, p.outflow_unit_switch);
  b.Text(285, 1, p.apply_waste).Text(286, 9, p.stock_report_by_warehouse);
  for (int i = 0; i < 9; ++i) b.Int16(296 + 2 * i, p.stock_section[i]);
  b.Float(314, p.sales_tax_percent).Text(318, 10, p.report_options);
  return b;
}

// A recipe component: item code and quantity.
struct Component {
  std::string code = "";
  float quantity = 0;
};

// The fields of an ingredient record (123 bytes); the bytes no field names
// are fill.
struct IngredientFields {
  std::string code = "";
  std::string description = "";
  std::string purchase_unit = "CAJA";
  std::string recipe_unit = "KG";
  double purchase_cost = 0;
  double recipe_unit_cost = 0;
  double factor = 0;  // ConversionFactor
  uint8_t status = 0;
  char fill = '\0';
};

inline std::string IngredientBytes(const IngredientFields& f) {
  return RecordBuilder(123, f.fill)
      .Text(1, 7, f.code)
      .Byte(8, f.status)
      .Text(9, 45, f.description)
      .Text(54, 4, f.purchase_unit)
      .Double(58, f.purchase_cost)
      .Text(66, 4, f.recipe_unit)
      .Double(70, f.recipe_unit_cost)
      .Double(116, f.factor)
      .Bytes();
}

// An ingredient with purchase unit "CAJA" and recipe unit "KG".
inline std::string IngredientBytes(std::string_view code, std::string_view description,
                                   double recipe_unit_cost = 0, double factor = 0,
                                   double purchase_cost = 0, uint8_t status = 0, char fill = '\0') {
  IngredientFields f;
  f.code = code;
  f.description = description;
  f.purchase_cost = purchase_cost;
  f.recipe_unit_cost = recipe_unit_cost;
  f.factor = factor;
  f.status = status;
  f.fill = fill;
  return IngredientBytes(f);
}

// The fields of a sub-recipe or composite recipe record (270 bytes,
// blank-filled).
struct RecipeFields {
  std::string code = "";
  std::string name = "RECETA";
  std::string unit = "";
  std::vector<Component> components = {};
  uint8_t status = 0;
};

inline std::string RecipeBytes(const RecipeFields& f) {
  RecordBuilder b(270, ' ');
  b.Text(1, 7, f.code).Byte(8, f.status).Text(9, 38, f.name).Text(47, 4, f.unit);
  for (size_t k = 0; k < f.components.size(); ++k) {
    b.Text(51 + 11 * k, 7, f.components[k].code).Float(58 + 11 * k, f.components[k].quantity);
  }
  return b.Bytes();
}

// A recipe named "RECETA".
inline std::string RecipeBytes(std::string_view code, const std::vector<Component>& components,
                               uint8_t status = 0, std::string_view unit = "") {
  RecipeFields f;
  f.code = code;
  f.unit = unit;
  f.components = components;
  f.status = status;
  return RecipeBytes(f);
}

// The fields of a concept record (673 bytes, blank-filled): lists[0..2] are
// RecipeList1..3 and waste[k] the waste of list 1's k-th component; the
// fields given no value stay blanks.
struct ConceptFields {
  std::string code = "";
  std::string description = "";
  uint8_t status = 0;
  std::vector<Component> lists[3] = {};
  std::vector<float> waste = {};
  std::optional<std::string> cost_mark = std::nullopt;
  std::optional<float> own_percent = std::nullopt;
  std::optional<double> ideal_cost_percent = std::nullopt;
  std::optional<double> stored_cost = std::nullopt;
  std::optional<std::string> class_field = std::nullopt;
  std::optional<double> net_unit_price = std::nullopt;
};

// A builder, so that a fixture can add the fields it needs.
inline RecordBuilder ConceptBuilder(const ConceptFields& f) {
  RecordBuilder b(673, ' ');
  b.Text(1, 7, f.code).Byte(8, f.status).Text(9, 192, f.description);
  if (f.cost_mark) b.Text(201, 4, *f.cost_mark);
  for (int list = 0; list < 3; ++list) {
    for (size_t k = 0; k < f.lists[list].size(); ++k) {
      b.Text(205 + 110 * list + 11 * k, 7, f.lists[list][k].code)
          .Float(212 + 110 * list + 11 * k, f.lists[list][k].quantity);
    }
  }
  for (size_t k = 0; k < 10; ++k) b.Float(535 + 4 * k, k < f.waste.size() ? f.waste[k] : 0.0f);
  if (f.own_percent) b.Float(575, *f.own_percent);
  if (f.ideal_cost_percent) b.Double(618, *f.ideal_cost_percent);
  if (f.stored_cost) b.Double(634, *f.stored_cost);
  if (f.class_field) b.Text(658, 8, *f.class_field);
  if (f.net_unit_price) b.Double(666, *f.net_unit_price);
  return b;
}

inline RecordBuilder ConceptBuilder(std::string_view code, std::string_view description,
                                    const std::vector<Component> (&lists)[3],
                                    const std::vector<float>& waste = {}, uint8_t status = 0) {
  ConceptFields f;
  f.code = code;
  f.description = description;
  f.status = status;
  for (int list = 0; list < 3; ++list) f.lists[list] = lists[list];
  f.waste = waste;
  return ConceptBuilder(f);
}

// Positions in the 936-byte day-and-month block of a warehouse-use record:
// the day value of warehouse w, and its value for month m.
inline int DayUsePosition(int w) { return 1 + (w - 1) * 8; }
inline int MonthUsePosition(int w, int m) { return 73 + (w - 1) * 96 + (m - 1) * 8; }

}  // namespace test_support

#endif  // TESTS_SUPPORT_COST_RECORDS_H_
