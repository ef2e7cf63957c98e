// Every editor opened on the demo site, as a new user would: the site name
// of "TITULO.QUE" in the header, the window of "POSPRM.QUE" in HPEQTX, and
// RTLQTX leaving the demo day (all of its afternoon) as it was.
#include <cstdlib>
#include <string>

#include "tables/table_program_test.h"

namespace tables_test {
namespace {

class DemoTablesTest : public TableProgramTest {
 protected:
  void SetUp() override {
    std::string command =
        std::string(VELOR_BIN_DIR) + "/MAKE_DEMO_SITE " + site.path() + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
};

TEST_F(DemoTablesTest, EveryEditorOpensOnTheDemoSite) {
  for (const char* program : {"ADEQTX", "IGTQTX", "SCEQTX"}) {
    RunResult result = RunWith(program, "{Esc}");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_EQ(Wait(result, 1).At(3, 33, 15), "LA PLAZA CENTRO") << program;
    EXPECT_EQ(result.screen.At(23, 2, 17), "FIN DE PROCESO...") << program;
  }
  RunResult result = RunWith("HPEQTX", "{Enter}{Enter}{Enter}{Esc}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  const Screen& screen = Wait(result, 4);
  EXPECT_EQ(screen.At(6, 7, 4), "2200");
  EXPECT_EQ(screen.At(7, 7, 4), "2359");
  EXPECT_EQ(screen.At(8, 7, 2), "02");
  EXPECT_EQ(screen.At(10, 7, 1), "1");

  std::string day = site.ReadFile("ORDER1.QUE");
  result = RunWith("RTLQTX", "");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(site.ReadFile("ORDER1.QUE"), day);
}

}  // namespace
}  // namespace tables_test
