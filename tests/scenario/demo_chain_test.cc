// The chain that the README's main command runs on the demo site: the day
// closing, the recipe explosion and the inventory posting, one after the
// other on the same files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/print_decoder.h"
#include "tests/support/program_runner.h"
#include "tests/support/site_builder.h"

namespace {

using test_support::FindLine;
using test_support::RunProgram;
using test_support::RunResult;
using test_support::Site;

using test_support::DoubleAt;

TEST(DemoChainTest, ClosesExplodesAndPostsTheDemoDay) {
  Site site;
  std::string make =
      std::string(VELOR_BIN_DIR) + "/MAKE_DEMO_SITE '" + site.path() + "' >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  const std::vector<test_support::EnvSetting> now = {{"VELOR_NOW", "2026-03-07 06:30"}};

  RunResult day = RunProgram("DCPQTX3", site, "", now);
  ASSERT_EQ(day.exit_status, 0) << day.Describe();
  EXPECT_NE(FindLine(day.pages, "VENTAS POR CDC"), nullptr);
  EXPECT_NE(FindLine(day.pages, "ANALISIS DE LA VENTA"), nullptr);
  EXPECT_NE(FindLine(day.pages, "ANALISIS DE AJUSTES"), nullptr);
  // Every check of the intake has its line in the error list.
  for (const char* error :
       {"* POS NO EXISTE EN TABLA", "* SUP NO EXISTE EN TABLA", "* ALM NO EXISTE EN TABLA",
        "* PLU NO TIENE RECETA", "* REGISTRO INCORRECTO", "* REGISTRO EN LOOP",
        "* CONCEPTO NO TIENE TIPO A o B"}) {
    EXPECT_NE(FindLine(day.pages, error), nullptr) << error;
  }
  EXPECT_EQ(site.ReadRecord("CIERRE.DWK", 1, 17).substr(0, 12), "260306260307");

  RunResult explosion = RunProgram("QINQTX", site, "", now);
  ASSERT_EQ(explosion.exit_status, 0) << explosion.Describe();
  EXPECT_NE(FindLine(explosion.pages, "SALIDAS POR ALMACEN"), nullptr);
  // Ingredient 1-01-0002 is used by the demo's recipes in the three centres.
  std::string use = site.ReadRecord("LCIDEM.DWK", 2, 936);
  EXPECT_GT(DoubleAt(use, 1) + DoubleAt(use, 9) + DoubleAt(use, 17), 0);

  RunResult posting = RunProgram("KDXQTX", site, "", now);
  ASSERT_EQ(posting.exit_status, 0) << posting.Describe();
  EXPECT_NE(FindLine(posting.pages, "EXISTENCIAS"), nullptr);
  // Documents follow the control record's last number (120).
  std::string control = site.ReadRecord("CTLDEM.DAT", 1, 535);
  int16_t last_document = 0;
  std::memcpy(&last_document, control.data(), sizeof last_document);
  EXPECT_GT(last_document, 120);
  EXPECT_EQ(site.ReadRecord("SADDEM.DAT", 121, 228).substr(1, 6), "VD0306");
  // The three settings flags are cleared after a document.
  std::string settings = site.ReadRecord("CORCRT.GRL", 1, 104);
  EXPECT_EQ(settings[96], '0');
  EXPECT_EQ(settings[99], '0');
  EXPECT_EQ(settings[100], '0');
  EXPECT_EQ(settings[97], '1');
}

}  // namespace
