// Fixtures of the inventory unit tests: a library on fake services, and the
// cost system's and inventory's records written field by field at their
// layout positions with the test support's own writer (not the codecs under
// test), read back the same way.
#ifndef INVENTORY_INVENTORY_TEST_UTIL_H_
#define INVENTORY_INVENTORY_TEST_UTIL_H_

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/library.h"
#include "platform/cp437.h"
#include "platform/env.h"
#include "platform/file_system.h"
#include "platform/record_file.h"
#include "tests/support/cost_records.h"
#include "tests/support/print_decoder.h"
#include "tests/support/site_builder.h"

namespace inventory::testing {

using test_support::RecordBuilder;

// Code structure of the tests: 2 groups of 20 items of each ingredient
// type (records 1-40 type 1, 41-80 type 2, 81-120 type 3), 2 x 20
// sub-recipes, concepts and composites.
inline constexpr std::array<int, 12> kCodeStructure = {2, 20, 2, 20, 2, 20, 2, 20, 2, 20, 2, 20};

using test_support::Component;
using test_support::DoubleAt;
using test_support::FloatAt;
using test_support::IngredientBytes;
using test_support::Int16At;
using test_support::RecipeBytes;

// lists[0..2] are RecipeList1..3; waste[k] is the waste of list 1's k-th.
inline std::string ConceptBytes(std::string_view code, std::string_view description,
                                const std::vector<Component> (&lists)[3],
                                const std::vector<float>& waste = {}, uint8_t status = 0) {
  return test_support::ConceptBuilder(code, description, lists, waste, status).Bytes();
}

// The 936-byte day and month block: day[w - 1], month value (w, m).
inline double DayOf(const std::string& block, int w) {
  return DoubleAt(block, test_support::DayUsePosition(w));
}
inline double MonthOf(const std::string& block, int w, int m) {
  return DoubleAt(block, test_support::MonthUsePosition(w, m));
}
inline void SetDay(RecordBuilder& b, int w, double v) {
  b.Double(test_support::DayUsePosition(w), v);
}
inline void SetMonth(RecordBuilder& b, int w, int m, double v) {
  b.Double(test_support::MonthUsePosition(w, m), v);
}

// The paper lines of a page without their trailing blanks.
inline std::vector<std::string> TrimmedLines(const test_support::Page& page) {
  std::vector<std::string> lines = test_support::PaperLines(page);
  for (std::string& line : lines) line.erase(line.find_last_not_of(' ') + 1);
  return lines;
}

// A library on fake services with the test code structure loaded.
struct FakeRun {
  FakeRun() : lib(*fake.env, common::Edition::kA) {
    lib.state.CodeStructure = kCodeStructure;
    lib.state.CompanyName = "RESTAURANTE DE PRUEBA";
    lib.state.HeaderDay = "07";
    lib.state.HeaderMonth = "Mar";
    lib.state.HeaderYear = "2026";
    lib.env().printer().SetWidth(150);  // as the programs set it
  }

  // Writes record n of a file in the fake file system.
  void Put(std::string_view name, int64_t n, const std::string& bytes) {
    test_support::PutRecordIn(&fake.files->Contents(name), n, static_cast<int>(bytes.size()),
                              bytes);
  }
  // Record n of a file of records of length bytes (zeros past the end).
  std::string Get(std::string_view name, int64_t n, int length) {
    std::string record = test_support::RecordIn(fake.files->Contents(name), n, length);
    record.resize(length, '\0');
    return record;
  }
  std::unique_ptr<platform::RandomFile> Open(std::string_view name, int length) {
    return static_cast<platform::FileSystem&>(*fake.files).OpenRandom(name, length);
  }
  // The same as a file of records of type R.
  template <class R>
  std::unique_ptr<platform::RecordFile<R>> Open(std::string_view name, int length) {
    return std::make_unique<platform::RecordFile<R>>(Open(name, length));
  }
  std::vector<test_support::Page> Pages() { return test_support::DecodePrintout(fake.printed()); }
  std::string PrintedText() { return test_support::RenderAsText(Pages()); }

  platform::FakeEnv fake;
  common::Library lib;
};

}  // namespace inventory::testing

#endif  // INVENTORY_INVENTORY_TEST_UTIL_H_
