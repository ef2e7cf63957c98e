/*
 * Exercises the intake of sale lines against a simulated site: each test writes records into the
 * site's files, opens the day, runs one entry point, then compares the run totals, the printed
 * paper and the adjustment table with worked figures. The sale line sits at record 3 in the tests
 * that take one in, with its link record at 4 and the chain from 5 on. Proration is tested alone
 * through InHand, while TakeIn drives the whole path from intake to posting or error line. Files
 * are arranged before Open, except for index entries, which are replaced after it.
 */
#include "dayinterface/sale_line_intake.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dayinterface/day_test_site.h"
#include "platform/coding.h"

namespace dayinterface {
namespace {

using costing::testing::ConceptSpec;
using costing::testing::PutRecord;
using testing::AdjustmentBytes;
using testing::DayTestSite;
using testing::LinkBytes;
using testing::SaleLine;
using testing::SaleLineBytes;

// Concept 2 (6-01-0002, class A, unit cost 10.00) sold under PLU 10001;
// terminal 1 routes super-category 1 to centre 3.
void StandardSite(DayTestSite& site) {
  site.parameter.RawText(318, 10, "11   1    ");
  costing::testing::PutRecord(site.files(), "INGABC.DAT", 123, 1,
                              costing::testing::IngredientBytes("1010001", 10.0));
  costing::testing::ConceptSpec food;
  food.description = "FILETE";
  // One unit of an ingredient costing 10.00 gives the concept its unit cost of 10.00. The posting
  // test relies on this figure when it expects 1.5 in the adjustment table.
  food.list1 = {{"1010001", 1.0f}};
  food.sales_class = 'A';
  site.PutConcept(2, food, "10001");
  // Centre 3 is counted at index 2 of FoodSalesByCentre, so the tests look there for the sales of
  // a posted standard line.
  site.PutRouting(1, 1, '3');
}

// Takes in the sale line at record n of the day file.
LineInHand TakeIn(DayTestSite& site, int n) {
  // Reads the record back from the day file, so the bytes laid out by PutSale pass through Decode
  // as well. Call it after Open, since it works on site.day.
  return ProcessSaleLine(site.day,
                         costing::SaleRecord::Decode(site.Record(testing::kSalesFile, 128, n)), n);
}

// The sale line at record n of the day file in hand, before its intake.
LineInHand InHand(DayTestSite& site, int n) {
  // Only the record and its number are filled in. A test that prorates directly must set
  // LineNetAmount itself, because that is normally taken earlier in the intake.
  LineInHand line;
  line.record = costing::SaleRecord::Decode(site.Record(testing::kSalesFile, 128, n));
  line.record_number = n;
  return line;
}

std::string OnlyPaperLine(const DayTestSite& site) {
  auto pages = site.Pages();
  // Anything but exactly one page with one line returns the whole printed text in angle brackets.
  // That cannot equal an expected line, and the failure message then shows what was printed.
  if (pages.size() != 1 || pages[0].lines.size() != 1) return "<" + site.PrintedText() + ">";
  return pages[0].lines[0].paper;
}

TEST(ProrateLinkedAdjustmentsTest, SharesTheChainsAdjustmentsOverTheLine) {
  DayTestSite site;
  StandardSite(site);
  SaleLine line;
  // The line points to the link record at 4, which holds the base of 200.00 and points to 5.
  // Record 5 leads to 6, where the chain ends because no next_link is given.
  line.first_link = 4;
  site.PutSale(3, SaleLineBytes(line));
  site.PutSale(4, LinkBytes("  200.00", 5));
  SaleLine courtesy{
      .plu = "94001", .description = "CORTESIA", .amount = "   10.00", .next_link = 6};
  SaleLine discount{.plu = "94002", .description = "DESCUENT", .amount = "   20.00"};
  site.PutSale(5, SaleLineBytes(courtesy));
  site.PutSale(6, SaleLineBytes(discount));
  site.Open();

  LineInHand run = InHand(site, 3);
  run.LineNetAmount = 100;
  ProrateLinkedAdjustments(site.day, run);
  EXPECT_DOUBLE_EQ(run.AdjustmentBase, 200);
  EXPECT_DOUBLE_EQ(run.AdjustmentSum, 30);
  // The share is the adjustments over the base, 30 / 200 = 0.15, so the line of 100 gives up 15
  // and keeps 85.
  EXPECT_DOUBLE_EQ(run.AdjustmentShare, 0.15);
  EXPECT_DOUBLE_EQ(run.LineNetAmount, 85);
  // The 15 taken off the line is divided by 1 plus the two rates, 15 and 5 per cent: 15 / 1.20 =
  // 12.5.
  EXPECT_DOUBLE_EQ(run.AdjustmentValue, 15 / (1 + (15 + 5) / 100.0));
  // With several adjustments in the chain, the PLU and name of the last one read are kept, while
  // the amounts of both are summed.
  EXPECT_EQ(run.LineAdjustmentPlu, "94002");
  EXPECT_EQ(run.LineAdjustmentName, "DESCUENT");
  // Three records are counted: the link record at 4 and the adjustments at 5 and 6. The line's own
  // record, read again at the end, does not count.
  EXPECT_EQ(run.LinkCount, 3);
}

TEST(ProrateLinkedAdjustmentsTest, PassesOverVoidedAndOtherLinesOfTheChain) {
  DayTestSite site;
  StandardSite(site);
  SaleLine line;
  line.first_link = 4;
  site.PutSale(3, SaleLineBytes(line));
  site.PutSale(4, LinkBytes("  200.00", 5));
  site.PutSale(5, SaleLineBytes({.plu = "94001", .amount = "   20.00", .next_link = 6}));
  // The voided adjustment and the ordinary PLU after it still belong to the chain, and the walk
  // continues through the voided one to record 7. Neither the 50.00 nor the 70.00 may enter the
  // sum.
  site.PutSale(
      6, SaleLineBytes({.void_mark = 'V', .plu = "94009", .amount = "   50.00", .next_link = 7}));
  site.PutSale(7, SaleLineBytes({.plu = "10001", .amount = "   70.00"}));
  site.Open();

  LineInHand run = InHand(site, 3);
  run.LineNetAmount = 100;
  ProrateLinkedAdjustments(site.day, run);
  EXPECT_DOUBLE_EQ(run.AdjustmentSum, 20);
  // Only the 20.00 counts: 20 / 200 = 0.10, which takes 10 off the line of 100.
  EXPECT_DOUBLE_EQ(run.LineNetAmount, 90);
  EXPECT_EQ(run.LineAdjustmentPlu, "94001");
}

TEST(ProrateLinkedAdjustmentsTest, ABaseOfZeroLeavesTheLineWhole) {
  DayTestSite site;
  StandardSite(site);
  SaleLine line;
  line.first_link = 4;
  site.PutSale(3, SaleLineBytes(line));
  // A base of .00 would make the share a division by zero. The adjustment is still summed, but the
  // share stays 0 and the line keeps its full amount.
  site.PutSale(4, LinkBytes("     .00", 5));
  site.PutSale(5, SaleLineBytes({.plu = "94001", .amount = "   20.00"}));
  site.Open();

  LineInHand run = InHand(site, 3);
  run.LineNetAmount = 100;
  ProrateLinkedAdjustments(site.day, run);
  EXPECT_DOUBLE_EQ(run.AdjustmentSum, 20);
  EXPECT_DOUBLE_EQ(run.AdjustmentShare, 0);
  EXPECT_DOUBLE_EQ(run.AdjustmentValue, 0);
  EXPECT_DOUBLE_EQ(run.LineNetAmount, 100);
}

TEST(ProcessSaleLineTest, AChainThatLoopsStopsAfterTheLimitAndIsAnError) {
  DayTestSite site;
  StandardSite(site);
  SaleLine line;
  line.first_link = 4;
  site.PutSale(3, SaleLineBytes(line));
  // The large base keeps the share below 1 even after 999 additions of 1.00, so the line still has
  // a positive amount to show in the error line.
  site.PutSale(4, LinkBytes(" 5000.00", 5));
  // An adjustment line that links to itself.
  site.PutSale(5, SaleLineBytes({.plu = "94001", .amount = "    1.00", .next_link = 5}));
  site.Open();

  LineInHand in_hand = TakeIn(site, 3);
  DayRun& run = site.day.run;
  // The walk stops when the count first exceeds the limit, hence 1001 and not 1000.
  EXPECT_EQ(in_hand.LinkCount, kLinkLimit + 1);
  // The link record and 999 reads of the chain were summed; the 1001st
  // read was not.
  EXPECT_DOUBLE_EQ(in_hand.AdjustmentSum, 999);
  // The proration is still applied before the error is raised: 999 / 5000 = 0.1998, leaving 80.02
  // of 100. That reduced amount is both printed and added to NotCostedTotal.
  EXPECT_DOUBLE_EQ(in_hand.LineNetAmount, (1 - 999 / 5000.0) * 100);
  EXPECT_EQ(OnlyPaperLine(site),
            ">>> REGISTRO:     3  PLU 10001  PLATILLO    1     80.02  POS  1  * REGISTRO EN LOOP");
  EXPECT_DOUBLE_EQ(run.NotCostedTotal, in_hand.LineNetAmount);
  EXPECT_DOUBLE_EQ(run.FoodSalesByCentre[2], 0);
}

TEST(ProcessSaleLineTest, AProratedLineIsPostedWithItsNetAmountAndBooksItsShare) {
  DayTestSite site;
  StandardSite(site);
  SaleLine line;
  line.first_link = 4;
  site.PutSale(3, SaleLineBytes(line));
  site.PutSale(4, LinkBytes("  200.00", 5));
  site.PutSale(
      5, SaleLineBytes(
             {.plu = "94001", .description = "CORTESIA", .amount = "   10.00", .next_link = 6}));
  site.PutSale(6, SaleLineBytes({.plu = "94002", .description = "DESCUENT", .amount = "   20.00"}));
  site.Open();

  TakeIn(site, 3);
  const DayRun& run = site.day.run;
  // Sales are booked net of the adjustments, 100 less 15, not at the gross amount of the line.
  EXPECT_DOUBLE_EQ(run.FoodSalesByCentre[2], 85);
  EXPECT_DOUBLE_EQ(run.NotCostedTotal, 0);
  EXPECT_FALSE(run.ErrorsPrinted);
  std::string adjustment = site.Record(testing::kAdjustmentTable, 52, 1);
  // The entry starts with the five characters of the PLU and the name padded to fifteen, both from
  // the last adjustment of the chain.
  EXPECT_EQ(adjustment.substr(0, 20), "94002DESCUENT       ");
  EXPECT_DOUBLE_EQ(platform::GetDouble(adjustment, 21), 12.5);  // 15 / 1.20
  EXPECT_DOUBLE_EQ(platform::GetDouble(adjustment, 37), 1.5);   // 10.00 x 0.15
  EXPECT_DOUBLE_EQ(platform::GetDouble(adjustment, 29), 0);
  EXPECT_DOUBLE_EQ(platform::GetDouble(adjustment, 45), 0);
  EXPECT_EQ(site.fake.printed(), "");
}

// Lines that are set aside before any check: nothing printed, nothing
// posted; only an adjustment line counts in AdjustmentTotal.
struct AsideCase {
  const char* name;
  SaleLine line;
  double adjustment_total;
};

// Each case builds a fresh site, so no total carries over. A voided adjustment must add nothing to
// AdjustmentTotal, which shows that the void mark outranks the "94" prefix.
TEST(ProcessSaleLineTest, VoidedAndNinePrefixedLinesAreSetAside) {
  const AsideCase cases[] = {
      {"voided V", {.void_mark = 'V', .amount = "   50.00"}, 0},
      {"voided v", {.void_mark = 'v', .amount = "   50.00"}, 0},
      {"adjustment 94", {.plu = "94001", .amount = "   30.00"}, 30},
      {"voided adjustment", {.void_mark = 'V', .plu = "94001", .amount = "   30.00"}, 0},
      {"other 9", {.plu = "95001", .amount = "   30.00"}, 0},
  };
  for (const AsideCase& c : cases) {
    SCOPED_TRACE(c.name);
    DayTestSite site;
    StandardSite(site);
    // Even a routing and a concept for the PLU do not let it in.
    site.PutRouting(1, 9, '3');
    site.PutSale(3, SaleLineBytes(c.line));
    site.Open();
    TakeIn(site, 3);
    const DayRun& run = site.day.run;
    EXPECT_DOUBLE_EQ(run.AdjustmentTotal, c.adjustment_total);
    EXPECT_DOUBLE_EQ(run.NotCostedTotal, 0);
    EXPECT_DOUBLE_EQ(run.FoodSalesByCentre[2], 0);
    EXPECT_FALSE(run.ErrorsPrinted);
    EXPECT_EQ(site.fake.printed(), "");
  }
}

TEST(ProcessSaleLineTest, AnIgnoredTerminalGoesToNotCostedWithoutAnErrorLine) {
  DayTestSite site;
  StandardSite(site);
  costing::testing::PutRecord(site.files(), "TERMPOS.QUE", 20, 1, "03 7                ");
  // Terminal 07 is set aside through the TERMPOS.QUE record and its amount still counts as not
  // costed. Terminal 08 has no such entry and no routing, so it fails with a printed error.
  site.PutSale(3, SaleLineBytes({.terminal = "07", .amount = "   42.50"}));
  site.PutSale(4, SaleLineBytes({.terminal = "08", .amount = "    7.50"}));
  site.Open();
  TakeIn(site, 3);
  EXPECT_DOUBLE_EQ(site.day.run.NotCostedTotal, 42.5);
  EXPECT_FALSE(site.day.run.ErrorsPrinted);
  EXPECT_EQ(site.fake.printed(), "");
  // A terminal that is not listed is an error.
  TakeIn(site, 4);
  // Both amounts accumulate in the same total, 42.50 + 7.50 = 50.
  EXPECT_DOUBLE_EQ(site.day.run.NotCostedTotal, 50);
  EXPECT_TRUE(site.day.run.ErrorsPrinted);
}

TEST(ProcessSaleLineTest, TakesTheDecimalQuantityOnlyWithItsPoint) {
  struct Case {
    const char* decimal_quantity;
    const char* unit_count;
    double quantity;
  } cases[] = {
      {"    1.50", "1", 1.5},  // the point at byte 66
      {"     150", "2", 2},    // no point: the unit count
      {"     .00", "4", 4},    // zero
      {"", "3", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decimal_quantity);
    DayTestSite site;
    StandardSite(site);
    // The unit count differs from the decimal figure in each case, so the result shows which of
    // the two fields was used.
    site.PutSale(
        3, SaleLineBytes({.unit_count = c.unit_count, .decimal_quantity = c.decimal_quantity}));
    site.Open();
    LineInHand in_hand = TakeIn(site, 3);
    EXPECT_DOUBLE_EQ(in_hand.LineQuantity, c.quantity);
  }
}

// Every check with its error line, word for word.
struct ErrorCase {
  const char* name;
  std::function<void(DayTestSite&)> arrange;  // before Open
  std::function<void(DayTestSite&)> after_open;
  SaleLine line;
  const char* expected;
};

// Writes a raw index entry, which can carry a pointer that PutConcept would not produce.
// IndexCount becomes n, so several entries must be added in ascending order or the later ones are
// cut off. PLU 10001 is put first to keep the entries in PLU order.
void IndexEntry(DayTestSite& site, int n, const std::string& plu, int concept_record) {
  costing::testing::Bytes b(14, ' ');
  b.RawText(1, 5, plu).RawText(6, 7, "6019999").Int16(13, static_cast<int16_t>(concept_record));
  costing::testing::PutRecord(site.files(), "PLCABC.QTX", 14, n, b.str());
  site.day.files.set.IndexCount = n;
  // The run reads the index once its sort is done: read again as changed.
  site.day.files.plu_table = LoadPluIndex(site.day.files.set);
}

// The checks run in a fixed order and stop at the first failure, so each case must satisfy all the
// earlier ones. That is why PLUs 20001 to 70001 get a routing for their first digit before the
// later checks can be reached. In the deleted concept case the printed code is 6010005, not the
// 6019999 held in the index entry.
TEST(ValidateSaleLineTest, EachFailedCheckPrintsItsLineAndCountsAsNotCosted) {
  const ErrorCase cases[] = {
      {"terminal 00",
       nullptr,
       nullptr,
       {.terminal = "00"},
       ">>> REGISTRO:     3  PLU 10001  PLATILLO    1    100.00  POS  0  * REGISTRO INCORRECTO"},
      {"no routing",
       nullptr,
       nullptr,
       {.terminal = "02"},
       ">>> REGISTRO:     3  PLU 10001  PLATILLO    1    100.00  POS  2  * POS NO EXISTE EN TABLA"},
      {"no super-category",
       [](DayTestSite& s) {
         costing::testing::PutRecord(s.files(), testing::kRoutingFile, 4, 1,
                                     testing::RoutingBytes(1, '0', '3'));
       },
       nullptr,
       {},
       ">>> REGISTRO:     3  PLU 10001  PLATILLO    1    100.00  POS  1  SUP 1"
       "  * SUP NO EXISTE EN TABLA"},
      {"no warehouse",
       [](DayTestSite& s) {
         costing::testing::PutRecord(s.files(), testing::kRoutingFile, 4, 1,
                                     testing::RoutingBytes(1, '1', '0'));
       },
       nullptr,
       {},
       ">>> REGISTRO:     3  PLU 10001  PLATILLO    1    100.00  POS  1  ALM 0"
       "  * ALM NO EXISTE EN TABLA"},
      {"no recipe",
       [](DayTestSite& s) { s.PutRouting(1, 2, '4'); },
       nullptr,
       {.plu = "20001", .description = "REFRESCO", .amount = "   15.00"},
       ">>> REGISTRO:     3  PLU 20001  REFRESCO    1     15.00  POS  1  ALM 4"
       "  * PLU NO TIENE RECETA"},
      {"pointer 0",
       [](DayTestSite& s) { s.PutRouting(1, 3, '5'); },
       [](DayTestSite& s) {
         IndexEntry(s, 1, "10001", 2);
         IndexEntry(s, 2, "30001", 0);
       },
       {.unit_count = "2", .plu = "30001"},
       ">>> REGISTRO:     3  PLU 30001  PLATILLO    2    100.00  POS  1  ALM 5  PTR     0"
       "  * PTR PLU INCORRECTO"},
      {"deleted concept",
       [](DayTestSite& s) { s.PutRouting(1, 4, '6'); },
       [](DayTestSite& s) {
         IndexEntry(s, 1, "10001", 2);
         IndexEntry(s, 2, "40001", 5);
         costing::testing::ConceptSpec deleted;
         deleted.code = "6010005";
         deleted.status = 255;
         costing::testing::PutRecord(s.files(), "CONABC.DAT", 673, 5,
                                     costing::testing::ConceptBytes(deleted));
       },
       {.plu = "40001"},
       ">>> REGISTRO:     3  PLU 40001  PLATILLO    1    100.00  POS  1  ALM 6"
       "  CONCEPTO 6010005  * CONCEPTO NO EXISTE"},
      {"no sales class",
       [](DayTestSite& s) {
         costing::testing::ConceptSpec odd;
         odd.sales_class = 'X';
         s.PutConcept(7, odd, "70001");
         s.PutRouting(1, 7, '2');
       },
       nullptr,
       {.plu = "70001", .amount = "   12.00"},
       ">>> REGISTRO:     3  PLU 70001  PLATILLO    1     12.00  POS  1  ALM 2"
       "  CONCEPTO 6010007  * CONCEPTO NO TIENE TIPO A o B"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    DayTestSite site;
    StandardSite(site);
    // An empty function marks a step the case does not need; calling it would throw.
    if (c.arrange) c.arrange(site);
    site.PutSale(3, SaleLineBytes(c.line));
    site.Open();
    if (c.after_open) c.after_open(site);
    LineInHand in_hand = TakeIn(site, 3);
    EXPECT_EQ(OnlyPaperLine(site), c.expected);
    auto pages = site.Pages();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages[0].lines[0].mode, 4);  // condensed
    EXPECT_TRUE(site.day.run.ErrorsPrinted);
    EXPECT_DOUBLE_EQ(site.day.run.NotCostedTotal, in_hand.LineNetAmount);
    // Without this the comparison above would also pass if both amounts were zero.
    EXPECT_NE(site.day.run.NotCostedTotal, 0);
    for (double sales : site.day.run.FoodSalesByCentre) EXPECT_EQ(sales, 0);
  }
}

TEST(PrintNotCostedTotalTest, PrintsTheRuleAndTheTotalAtColumn47) {
  DayTestSite site;
  site.Open();
  // Three decimals show the rounding: 1234.567 prints as 1234.57, right-aligned in nine columns
  // from 47.
  site.day.run.NotCostedTotal = 1234.567;
  PrintNotCostedTotal(site.day);
  auto pages = site.Pages();
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].lines.size(), 2u);
  EXPECT_EQ(pages[0].lines[0].At(47, 10), "══════════");
  // Position 1 is the "!" of ESC "!" 4; blanks up to the rule.
  EXPECT_EQ(pages[0].lines[0].At(1, 46), "!" + std::string(45, ' '));
  EXPECT_EQ(pages[0].lines[1].At(47, 9), "  1234.57");
  EXPECT_EQ(pages[0].lines[1].At(56, 5), "     ");
}

}  // namespace
}  // namespace dayinterface
