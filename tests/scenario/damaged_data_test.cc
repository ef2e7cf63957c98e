// Damaged data stays contained: a code structure that no item code can
// hold ends every program that reads it before anything is written, and a
// real that is no number (NaN, an infinity) never reaches a stored total.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tests/scenario/cut_points.h"
#include "tests/scenario/inventory_site.h"
#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"

namespace test_support {
namespace {

using ::testing::HasSubstr;

constexpr char kDemoParameters[] = "PARDEM.DAT";
constexpr int kParameterLength = 512;

// Sets number `index` (0-11) of the code structure in the demo site's
// parameter record.
void SetCodeStructure(const Site& site, int index, int value) {
  std::string record = site.ReadRecord(kDemoParameters, 1, kParameterLength);
  Int16At(&record, 36 + 2 * index, value);
  site.WriteRecord(kDemoParameters, 1, record);
}

TEST(DamagedCodeStructureTest, EveryProgramThatReadsItEndsBeforeWritingAnything) {
  struct Program {
    const char* name;
    const char* keys;
    int exit_status;  // 1 through the error handler; CLAQTX has none
    // What the program clears before it opens the file set (a run cut
    // short there is put back by the next start).
    const char* cleared_first = "";
  };
  const Program programs[] = {
      {"DCPQTX3", "", 1},
      {"DCPQTX50", "", 1},
      {"DCPQTX100", "", 1},
      {"DCPQTX2", "", 1},
      {"RANQTX", "1", 1},
      {"QINQTX", "", 1},
      {"UPOQTX", "", 1, "AJUSTEAB.QUE"},
      {"KDXQTX", "", 1},
      {"CLAQTX", "", 2},
      {"LCPQTX", "", 1},
      {"LCPQTXX", "", 1},
      {"CMXQTX", "{Enter}", 1},
      {"HSPQTX", "", 1},
      {"FWPQTX", "", 1},
  };
  struct Damage {
    int index;
    int value;
  };
  // Groups of type 1 at the 2-byte limit, items of concepts one past 9999,
  // a negative number of composite groups.
  const Damage damages[] = {{0, 32767}, {9, 10000}, {10, -1}};
  for (const Program& program : programs) {
    for (const Damage& damage : damages) {
      SCOPED_TRACE(std::string(program.name) + ", number " + std::to_string(damage.index + 1) +
                   " = " + std::to_string(damage.value));
      Site site;
      MakeDemoSite(site);
      SetCodeStructure(site, damage.index, damage.value);
      const std::map<std::string, std::string> before = FilesUnder(site.path());

      RunResult r = RunProgram(program.name, site, program.keys);
      EXPECT_EQ(r.exit_status, program.exit_status) << r.Describe();
      EXPECT_THAT(r.stderr_text, HasSubstr("damaged code structure: "));
      EXPECT_THAT(r.stderr_text, HasSubstr("file C:PARDEM.DAT"));
      if (program.exit_status == 1) EXPECT_TRUE(r.screen.Contains(" 9 ")) << r.screen.Dump();

      // Every file as it was; what the opens created is empty (the run's
      // journal aside, which the next start puts back and removes).
      for (const auto& [name, bytes] : FilesUnder(site.path())) {
        auto it = before.find(name);
        if (it != before.end()) {
          EXPECT_EQ(it->second.size(), bytes.size()) << name << " grew";
          if (name != program.cleared_first) EXPECT_TRUE(it->second == bytes) << name << " changed";
        } else if (name.rfind(".velor-journal-", 0) != 0) {
          EXPECT_EQ(bytes.size(), 0u) << name << " grew";
        }
      }
    }
  }
}

// --- Reals that are no number ------------------------------------------

// A field of the demo site that the test damages: its record in a file of
// records, its 1-based position and width (4 or 8 bytes).
struct RealField {
  const char* file;
  int length;
  int record;
  int position;
  int width;
};

void PutReal(const Site& site, const RealField& field, double value) {
  std::string record = site.ReadRecord(field.file, field.record, field.length);
  if (field.width == 4) {
    FloatAt(&record, field.position, static_cast<float>(value));
  } else {
    DoubleAt(&record, field.position, value);
  }
  site.WriteRecord(field.file, field.record, record);
}

// The record of the demo site's ingredient master that holds a code.
int IngredientRecordOf(const Site& site, const std::string& code) {
  constexpr int kIngredientLength = 123;
  for (int r = 1; r <= site.RecordCount("INSDEM.DWK", kIngredientLength); ++r) {
    if (site.ReadRecord("INSDEM.DWK", r, kIngredientLength).substr(0, 7) == code) return r;
  }
  ADD_FAILURE() << "no ingredient " << code;
  return 1;
}

// The day closing, the explosion and the posting of the demo day.
std::map<std::string, std::string> RunTheChain(const Site& site) {
  for (const char* program : {"DCPQTX3", "QINQTX", "KDXQTX"}) {
    RunResult r = RunProgram(program, site, "");
    EXPECT_EQ(r.exit_status, 0) << program << ": " << r.Describe();
  }
  return FilesUnder(site.path());
}

// A value that is no number (or an infinity) where a real is read into a
// sum counts as 0: after the day closing, the explosion and the posting,
// every file is exactly as when the field held 0 (the damaged master field
// itself aside, which no program writes), so no NaN reached any file.
TEST(NotANumberTest, ADamagedRealCountsAsZeroInEverySum) {
  Site probe;
  MakeDemoSite(probe);
  // "SOPA DE TORTILLA" (concept record 2) has 1-02-0009 first in list 1.
  const int ingredient = IngredientRecordOf(probe, "1020009");
  struct Case {
    const char* what;
    std::vector<RealField> fields;
    bool kept;  // the programs write the field back as read
  };
  const Case cases[] = {
      {"a recipe quantity", {{"CONDEM.DAT", 673, 2, 212, 4}}, true},
      {"a waste percentage", {{"CONDEM.DAT", 673, 2, 535, 4}}, true},
      {"an own percentage", {{"CONDEM.DAT", 673, 2, 575, 4}}, true},
      {"an ingredient's recipe unit cost", {{"INSDEM.DWK", 123, ingredient, 70, 8}}, true},
      {"an ingredient's purchase cost", {{"INSDEM.DWK", 123, ingredient, 58, 8}}, true},
      {"an ingredient's conversion factor", {{"INSDEM.DWK", 123, ingredient, 116, 8}}, true},
      {"the month outflow total", {{"MESDEM.DAT", 338, 1, 222 + 8 * 2, 8}}, false},
      // The demo day sells it in centres 1 to 3.
      {"the concept's March units",
       {{"LCCDEM.DAT", 941, 2, 6 + 72 + 16, 8},
        {"LCCDEM.DAT", 941, 2, 6 + 72 + 96 + 16, 8},
        {"LCCDEM.DAT", 941, 2, 6 + 72 + 192 + 16, 8}},
       false},
      // The demo day posts it in warehouses 1 to 3.
      {"the March outflow of the ingredient",
       [&] {
         std::vector<RealField> fields;
         for (int w = 1; w <= 3; ++w) {
           fields.push_back({"EXIDEM.ALM", 2941, ingredient, 1873 + (w - 1) * 104 + 16, 8});
         }
         return fields;
       }(),
       false},
  };
  const double damaged[] = {
      std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Site zero_site;
    MakeDemoSite(zero_site);
    for (const RealField& field : c.fields) PutReal(zero_site, field, 0);
    std::map<std::string, std::string> expected = RunTheChain(zero_site);
    for (double value : damaged) {
      SCOPED_TRACE(value);
      Site site;
      MakeDemoSite(site);
      for (const RealField& field : c.fields) PutReal(site, field, value);
      std::map<std::string, std::string> found = RunTheChain(site);
      if (c.kept) {
        // The damaged bytes stay as they were in the master.
        for (const RealField& field : c.fields) {
          std::string& bytes = found[field.file];
          size_t at = static_cast<size_t>(field.record - 1) * field.length + field.position - 1;
          ASSERT_LE(at + field.width, bytes.size());
          bytes.replace(at, field.width, expected[field.file], at, field.width);
        }
      }
      EXPECT_EQ(FileDifferences(expected, found), std::vector<std::string>{});
    }
  }
}

// --- Names and record numbers read from data files ----------------------

// An inventory name that climbs above the drive ("..\..\ESC.DT" in
// "CORVAN.ALM") stays at the root of the drive, as in DOS.
TEST(DamagedInventoryNamesTest, DotDotStaysAtTheRootOfTheDrive) {
  InventorySite s;
  s.Title(1, "COCINA");
  s.Ingredient(2, "1010002", "HARINA", 0, 1, 10);
  s.Use(2, {{1, 3}});
  std::string names = s.site.ReadRecord("CORVAN.ALM", 1, 108);
  names.replace(24, 12, "..\\..\\ESC.DT");
  s.site.WriteRecord("CORVAN.ALM", 1, names);
  const std::filesystem::path above = std::filesystem::path(s.site.path()).parent_path();
  ASSERT_FALSE(std::filesystem::exists(above / "ESC.DT"));

  RunResult r = RunProgram("KDXQTX", s.site, "");
  EXPECT_EQ(r.exit_status, 0) << r.Describe();
  // The document header went to the drive's root, the site.
  ASSERT_TRUE(s.site.Exists("ESC.DT"));
  EXPECT_EQ(s.site.ReadRecord("ESC.DT", 1, 228).substr(1, 6), "VD0314");
  EXPECT_FALSE(std::filesystem::exists(above / "ESC.DT"));
  EXPECT_FALSE(std::filesystem::exists(above.parent_path() / "ESC.DT"));
}

// A card number below 1 (LastCardNumber -6 in the control record) ends
// through the handler with error 63, as a get or a put of that record
// would, before anything is locked.
TEST(DamagedInventoryRecordsTest, ACardNumberBelowOneIsABadRecordNumber) {
  InventorySite s;
  s.Title(1, "COCINA");
  s.Ingredient(2, "1010002", "HARINA", 0, 1, 10);
  s.Use(2, {{1, 3}});
  s.Control(0, 0, 0, -6);
  RunResult r = RunProgram("KDXQTX", s.site, "");
  EXPECT_EQ(r.exit_status, 1) << r.Describe();
  EXPECT_EQ(r.screen.At(23, 1, 23), "Error en los datos  63 ") << r.screen.Dump();
  EXPECT_THAT(r.stderr_text, HasSubstr("error 63 (bad record number)"));
}

}  // namespace
}  // namespace test_support
