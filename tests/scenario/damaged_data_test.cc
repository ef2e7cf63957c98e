// Damaged data stays contained: a code structure that no item code can
// hold ends every program that reads it before anything is written, and a
// real that is no number (NaN, an infinity) never reaches a stored total.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "tests/scenario/cut_points.h"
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

}  // namespace
}  // namespace test_support
