// The demo site shows every build of the day closing: the alternate recipes
// of location 2 in DCPQTX2, the ideal-cost builds' whole reports, the
// waiter number of WSRQTX2, and a day run a second time handing over to the
// point-of-sale system's stand-in under \CORPOS. Its generator writes only
// into a new or empty directory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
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

const std::vector<test_support::EnvSetting> kNow = {{"VELOR_NOW", "2026-03-07 06:30"}};

void MakeDemoSite(const Site& site) {
  std::string make =
      std::string(VELOR_BIN_DIR) + "/MAKE_DEMO_SITE '" + site.path() + "' >/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
}

// A fresh demo site closed by one program.
RunResult CloseDemoDay(const char* program) {
  Site site;
  MakeDemoSite(site);
  return RunProgram(program, site, "", kNow);
}

// The concept lines of "VENTAS POR CDC" (a concept code at the start of the
// line), each with its row total, the last figure of the line.
std::map<std::string, double> ConceptTotals(const RunResult& result) {
  std::map<std::string, double> totals;
  for (const test_support::Page& page : result.pages) {
    for (const test_support::Line& line : page.lines) {
      const std::string& text = line.paper;
      if (text.size() < 8 || text[0] != '6' || text[7] != ' ') continue;
      bool code = true;
      for (int i = 1; i < 7; ++i) code = code && std::isdigit(static_cast<unsigned char>(text[i]));
      if (!code) continue;
      std::istringstream words(text);
      std::string word, last;
      while (words >> word) last = word;
      totals[text.substr(0, 7)] = std::stod(last);
    }
  }
  return totals;
}

std::vector<std::string> Codes(const std::map<std::string, double>& totals) {
  std::vector<std::string> codes;
  for (const auto& [code, total] : totals) codes.push_back(code);
  return codes;
}

TEST(DemoSiteTest, Dcpqtx2CostsLocationTwoUnderTheAlternateConcepts) {
  RunResult plain = CloseDemoDay("DCPQTX3");
  ASSERT_EQ(plain.exit_status, 0) << plain.Describe();
  RunResult alternate = CloseDemoDay("DCPQTX2");
  ASSERT_EQ(alternate.exit_status, 0) << alternate.Describe();
  SCOPED_TRACE(test_support::RenderAsText(alternate.pages));

  EXPECT_EQ(FindLine(plain.pages, "RECETAS DEL LOCAL 2"), nullptr);
  EXPECT_NE(FindLine(alternate.pages, "RECETAS DEL LOCAL 2"), nullptr);
  EXPECT_NE(FindLine(alternate.pages, "RECETA DEL LOCAL 2"), nullptr);
  // The units of each concept of the first group are split between it and
  // its alternate concept (6-05-item); no unit is lost or counted twice.
  std::map<std::string, double> plain_totals = ConceptTotals(plain);
  std::map<std::string, double> alternate_totals = ConceptTotals(alternate);
  double moved = 0;
  for (int item = 2; item <= 16; ++item) {
    char code[8], other[8];
    std::snprintf(code, sizeof code, "601%04d", item);
    std::snprintf(other, sizeof other, "605%04d", item);
    EXPECT_DOUBLE_EQ(alternate_totals[code] + alternate_totals[other], plain_totals[code]) << code;
    moved += alternate_totals[other];
  }
  EXPECT_GT(moved, 20);
  // The other groups' concepts name themselves as their alternate: their
  // lines of location 2 stay under them...
  EXPECT_DOUBLE_EQ(alternate_totals["6030005"], plain_totals["6030005"]);
  // ...but the last concept lies beyond the end of the XX2 file, so its
  // lines of location 2 go to the error list.
  const test_support::Line* error = FindLine(alternate.pages, "* PLU NO TIENE RECETA 2");
  ASSERT_NE(error, nullptr);
  EXPECT_NE(error->paper.find("PLU 51159"), std::string::npos) << error->paper;
  EXPECT_LT(alternate_totals["6040016"], plain_totals["6040016"]);
}

TEST(DemoSiteTest, IdealCostBuildsPrintTheirWholeReports) {
  RunResult plain = CloseDemoDay("DCPQTX3");
  ASSERT_EQ(plain.exit_status, 0) << plain.Describe();
  const std::vector<std::string> concepts = Codes(ConceptTotals(plain));
  ASSERT_GT(concepts.size(), 50u);
  for (const char* program : {"DCPQTX50", "DCPQTX100"}) {
    RunResult result = CloseDemoDay(program);
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    SCOPED_TRACE(program);
    EXPECT_NE(FindLine(result.pages, "%COSTO│%IDEAL"), nullptr);
    EXPECT_EQ(Codes(ConceptTotals(result)), concepts);
    EXPECT_NE(FindLine(result.pages, "ANALISIS DE LA VENTA"), nullptr);
    // The demo's adjustment PLUs have no "0" as second or third digit.
    EXPECT_NE(FindLine(result.pages, "ANALISIS DE AJUSTES"), nullptr);
    EXPECT_NE(FindLine(result.pages, "94111 CORTESIA"), nullptr);
    EXPECT_NE(FindLine(result.pages, "94112 DESCUENTO 10%"), nullptr);
  }
}

TEST(DemoSiteTest, Wsrqtx2FindsTheWaitersInItsOwnBytes) {
  RunResult result = CloseDemoDay("WSRQTX2");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_NE(FindLine(result.pages, "ANA LOPEZ 1"), nullptr)
      << test_support::RenderAsText(result.pages);
}

TEST(DemoSiteTest, ADayRunAgainHandsOverToThePointOfSaleStandIn) {
  struct Case {
    const char* program;
    const char* stand_in;
  };
  for (const Case& c : {Case{"DCPQTX3", "\\CORPOS\\PSMENU"}, Case{"DCPQTX2", "\\CORPOS\\PSMENU"},
                        Case{"UPOQTX", "\\CORPOS\\PSMEN3"}, Case{"WSRQTX", "\\CORPOS\\PSMEN2"}}) {
    SCOPED_TRACE(c.program);
    Site site;
    MakeDemoSite(site);
    RunResult first = RunProgram(c.program, site, "", kNow);
    ASSERT_EQ(first.exit_status, 0) << first.Describe();
    EXPECT_EQ(first.stdout_text.find("would start here"), std::string::npos);
    std::string closing = site.Exists("CIERRE.DWK") ? site.ReadFile("CIERRE.DWK") : "";

    RunResult again = RunProgram(c.program, site, "", kNow);
    EXPECT_EQ(again.exit_status, 0) << again.Describe();
    EXPECT_FALSE(again.printed);
    EXPECT_NE(again.stdout_text.find(std::string(c.stand_in) + " of the point-of-sale system"),
              std::string::npos)
        << again.Describe();
    EXPECT_EQ(again.stderr_text.find("error"), std::string::npos) << again.stderr_text;
    if (!closing.empty()) {
      EXPECT_EQ(site.ReadFile("CIERRE.DWK"), closing);
    }
  }
}

TEST(DemoSiteTest, TheGeneratorLeavesADirectoryInUseAlone) {
  Site site;
  site.WriteText("CIERRE.DWK", "260306260307");
  std::string make =
      std::string(VELOR_BIN_DIR) + "/MAKE_DEMO_SITE '" + site.path() + "' 2>/dev/null";
  int status = std::system(make.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(site.ReadFile("CIERRE.DWK"), "260306260307");
  EXPECT_FALSE(site.Exists("CORVAN.DWK"));
}

}  // namespace
