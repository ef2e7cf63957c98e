// The start that ADEQTX, IGTQTX and SCEQTX share: the site title of
// "TITULO.QUE" centred in the header, and a header date left blank when
// the system date is not valid (HPEQTX shows the fallback date instead).
#include <string>

#include "tables/table_program_test.h"

namespace tables_test {
namespace {

const char* const kEditors[] = {"ADEQTX", "IGTQTX", "SCEQTX"};

TEST(EditorFrameTest, TheSiteTitleIsCentredWithoutTrailingBlanks) {
  struct Case {
    const char* what;
    bool file;
    std::string stored;
    int col;  // where the title starts
    std::string shown;
  };
  const Case cases[] = {
      {"trailing blanks cut", true, Padded("EL MIRADOR", 20), 35, "EL MIRADOR"},
      {"leading blanks kept", true, Padded("   EL MIRADOR", 20), 34, "   EL MIRADOR"},
      {"all blanks kept whole", true, std::string(20, ' '), 30, std::string(20, ' ')},
      {"a missing file", false, "", 30, std::string(20, ' ')},
  };
  for (const Case& c : cases) {
    for (const char* program : kEditors) {
      SCOPED_TRACE(std::string(c.what) + " in " + program);
      TableSite t;
      if (c.file) t.site.WriteText("TITULO.QUE", c.stored);
      RunResult result = t.RunWith(program, "{Esc}");
      ASSERT_EQ(result.exit_status, 0) << result.Describe();
      const Screen& screen = Wait(result, 1);
      EXPECT_EQ(screen.At(3, c.col, static_cast<int>(c.shown.size())), c.shown);
      // The band of the frame is overwritten only where the title lies.
      EXPECT_EQ(screen.At(3, c.col - 1, 1), "█");
      EXPECT_EQ(screen.At(3, c.col + static_cast<int>(c.shown.size()), 1), "█");
      ASSERT_TRUE(t.site.Exists("TITULO.QUE"));
      if (!c.file) {
        EXPECT_EQ(t.site.ReadFile("TITULO.QUE"), "");
      }
    }
  }
}

TEST(EditorFrameTest, AnInvalidSystemDateLeavesTheHeaderDateBlank) {
  for (const char* program : kEditors) {
    SCOPED_TRACE(program);
    TableSite t;
    RunResult result = t.RunWith(program, "{Esc}", {{"VELOR_NOW", "2026-13-07 21:45"}});
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_EQ(Wait(result, 1).At(2, 2, 4), "█--█");
  }
  TableSite t;
  RunResult result =
      t.RunWith("HPEQTX", "{Enter}{Enter}{Enter}{Esc}", {{"VELOR_NOW", "2026-13-07 21:45"}});
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(Wait(result, 4).At(2, 3, 11), "01-Jun-1993");
}

}  // namespace
}  // namespace tables_test
