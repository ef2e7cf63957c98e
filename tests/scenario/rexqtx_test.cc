// REXQTX and REVQTX run headless: "RETAIL.QTX" and "INDICE.QTX" read at
// their byte positions, the print-out and the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/scenario/fuel_site.h"
#include "tests/support/program_runner.h"

namespace {

using fuel_site::Article;
using fuel_site::FuelLine;
using fuel_site::ReadArticle;
using fuel_site::SaleLine;
using fuel_site::SaleLineBytes;
using fuel_site::TypedBytes;
using test_support::RunResult;

std::string RetailLine(const std::string& plu, const std::string& quantity,
                       const std::string& price, char mark = 'R') {
  return SaleLineBytes({.plu = plu,
                        .description = "ARTICULO",
                        .retail_quantity = quantity,
                        .unit_price = price,
                        .amount = "   99.00",
                        .line_mark = mark});
}

// The site lives as long as one test, so a second run in the same test finds the files the first
// one left; several tests depend on that.
class RetailExportTest : public ::testing::Test {
 protected:
  // No keys are sent, as these programs ask nothing. The printout kept here belongs to the latest
  // run and serves the failure messages.
  RunResult Run(const std::string& program) {
    RunResult result = test_support::RunProgram(program, site, "");
    printout = test_support::RenderAsText(result.pages);
    return result;
  }
  // Record 1 of the export: the record count left-aligned in six columns, the date as year, month,
  // day in the next six, then blanks. Articles start at record 2.
  std::string Header() { return site.ReadRecord(fuel_site::kRetail, 1, 34); }

  test_support::Site site;
  std::string printout;
};

// Equal codes merge: 12345 is sold as 2 at 10.00 and 3 at 9.50, giving quantity 5 at the later
// price, 9.5. The fuel line, the marks ' ' and 'G', the voided line, the one with skip mark 'f'
// and 95001 give no article. The type 7 record does not stop REXQTX, since 12345 and 00012 after
// it still count.
TEST_F(RetailExportTest, RexqtxMergesSortsAndCountsTheRLines) {
  fuel_site::WriteDay(site, "031526",
                      {
                          RetailLine("30001", "     1", " 4.00"),
                          RetailLine("12345", "     2", "10.00"),
                          FuelLine("1400", "  7", "  20.00", "  250.00", "12346"),
                          RetailLine("12347", "     9", " 1.00", ' '),
                          RetailLine("12348", "     9", " 1.00", 'G'),
                          SaleLineBytes({.void_mark = 'V',
                                         .plu = "12349",
                                         .retail_quantity = "1",
                                         .unit_price = "1",
                                         .line_mark = 'R'}),
                          SaleLineBytes({.plu = "12350",
                                         .retail_quantity = "1",
                                         .unit_price = "1",
                                         .line_mark = 'R',
                                         .skip_mark = 'f'}),
                          RetailLine("95001", "     1", " 1.00"),
                          TypedBytes('7'),
                          RetailLine("12345", "     3", " 9.50"),
                          RetailLine("00012", "   1.5", " 2.25"),
                      });
  // A record of type X ends the scan: the line after it is not read.
  site.WriteRecord(fuel_site::kSales, 51, TypedBytes('X'));
  // If the scan ran past type X, 40001 would become a fourth article and the count below would be
  // 5.
  site.WriteRecord(fuel_site::kSales, 52, RetailLine("40001", "     1", " 1.00"));

  RunResult result = Run("REXQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  // The count takes in the header: 3 articles + 1 = 4. The sales file's 031526 is month, day, year
  // and comes out as 260315.
  EXPECT_EQ(Header(), "4     260315" + std::string(22, ' '));
  ASSERT_EQ(site.RecordCount(fuel_site::kRetail, 34), 4);
  // In code order, not in the order of sale: 00012 was sold last and comes first.
  const Article expected[] = {
      {"01    ", "00012       ", 1.5, 2.25},
      {"01    ", "12345       ", 5, 9.5},
      {"01    ", "30001       ", 1, 4},
  };
  // Article i stands in record i + 2, after the header and because records count from 1.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Article a = ReadArticle(site, i + 2);
    EXPECT_EQ(a.department, expected[i].department);
    EXPECT_EQ(a.code, expected[i].code);
    EXPECT_DOUBLE_EQ(a.quantity, expected[i].quantity);
    EXPECT_DOUBLE_EQ(a.price, expected[i].price);
  }
  // The work file stays: the sorted articles, each followed by the integer 1.
  ASSERT_EQ(site.RecordCount(fuel_site::kRetailIndex, 36), 3);
  std::string first = site.ReadRecord(fuel_site::kRetailIndex, 1, 36);
  EXPECT_EQ(first.substr(0, 34), site.ReadRecord(fuel_site::kRetail, 2, 34));
  // The length must be given, since the second byte is zero and a plain literal would end before
  // it. The integer is stored low byte first, and 34 + 2 makes the 36-byte record.
  EXPECT_EQ(first.substr(34), std::string("\x01\x00", 2));
  EXPECT_FALSE(result.printed);
  EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
  EXPECT_TRUE(result.screen.Contains("INTERFASE VELOR"));
  EXPECT_TRUE(result.screen.Contains("Ventas-->Inventarios"));
  EXPECT_EQ(fuel_site::UnshadedWorkRows(result.screen), "");
}

// 17 articles and the header give 18; a two-digit count still starts in the first column, with
// four blanks before the date.
TEST_F(RetailExportTest, SeventeenArticlesGiveTheCountEighteen) {
  std::vector<std::string> lines;
  // The codes run from 20001 to 20017, so the sorted order is the order of writing and the last
  // one lands in record 18.
  for (int i = 0; i < 17; ++i) lines.push_back(RetailLine(std::to_string(20001 + i), "1", "1"));
  fuel_site::WriteDay(site, "031526", lines);
  RunResult result = Run("REXQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(Header().substr(0, 12), "18    260315");
  EXPECT_EQ(site.RecordCount(fuel_site::kRetail, 34), 18);
  EXPECT_EQ(ReadArticle(site, 18).code, "20017       ");
}

// An export with records in it blocks both programs, whichever of them wrote it. They still end
// normally, with exit status 0 and the closing message, so the printed box and the untouched file
// are what tell a refusal.
TEST_F(RetailExportTest, AnExportNotYetTakenIsRefusedAndLeftAsItWas) {
  fuel_site::WriteDay(site, "031526", {RetailLine("12345", "1", "1")});
  // The waiting export has one article, so its count is 2, and it is dated the day before the
  // sales file.
  fuel_site::WriteRetailExport(site, "2", "260314", {{"01    ", "55555       ", 3, 2}});
  std::string before = site.ReadFile(fuel_site::kRetail);
  for (const char* program : {"REXQTX", "REVQTX"}) {
    SCOPED_TRACE(program);
    RunResult result = Run(program);
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    EXPECT_EQ(site.ReadFile(fuel_site::kRetail), before);
    ASSERT_EQ(result.pages.size(), 1u) << printout;
    EXPECT_TRUE(result.pages[0].form_feed);
    const std::vector<test_support::Line>& lines = result.pages[0].lines;
    // The box's text stands on the even indexes; the lines between are counted but not compared.
    ASSERT_EQ(lines.size(), 7u) << printout;
    EXPECT_EQ(lines[0].paper, std::string(39, ' ') + "╒═════════════════════════════════════╕");
    EXPECT_EQ(lines[2].paper, std::string(39, ' ') + "│ CUIDADO: Este proceso no se realizó │");
    EXPECT_EQ(lines[4].paper, std::string(39, ' ') + "│ del dia anterior en inventarios.    │");
    EXPECT_EQ(lines[6].paper, std::string(39, ' ') + "╘═════════════════════════════════════╛");
    EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
  }
}

// Month 99 is no date, and the export is created but stays empty. Its mere existence then blocks
// the next run: REVQTX prints the warning box although there is nothing in the file to take.
TEST_F(RetailExportTest, AnInvalidDateLeavesAnEmptyExportThatLaterRunsRefuse) {
  fuel_site::WriteDay(site, "991399", {RetailLine("12345", "1", "1")}, /*pad_to_50=*/false);
  RunResult result = Run("REXQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  ASSERT_TRUE(site.Exists(fuel_site::kRetail));
  EXPECT_EQ(site.ReadFile(fuel_site::kRetail), "");
  ASSERT_EQ(result.pages.size(), 1u) << printout;
  ASSERT_EQ(result.pages[0].lines.size(), 1u) << printout;
  EXPECT_EQ(result.pages[0].lines[0].raw,
            ">>> LA FECHA 991399 DEL ARCHIVO ORDER1.QUE ES INCORRECTA");
  EXPECT_TRUE(result.pages[0].form_feed);

  RunResult again = Run("REVQTX");
  ASSERT_EQ(again.exit_status, 0) << again.Describe();
  EXPECT_EQ(site.ReadFile(fuel_site::kRetail), "");
  EXPECT_NE(test_support::FindLine(again.pages, "CUIDADO"), nullptr);
}

// Three dates compete: 010126 in record 1, 041026 in record 50 and 051126 in the ticket at 60.
// Record 50 wins and gives 260410.
TEST_F(RetailExportTest, RexqtxTakesTheDateOfRecord50WhateverItsType) {
  // Record 50 is a link record with date bytes; a ticket at record 60 is
  // not looked at.
  fuel_site::WriteDay(site, "010126", {RetailLine("12345", "1", "1")}, /*pad_to_50=*/false);
  // Record 1 is the header and record 2 the sale line, so the filling starts at 3 and leaves no
  // gap before record 50.
  for (int n = 3; n < 50; ++n) site.WriteRecord(fuel_site::kSales, n, TypedBytes('2'));
  site.WriteRecord(fuel_site::kSales, 50, TypedBytes('2', "041026"));
  site.WriteRecord(fuel_site::kSales, 60, fuel_site::TicketBytes("051126"));
  ASSERT_EQ(Run("REXQTX").exit_status, 0);
  EXPECT_EQ(Header().substr(0, 12), "2     260410");

  // Without a valid date there, the header date of record 1.
  site.WriteRecord(fuel_site::kSales, 50, TypedBytes('2', "      "));
  // Without this the second run would find the first export, refuse, and leave the header at
  // 260410.
  std::remove(site.PathOf(fuel_site::kRetail).c_str());
  ASSERT_EQ(Run("REXQTX").exit_status, 0);
  EXPECT_EQ(Header().substr(0, 12), "2     260101");
}

// The bar code is the key where there is one, otherwise the PLU, so 12345 splits into two
// articles. With bar code: 4 + 1 = 5 at the last line's 7 / 1 = 7. Without: 2 at 10 / 2 = 5.
// Unlike REXQTX, a skip mark 'f' does not drop the line; the fuel line and 94001 give no article.
TEST_F(RetailExportTest, RevqtxExportsNonFuelLinesByBarCodeOrPlu) {
  fuel_site::WriteDay(
      site, "010126",
      {
          SaleLineBytes({.plu = "12345",
                         .upc = "750100000123",
                         .decimal_quantity = "       4",
                         .amount = "   30.00"}),
          SaleLineBytes({.plu = "12345", .decimal_quantity = "       2", .amount = "   10.00"}),
          SaleLineBytes({.plu = "23456", .amount = "    8.00", .skip_mark = 'f'}),
          FuelLine("0800", "  3", " 30.000", "  400.00"),
          SaleLineBytes({.plu = "94001", .decimal_quantity = "1", .amount = "   -5.00"}),
          SaleLineBytes({.plu = "12345",
                         .upc = "750100000123",
                         .decimal_quantity = "       1",
                         .amount = "    7.00"}),
      },
      /*pad_to_50=*/false);
  // The first ticket from record 50 on gives the date; then a record of
  // type 7 ends the scan.
  for (int n = 8; n < 60; ++n) site.WriteRecord(fuel_site::kSales, n, TypedBytes('2'));
  // This date must win over the header's 010126; the type 2 records before it carry none.
  site.WriteRecord(fuel_site::kSales, 60, fuel_site::TicketBytes("031526"));
  site.WriteRecord(fuel_site::kSales, 61, TypedBytes('7'));
  // Behind the type 7 record, so it must not be exported; in REXQTX the same type lets the scan go
  // on.
  site.WriteRecord(fuel_site::kSales, 62,
                   SaleLineBytes({.plu = "55555", .decimal_quantity = "1", .amount = "1"}));

  RunResult result = Run("REVQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(Header().substr(0, 12), "4     260315");
  // 23456 was sold without a quantity: it is kept with quantity 0 and price 0, and its amount of
  // 8.00 is not divided by zero.
  const Article expected[] = {
      {"01    ", "12345       ", 2, 5},
      {"01    ", "23456       ", 0, 0},
      {"01    ", "750100000123", 5, 7},
  };
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Article a = ReadArticle(site, i + 2);
    EXPECT_EQ(a.code, expected[i].code);
    EXPECT_DOUBLE_EQ(a.quantity, expected[i].quantity);
    EXPECT_DOUBLE_EQ(a.price, expected[i].price);
  }
  // Header and three articles; a fourth would mean that 55555 had been read.
  EXPECT_EQ(site.RecordCount(fuel_site::kRetail, 34), 4);
}

// REVQTX gets no unit price from the line and works it out: 30.00 / 4 = 7.5.
TEST_F(RetailExportTest, RevqtxUnitPriceIsTheAmountOverTheQuantity) {
  fuel_site::WriteDay(
      site, "031526",
      {SaleLineBytes({.plu = "12345", .decimal_quantity = "4", .amount = "30.00"})});
  ASSERT_EQ(Run("REVQTX").exit_status, 0);
  EXPECT_DOUBLE_EQ(ReadArticle(site, 2).price, 7.5);
}

}  // namespace
