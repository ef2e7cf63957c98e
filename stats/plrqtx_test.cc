// PLRQTX run headless on statistics sites: the day's PLU sales, the two
// passes of rankings by class, the names from "ASC-B" and the report.
#include <gtest/gtest.h>

#include <string>

#include "stats/statistics_program_test.h"

namespace stats {
namespace {

using statistics_site::DoubleAt;
using statistics_site::PluMonthDays;
using statistics_site::PluMonthSales;
using statistics_site::PluMonthUnits;
using statistics_site::SaleLine;
using statistics_site::TextAt;
using test_support::FindLine;
using test_support::Line;
using test_support::Page;
using test_support::RunResult;

// Runs the whole program against a site of small files and checks the printed pages, the screen
// and the stored PLU slots. New PLUs take free slots in the order of their first sale, so a test
// finds a PLU's figures by counting sale lines.
class PlrqtxTest : public StatisticsProgramTest {
 protected:
  // The naming step opens "ASC-B" as soon as a PLU slot is in use and ends the run with an error
  // when it is missing, so an empty file is the least a run with sales needs.
  PlrqtxTest() { site.WriteText("ASC-B", ""); }

  static SaleLine Sale(const std::string& plu, const char* amount, const char* units = "1") {
    SaleLine line;
    line.plu = plu;
    line.amount = amount;
    line.units = units;
    return line;
  }
  // The paper lines of all pages, and where a text first stands.
  static std::vector<std::string> AllLines(const RunResult& result) {
    std::vector<std::string> lines;
    for (const Page& page : result.pages) {
      for (const Line& line : page.lines) lines.push_back(line.paper);
    }
    return lines;
  }
  // Gives the index of the first line containing the text, counted from 0 over all pages, or -1
  // for none.
  static int IndexOf(const std::vector<std::string>& lines, std::string_view text) {
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(PlrqtxTest, FoodAndBeverageSectionsPrintAtMostTheRowLimitButTotalEveryPosition) {
  // Fifty food PLUs of super-category 4 (one unit more each) and two
  // beverages of super-categories 1 and 6.
  std::vector<SaleLine> lines;
  // The codes run from 41101 to 41150, because a "0" as second or third character would keep the
  // PLU out of the file. For k = 50 the units are 50 % 9 + 1 = 6.
  for (int k = 1; k <= 50; ++k) {
    lines.push_back(Sale("4" + Number(1100 + k), "   10.00", std::to_string(k % 9 + 1).c_str()));
  }
  lines.push_back(Sale("12222", "   30.00", "2"));
  lines.push_back(Sale("63333", "   45.00", "3"));
  UseDay(lines);

  RunResult result = Run("PLRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  std::vector<std::string> paper = AllLines(result);
  int food = IndexOf(paper, "ALIMENTOS");
  int food_totals = IndexOf(paper, "TOTALES:");
  ASSERT_GE(food, 0);
  ASSERT_GT(food_totals, food);
  // Fifty positions qualify, but numbers 46 to 50 lie past the limit and only add to the totals.
  EXPECT_EQ(food_totals - food - 1, 45);  // the rows of the section

  // The totals take all fifty food PLUs: 5 x (1 + ... + 9) + 2 + ... + 6.
  const Line* totals = FindLine(result.pages, "TOTALES:");
  // No earlier sales are stored, so the day, month and year columns carry the same 245 units, and
  // the amount is 50 x 10.00 = 500.
  EXPECT_EQ(totals->mode, 20);
  EXPECT_EQ(totals->At(13, 8), "TOTALES:");
  EXPECT_EQ(totals->At(30, 5), "  245");
  EXPECT_EQ(totals->At(35, 10), "       500");
  EXPECT_EQ(totals->At(68, 7), "    245");
  EXPECT_EQ(totals->At(111, 8), "     245");
  EXPECT_EQ(totals->At(119, 10), "       500");

  // Beverages follow on a new page, ranked by units.
  ASSERT_EQ(result.pages.size(), 2u);
  EXPECT_TRUE(result.pages[0].form_feed);
  const std::vector<Page> second_page = {result.pages[1]};
  EXPECT_NE(FindLine(second_page, "HOJA:   2"), nullptr);
  int beverages = IndexOf(paper, "BEBIDAS");
  ASSERT_GT(beverages, food_totals);
  // Row numbers start again at 1 in the second section, where 63333 leads with 3 units against 2.
  const Line* first = FindLine(second_page, "  1 63333");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->At(7, 5), "63333");
  EXPECT_EQ(first->At(31, 4), "   3");
  EXPECT_EQ(first->At(35, 10), "        45");
  EXPECT_EQ(first->At(86, 2), " 1");
  EXPECT_EQ(first->At(130, 3), "  1");
  EXPECT_NE(FindLine(second_page, "  2 12222"), nullptr);
}

TEST_F(PlrqtxTest, BeveragesOnANewPageOnlyWhenAsked) {
  for (const char* new_page : {"1", "0"}) {
    SCOPED_TRACE(new_page);
    // A run adds its day to the months in the site's files, so each round starts from newly
    // written ones.
    statistics_site::WriteStatisticsFiles(site);
    UseParameters({.beverages_on_new_page = new_page});
    UseDay({Sale("41111", "   10.00"), Sale("12222", "   20.00")});
    RunResult result = Run("PLRQTX");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
    int page = -1;
    ASSERT_NE(FindLine(result.pages, "BEBIDAS", &page), nullptr) << printout;
    EXPECT_EQ(page, new_page[0] == '1' ? 1 : 0) << printout;
    EXPECT_EQ(result.pages.size(), new_page[0] == '1' ? 2u : 1u);
    // Each page is filled to its end.
    EXPECT_EQ(result.pages.back().lines.size(), new_page[0] == '1' ? 65u : 66u);
  }
}

TEST_F(PlrqtxTest, NamesComeFromThePluNameFile) {
  PutPlu(1, {.plu = "01234"});  // in the file but in no ranking
  // The second entry for 41234 must lose to the first, and the quoted comma must stay inside the
  // name. In the last entry the code is " 1234", whose value of 1234 is not above 9999, so it
  // names nothing.
  site.WriteText("ASC-B", statistics_site::PluNameLine("01234", "NUNCA") +
                              statistics_site::PluNameLine("41234", "PAN, DULCE", "V1234567") +
                              statistics_site::PluNameLine("41234", "SEGUNDO") +
                              "1,\"P 1234\",\"NBLANCO\",V0\r\n");
  // 41234 and 45678 take slots 2 and 3, since slot 1 is occupied; the sale of 01234 finds slot 1
  // by its code.
  UseDay({Sale("41234", "   10.00"), Sale("45678", "   20.00"), Sale("01234", "   5.00")});
  RunResult result = Run("PLRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(TextAt(Plu(1), 7, 24), std::string(24, ' '));  // a code of 9999 or less names none
  EXPECT_EQ(TextAt(Plu(2), 2, 5), "41234");
  EXPECT_EQ(TextAt(Plu(2), 7, 24), "PAN, DULCE" + std::string(14, ' '));  // the first entry
  EXPECT_EQ(TextAt(Plu(2), 31, 8), "V1234567");
  EXPECT_EQ(TextAt(Plu(3), 7, 24), std::string(24, ' '));  // no entry: the name stays
  const Line* row = FindLine(result.pages, "41234");
  ASSERT_NE(row, nullptr) << printout;
  EXPECT_EQ(row->At(13, 18), "PAN, DULCE        ");
}

TEST_F(PlrqtxTest, AMissingPluNameFileIsAnErrorOfTheHandler) {
  std::remove(site.PathOf("ASC-B").c_str());
  // A slot must come into use, or the name file would not be opened and its absence would go
  // unnoticed.
  UseDay({Sale("41234", "   10.00")});
  RunResult result = Run("PLRQTX");
  EXPECT_EQ(result.exit_status, 1) << result.Describe();
  EXPECT_EQ(result.screen.At(23, 1, 22), "Error en los datos  53") << result.screen.Dump();
}

TEST_F(PlrqtxTest, ASecondRunAddsTheDayToTheMonthsAgain) {
  // The decimal quantity has its point in the expected byte, so 2.50 counts and the one-digit 7 is
  // ignored.
  SaleLine half = Sale("41111", "   25.00", "7");
  half.decimal_quantity = "    2.50";
  UseDay({half});
  for (int run = 1; run <= 2; ++run) {
    RunResult result = Run("PLRQTX");
    ASSERT_EQ(result.exit_status, 0) << result.Describe();
  }
  // The day fields are set to 0 at each start, while the month fields keep growing: 2 x 2.5 = 5
  // units, 2 x 25 = 50 in sales and 2 days, though it is the same day twice.
  std::string plu = Plu(1);
  EXPECT_EQ(DoubleAt(plu, 39), 2.5);  // the day's units, set afresh
  EXPECT_EQ(DoubleAt(plu, 47), 25);
  EXPECT_EQ(PluMonthUnits(plu, 3), 5);
  EXPECT_EQ(PluMonthSales(plu, 3), 50);
  EXPECT_EQ(PluMonthDays(plu, 3), 2);
}

TEST_F(PlrqtxTest, UnitsAndThePlusThatNeverEnterTheFile) {
  struct Case {
    const char* plu;
    const char* units;
    const char* decimal;
    double expected;  // units added; -1: the PLU takes no slot
  } cases[] = {
      {"41111", "3", "    2.50", 2.5},  // the point in byte 66
      {"42222", "3", "   2.500", 3},    // a point elsewhere: the one-digit quantity
      {"43333", "4", "    0.00", 4},   {"44444", "x", "        ", 0},
      {"91111", "1", "    0.00", -1},  {"94001", "1", "    0.00", -1},
      {"10111", "1", "    0.00", -1},  // "0" as second character
      {"11011", "1", "    0.00", -1},  // "0" as third character
  };
  std::vector<SaleLine> lines;
  for (const Case& c : cases) {
    SaleLine line = Sale(c.plu, "   10.00", c.units);
    line.decimal_quantity = c.decimal;
    lines.push_back(line);
  }
  UseDay(lines);
  RunResult result = Run("PLRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  // Slots are expected in the order of the lines, skipping the cases with -1. The line with no
  // readable quantity still takes a slot, with 0 units.
  int slot = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plu);
    if (c.expected < 0) continue;
    EXPECT_EQ(TextAt(Plu(slot), 2, 5), c.plu);
    EXPECT_EQ(DoubleAt(Plu(slot), 39), c.expected);
    ++slot;
  }
  // Four PLUs were stored, so slot is 5 here; a wrongly accepted PLU would have shifted the slots
  // and filled this one.
  EXPECT_EQ(static_cast<uint8_t>(Plu(slot)[0]), 255);
}

TEST_F(PlrqtxTest, UnitsWithoutAnAmountLeaveTheirGroupsEmpty) {
  // 41111 nets 10.00 - 10.00 = 0 in sales but still counts 1 + 1 = 2 units, which ranks it ahead
  // of 42222 with 1.
  UseDay({Sale("41111", "   10.00"), Sale("41111", "  -10.00"), Sale("42222", "    8.00")});
  RunResult result = Run("PLRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  int page = 0, line = 0;
  ASSERT_NE(FindLine(result.pages, "ALIMENTOS", &page, &line), nullptr);
  EXPECT_EQ(DoubleAt(Plu(1), 39), 2);  // two units, no amount
  // First by units, but no group prints, and the line ends with a printed
  // blank.
  EXPECT_EQ(result.pages[page].lines[line + 1].paper, "   1 ");
  EXPECT_EQ(result.pages[page].lines[line + 2].At(7, 5), "42222");
  const Line* totals = FindLine(result.pages, "TOTALES:");
  EXPECT_EQ(totals->At(30, 5), "    3");
  EXPECT_EQ(totals->At(35, 10), "         8");
}

TEST_F(PlrqtxTest, TheBatchFileRunsFirstAndMayBeMissing) {
  UseDay({Sale("41111", "   10.00")});
  RunResult without = Run("PLRQTX");
  ASSERT_EQ(without.exit_status, 0) << without.Describe();
  EXPECT_NE(without.stderr_text.find("PLUDWK.BAT"), std::string::npos);

  // The batch file brings in the day before the run reads it.
  site.WriteText("DAY.NEW", site.ReadFile("ORDER1.QUE"));
  // Puts a different day in place, which the batch file must overwrite with the saved one before
  // the sales are opened.
  UseDay({Sale("42222", "   10.00")});
  site.WriteText("PLUDWK.BAT", "cp DAY.NEW ORDER1.QUE\n");
  // Slot 1 still holds 41111 from the first run. Without new files the last check would pass even
  // if the batch file had come too late.
  statistics_site::WriteStatisticsFiles(site);
  RunResult with = Run("PLRQTX");
  ASSERT_EQ(with.exit_status, 0) << with.Describe();
  EXPECT_EQ(with.stderr_text, "");
  EXPECT_EQ(TextAt(Plu(1), 2, 5), "41111");
}

TEST_F(PlrqtxTest, PlusOfAnotherClassLetterStandInNoSection) {
  // The first character of a PLU picks its letter by position: "4" takes the fourth, A; "6" the
  // sixth, C; "1" the first, B.
  UseParameters({.classes = "BBBAACBB"});
  UseDay({Sale("41111", "   10.00"), Sale("63333", "   99.00", "9"), Sale("12222", "   20.00")});
  RunResult result = Run("PLRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  EXPECT_EQ(FindLine(result.pages, "63333"), nullptr);
  std::vector<const Line*> totals;
  for (const Page& page : result.pages) {
    for (const Line& line : page.lines) {
      if (line.paper.find("TOTALES:") != std::string::npos) totals.push_back(&line);
    }
  }
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[0]->At(35, 10), "        10");
  EXPECT_EQ(totals[1]->At(35, 10), "        20");
  EXPECT_EQ(DoubleAt(Plu(2), 47), 99);  // its sales are kept all the same
}

TEST_F(PlrqtxTest, NoFreePluSlotEndsAfterAKey) {
  std::string slots;
  // Fills each slot: slot 1 holds 51112, slot 2 holds 51113, up to 54111 in slot 3000.
  for (int slot = 1; slot <= 3000; ++slot) {
    slots += statistics_site::PluBytes({.plu = "5" + Number(1111 + slot)});
  }
  site.WriteText("VTAPLU.QUE", slots);
  // The first line finds its PLU, the second has neither a slot of its own nor a free one, and the
  // third belongs to slot 2 but is not reached.
  UseDay({Sale("51112", "   10.00"), Sale("41111", "   20.00"), Sale("51113", "   30.00")});
  RunResult result = Run("PLRQTX", "x");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_TRUE(result.screen.Contains("NO HAY ESPACIO...")) << result.screen.Dump();
  ASSERT_FALSE(result.screen_log.empty());
  EXPECT_EQ(result.screen_log[0].header, "== wait 1");
  // The line before the full slots stays; nothing after it was added.
  EXPECT_EQ(PluMonthSales(Plu(1), 3), 10);
  EXPECT_EQ(PluMonthSales(Plu(2), 3), 0);
  EXPECT_FALSE(result.printed);
}

TEST_F(PlrqtxTest, WithoutThePluReportNothingPrintsButTheFileIsUpdated) {
  // With the report off, the rankings are still built and walked; only the paper output is left
  // out.
  UseParameters({.print_plu_report = "0"});
  UseDay({Sale("41111", "   10.00")});
  RunResult result = Run("PLRQTX");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_FALSE(result.printed);
  EXPECT_EQ(PluMonthSales(Plu(1), 3), 10);
  EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
}

TEST_F(PlrqtxTest, TheYearStartsAfreshOnJanuaryFirstButTheDayTotalsStay) {
  // An old PLU in slot 1 shows the clearing: were it kept, 41111 would go to slot 2.
  PutPlu(1, {.plu = "49999", .day_sales = 5});
  site.WriteRecord("VTATOT.QUE", 100, statistics_site::DayTotalsBytes(70, 0));
  UseDay({Sale("41111", "   10.00")}, "010126");
  RunResult result = Run("PLRQTX", "", "2026-01-01 09:00");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_EQ(TextAt(Plu(1), 2, 5), "41111");
  EXPECT_EQ(DoubleAt(DayTotals(100), 1), 70);
}

}  // namespace
}  // namespace stats
