// ADRQTX run headless: all 15 rows of the adjustment table blanked, with no
// screen; a run-time failure ends it with status 2 and a message.
#include <string>

#include "tables/table_program_test.h"
#include "tests/support/day_records.h"

namespace tables_test {
namespace {

constexpr char kTable[] = "AJUSTEAB.QUE";

TEST(AdrqtxTest, BlanksAllFifteenRows) {
  const std::string blank = test_support::AdjustmentBytes("", "");
  const std::string row16 = RecordBuilder(52, 'Z').Bytes();
  for (bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "existing table" : "missing table");
    test_support::Site site;
    if (existing) {
      for (int r = 1; r <= 15; ++r) {
        site.WriteRecord(kTable, r, test_support::AdjustmentBytes("94001", "X", r));
      }
      site.WriteRecord(kTable, 16, row16);
    }
    RunResult result = test_support::RunProgram("ADRQTX", site, "");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_EQ(result.stderr_text, "");
    for (int r = 1; r <= 15; ++r) EXPECT_EQ(site.ReadRecord(kTable, r, 52), blank) << r;
    EXPECT_EQ(site.RecordCount(kTable, 52), existing ? 16 : 15);
    if (existing) {
      EXPECT_EQ(site.ReadRecord(kTable, 16, 52), row16);
    }
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(result.screen.Row(row), Padded("", 80)) << row;
  }
}

TEST(AdrqtxTest, ARunTimeFailureEndsWithStatus2) {
  test_support::Site site;
  site.MakeDirectory(kTable);
  RunResult result = test_support::RunProgram("ADRQTX", site, "");
  EXPECT_EQ(result.exit_status, 2) << result.Describe();
  EXPECT_NE(result.stderr_text.find("ADRQTX: error "), std::string::npos) << result.stderr_text;
}

}  // namespace
}  // namespace tables_test
