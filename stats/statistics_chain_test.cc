// The chain of a statistics day: WSRQTX starts the real PLRQTX, which
// starts the installation's "PLUDWK.BAT"; the three share one key script,
// each taking its keys in turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "stats/statistics_program_test.h"

namespace stats {
namespace {

using statistics_site::SaleLine;
using test_support::FindLine;
using test_support::Line;
using test_support::RunResult;

// WSRQTX's rankings poll the keyboard once per waiter slot in each of its
// three builds; the PLU statistics poll first in their own builds.
constexpr int kWaiterRankingPolls = 3 * 750;
constexpr char kPausePrompt[] = "<CR> para continuar    <C > para cancelar";

class StatisticsChainTest : public StatisticsProgramTest {
 protected:
  StatisticsChainTest() {
    std::filesystem::remove(site.PathOf("CORPOS/PLRQTX"));
    std::filesystem::create_symlink(std::string(VELOR_BIN_DIR) + "/PLRQTX",
                                    site.PathOf("CORPOS/PLRQTX"));
    site.WriteText("PLUDWK.BAT", "printf '%s' \"$VELOR_KEYS\" > BATCH.KEYS\n");
    site.WriteText("ASC-B", statistics_site::PluNameLine("41111", "ENSALADA"));
    SaleLine food, drink;
    food.plu = "41111";
    food.amount = "   60.00";
    drink.plu = "12222";
    drink.amount = "   40.00";
    drink.waiter = "0002";
    UseDay({food, drink});
  }
};

TEST_F(StatisticsChainTest, OneKeyScriptServesTheWholeChainInOrder) {
  // WSRQTX pauses at its first poll and goes on with Enter; its other polls
  // take the "x"s; PLRQTX hands "PC" to the batch file, then pauses at its
  // first poll and cancels that build with C.
  std::string keys = "P{Enter}" + std::string(kWaiterRankingPolls - 1, 'x') + "PC";
  RunResult result = Run("WSRQTX", keys);
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);

  EXPECT_EQ(site.ReadFile("BATCH.KEYS"), "PC");
  int pauses = 0;
  for (const test_support::Screen& screen : result.screen_log) {
    if (screen.Contains(kPausePrompt)) ++pauses;
  }
  EXPECT_EQ(pauses, 2);
  // One log for the chain: PLRQTX counts its own waits from 1 and writes its
  // end before WSRQTX goes on with its own count and ends.
  std::vector<std::string> headers;
  for (const test_support::Screen& screen : result.screen_log) headers.push_back(screen.header);
  EXPECT_EQ(headers, (std::vector<std::string>{"== wait 1", "== wait 1", "== end", "== end"}));

  // Both reports, the waiters' whole, the food section of the PLUs without
  // its year ranking (the cancelled build), the beverages whole.
  const Line* waiter_row = FindLine(result.pages, "  1 0001");
  ASSERT_NE(waiter_row, nullptr);
  EXPECT_EQ(waiter_row->At(90, 4), "0001");
  const Line* food_row = FindLine(result.pages, "  1 41111 ENSALADA");
  ASSERT_NE(food_row, nullptr);
  EXPECT_EQ(food_row->At(46, 5), "41111");
  EXPECT_EQ(food_row->At(89, 5), "     ");
  const Line* drink_row = FindLine(result.pages, "  1 12222");
  ASSERT_NE(drink_row, nullptr);
  EXPECT_EQ(drink_row->At(89, 5), "12222");
  EXPECT_EQ(site.ReadFile("CIERRE2.DWK"), "260306");
}

}  // namespace
}  // namespace stats
