// The chain that the README's main command runs on the demo site: the day
// closing, the recipe explosion, the UPC posting and the inventory posting,
// one after the other on the same files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

  // The demo's ticket of articles sold by bar code: the three ingredients
  // with one, which no recipe names, sold 2, 2.5 and 3 in warehouses 1, 2
  // and 3.
  std::vector<int> articles;
  for (int k = 1;; ++k) {
    std::string stock = site.ReadRecord("EXIDEM.ALM", k, 2941);
    if (stock.empty()) break;
    if (stock.substr(2895, 7) == "7501000") articles.push_back(k);
  }
  ASSERT_EQ(articles.size(), 3u);
  auto day_use = [&](int record, int w) {
    return DoubleAt(site.ReadRecord("LCIDEM.DWK", record, 936), 1 + (w - 1) * 8);
  };
  for (int k : articles) {
    for (int w = 1; w <= 9; ++w) EXPECT_EQ(day_use(k, w), 0) << k << " " << w;
  }
  RunResult upc = RunProgram("UPOQTX", site, "", now);
  ASSERT_EQ(upc.exit_status, 0) << upc.Describe();
  EXPECT_NE(FindLine(upc.pages, "SALIDAS POR ALMACEN UPCs"), nullptr);
  for (const char* error :
       {"* POS NO EXISTE EN TABLA", "* SUP NO EXISTE EN TABLA", "* ALM NO EXISTE EN TABLA",
        "* UPC NO TIENE INSUMO ASOCIADO", "* PTR UPC INCORRECTO", "* INSUMO NO EXISTE",
        "* REGISTRO INCORRECTO", "* REGISTRO EN LOOP"}) {
    EXPECT_NE(FindLine(upc.pages, error), nullptr) << error;
  }
  EXPECT_EQ(day_use(articles[0], 1), 2);
  EXPECT_EQ(day_use(articles[1], 2), 2.5);
  EXPECT_EQ(day_use(articles[2], 3), 3);
  // The report lists the articles alone; their cost is a share of what
  // the lines that reached the warehouse checks sold, net of the 15 % tax.
  EXPECT_NE(FindLine(upc.pages, "TOTAL GLOBAL  :        3  INSUMOS"), nullptr);
  EXPECT_NE(FindLine(upc.pages, "TOTAL DE VENTA:  $       1,022.61"), nullptr);
  EXPECT_NE(FindLine(upc.pages, "COSTO DE VENTA:  $         456.00   44.6%"), nullptr);
  EXPECT_EQ(site.ReadRecord("CIERRER.DWK", 1, 17).substr(0, 12), "260306260307");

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
