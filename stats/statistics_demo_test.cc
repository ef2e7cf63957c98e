// The demo site's statistics set: WSRQTX runs on it as a new user would
// run it, starts the built PLRQTX, and both reports come out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/print_decoder.h"
#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"

namespace stats {
namespace {

using test_support::FindLine;

TEST(StatisticsDemoTest, WaiterAndPluReportsOfTheDemoDay) {
  test_support::Site site;
  std::string make =
      std::string(VELOR_BIN_DIR) + "/MAKE_DEMO_SITE '" + site.path() + "' >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);

  test_support::RunResult result =
      test_support::RunProgram("WSRQTX", site, "", {{"VELOR_NOW", "2026-03-07 06:30"}});
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  std::string printout = test_support::RenderAsText(result.pages);
  SCOPED_TRACE(printout);
  EXPECT_NE(FindLine(result.pages, "VENTAS POR MESERO"), nullptr);
  EXPECT_NE(FindLine(result.pages, "ANA LOPEZ 1"), nullptr);  // named from POS-B
  EXPECT_NE(FindLine(result.pages, "VENTAS POR PLU"), nullptr);
  EXPECT_NE(FindLine(result.pages, "ALIMENTOS"), nullptr);
  EXPECT_NE(FindLine(result.pages, "BEBIDAS"), nullptr);
  EXPECT_NE(FindLine(result.pages, "TACOS AL PASTOR"), nullptr);  // named from ASC-B
  EXPECT_EQ(site.ReadFile("CIERRE2.DWK"), "260306");

  // The day is now done: a second run goes back to the point-of-sale menu.
  test_support::RunResult again =
      test_support::RunProgram("WSRQTX", site, "", {{"VELOR_NOW", "2026-03-07 06:35"}});
  EXPECT_EQ(again.exit_status, 0) << again.Describe();
  EXPECT_FALSE(again.printed);
  EXPECT_NE(again.stdout_text.find("PSMEN2"), std::string::npos) << again.Describe();
}

}  // namespace
}  // namespace stats
