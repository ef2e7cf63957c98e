/*
 * Checks the report page top by printing it to a fake printer and decoding the output into lines,
 * with their text by column and their print mode. The Print helper adds a "|" and a line end,
 * which marks where the fifth line was left open and completes it. The two tests use an even and
 * an odd width to show how the centring rounds.
 */
#include "common/report_page.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/env.h"
#include "tests/support/print_decoder.h"

namespace common {
namespace {

struct ReportPageTest : ::testing::Test {
  ReportPageTest() : lib(*fake.env, common::Edition::kA) {
    lib.state.CompanyName = "RESTAURANTE DE PRUEBA";  // 21 characters
    lib.state.HeaderDay = "07";
    lib.state.HeaderMonth = "Mar";
    lib.state.HeaderYear = "2026";
    lib.env().printer().SetWidth(150);
  }
  std::vector<test_support::Line> Print(const ReportPageTop& top) {
    platform::PrinterPort& printer = lib.env().printer();
    PrintReportPageTop(lib, printer, top);
    printer.Print("|");  // where the page top left the fifth line
    printer.NewLine();
    std::vector<test_support::Page> pages = test_support::DecodePrintout(fake.printed());
    // With nothing decoded, an empty list lets the size assertion fail instead of reading a page
    // that is not there.
    return pages.empty() ? std::vector<test_support::Line>() : pages[0].lines;
  }

  // Declared before lib, which is built on its env and so must be destroyed first.
  platform::FakeEnv fake;
  common::Library lib;
};

TEST_F(ReportPageTest, PrintsRuleDateTitleAndCentredCompany) {
  std::vector<test_support::Line> lines = Print({.width = 76,
                                                 .page_column = 68,
                                                 .page_number = 12,
                                                 .title_column = 16,
                                                 .title = "EXISTENCIAS"});
  ASSERT_EQ(lines.size(), 5u);

  std::string rule;
  for (int i = 0; i < 76; ++i) rule += "═";
  EXPECT_EQ(lines[0].paper, rule);
  EXPECT_EQ(lines[0].mode, 8);

  EXPECT_EQ(lines[1].At(2, 18), "FECHA: 07-Mar-2026");
  // The picture pads 12 to three places, so the nine characters end at column 76, under the end of
  // the rule.
  EXPECT_EQ(lines[1].At(68, 9), "HOJA:  12");
  EXPECT_EQ(lines[1].mode, 0);

  EXPECT_EQ(lines[2].At(16, 11), "EXISTENCIAS");
  EXPECT_EQ(lines[2].ModeAt(16), 40);

  // (76 - 21) / 2 blanks before the name, rounded down.
  EXPECT_EQ(lib.state.CenterColumn, 28);
  EXPECT_EQ(lines[3].At(28, 21), "RESTAURANTE DE PRUEBA");
  EXPECT_EQ(lines[3].At(27, 1), " ");
  EXPECT_EQ(lines[3].mode, 0);

  EXPECT_EQ(lines[4].At(1, 17), " INTERFASE VELOR|");
  EXPECT_EQ(lines[4].end_mode, 0);
}

TEST_F(ReportPageTest, WidthMovesTheRuleAndTheCentring) {
  std::vector<test_support::Line> lines = Print(
      {.width = 77, .page_column = 69, .page_number = 1, .title_column = 13, .title = "SALIDAS"});
  ASSERT_EQ(lines.size(), 5u);
  std::string rule;
  for (int i = 0; i < 77; ++i) rule += "═";
  EXPECT_EQ(lines[0].paper, rule);
  EXPECT_EQ(lines[1].At(69, 9), "HOJA:   1");
  EXPECT_EQ(lines[2].At(13, 7), "SALIDAS");
  // (77 - 21) / 2 is 28 blanks, so the name starts at column 29.
  EXPECT_EQ(lib.state.CenterColumn, 29);
  EXPECT_EQ(lines[3].At(29, 21), "RESTAURANTE DE PRUEBA");
}

}  // namespace
}  // namespace common
