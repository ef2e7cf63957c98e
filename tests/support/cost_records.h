// The cost system's master records for test fixtures, written field by field
// at their layout positions with RecordBuilder (not the production codecs),
// and plain reads at 1-based positions of the records a run writes.
#ifndef TESTS_SUPPORT_COST_RECORDS_H_
#define TESTS_SUPPORT_COST_RECORDS_H_

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/site_builder.h"

namespace test_support {

// A recipe component: item code and quantity.
struct Component {
  std::string code;
  float quantity = 0;
};

// An ingredient record (123 bytes) with purchase unit "CAJA" and recipe
// unit "KG"; the bytes no field names are fill.
inline std::string IngredientBytes(std::string_view code, std::string_view description,
                                   double recipe_unit_cost = 0, double factor = 0,
                                   double purchase_cost = 0, uint8_t status = 0, char fill = '\0') {
  return RecordBuilder(123, fill)
      .Text(1, 7, code)
      .Byte(8, status)
      .Text(9, 45, description)
      .Text(54, 4, "CAJA")
      .Double(58, purchase_cost)
      .Text(66, 4, "KG")
      .Double(70, recipe_unit_cost)
      .Double(116, factor)
      .Bytes();
}

// A sub-recipe or composite recipe record (270 bytes, blank-filled) named
// "RECETA".
inline std::string RecipeBytes(std::string_view code, const std::vector<Component>& components,
                               uint8_t status = 0, std::string_view unit = "") {
  RecordBuilder b(270, ' ');
  b.Text(1, 7, code).Byte(8, status).Text(9, 38, "RECETA").Text(47, 4, unit);
  for (size_t k = 0; k < components.size(); ++k) {
    b.Text(51 + 11 * k, 7, components[k].code).Float(58 + 11 * k, components[k].quantity);
  }
  return b.Bytes();
}

// A concept record (673 bytes, blank-filled) with its three recipe lists
// (lists[0..2] are RecipeList1..3) and the waste of list 1's components
// (waste[k] of the k-th); a builder, so that a fixture can add the fields it
// needs.
inline RecordBuilder ConceptBuilder(std::string_view code, std::string_view description,
                                    const std::vector<Component> (&lists)[3],
                                    const std::vector<float>& waste = {}, uint8_t status = 0) {
  RecordBuilder b(673, ' ');
  b.Text(1, 7, code).Byte(8, status).Text(9, 192, description);
  for (int list = 0; list < 3; ++list) {
    for (size_t k = 0; k < lists[list].size(); ++k) {
      b.Text(205 + 110 * list + 11 * k, 7, lists[list][k].code)
          .Float(212 + 110 * list + 11 * k, lists[list][k].quantity);
    }
  }
  for (size_t k = 0; k < 10; ++k) b.Float(535 + 4 * k, k < waste.size() ? waste[k] : 0.0f);
  return b;
}

// Positions in the 936-byte day-and-month block of a warehouse-use record:
// the day value of warehouse w, and its value for month m.
inline int DayUsePosition(int w) { return 1 + (w - 1) * 8; }
inline int MonthUsePosition(int w, int m) { return 73 + (w - 1) * 96 + (m - 1) * 8; }

// Reads at 1-based positions; a field past the end of the bytes reads as 0.
inline double DoubleAt(std::string_view bytes, int position) {
  double v = 0;
  if (bytes.size() >= static_cast<size_t>(position + 7)) {
    std::memcpy(&v, bytes.data() + position - 1, 8);
  }
  return v;
}
inline float FloatAt(std::string_view bytes, int position) {
  float v = 0;
  if (bytes.size() >= static_cast<size_t>(position + 3)) {
    std::memcpy(&v, bytes.data() + position - 1, 4);
  }
  return v;
}
inline int16_t Int16At(std::string_view bytes, int position) {
  int16_t v = 0;
  if (bytes.size() >= static_cast<size_t>(position + 1)) {
    std::memcpy(&v, bytes.data() + position - 1, 2);
  }
  return v;
}

}  // namespace test_support

#endif  // TESTS_SUPPORT_COST_RECORDS_H_
