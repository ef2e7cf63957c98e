/*
 * Runs single steps of the day interface on a site of fake files, keys, clock and program starter.
 * A test prepares records or run values, calls the step and then looks at the run's values, the
 * printed text or which files are open. Steps that end the run do so by an exception, which the
 * tests catch.
 */
#include "dayclose/day_interface.h"

#include <gtest/gtest.h>

#include <string>

#include "dayinterface/day_test_site.h"
#include "platform/programs.h"
#include "platform/runtime_error.h"

namespace dayclose {
namespace {

using costing::testing::PutRecord;
using dayinterface::testing::DayTestSite;

TEST(SetUpRunTest, SetsTheLineWidthAndTheRunsConstants) {
  DayTestSite site;
  SetUpRun(site.day);
  EXPECT_EQ(site.day.printer().width(), 150);
  EXPECT_EQ(site.day.run.OtherTypeLimit, 10);
  EXPECT_EQ(site.day.run.SecondTaxPercent, 5);
}

TEST(SetUpRunTest, ABuildWithoutTheSecondTaxHasNone) {
  dayinterface::DayInterfaceRules rules = dayinterface::Dcpqtx3Rules();
  rules.has_second_tax = false;
  DayTestSite site(rules);
  SetUpRun(site.day);
  EXPECT_EQ(site.day.run.SecondTaxPercent, 0);
}

TEST(OpenDayTablesTest, KeepsTheIgnoredTerminalsAndClosesTheirFile) {
  DayTestSite site;
  // One 20-byte record; the step keeps its text whole, trailing blanks included.
  PutRecord(site.files(), "TERMPOS.QUE", 20, 1, "05 7                ");
  OpenDayTables(site.day);
  EXPECT_EQ(site.day.run.IgnoredTerminals, "05 7                ");
  ASSERT_NE(site.day.files.adjustments, nullptr);
  EXPECT_TRUE(site.day.files.adjustments->is_open());
}

class ClosedDayTest : public ::testing::Test {
 protected:
  // The closing record has 17 bytes: sales date and system date as yymmdd, then the time as hh:mm.
  // SalesDateText is in mmddyy order, so "031526" has to match "260315" at the start of the
  // record. It is set directly here, without a search of the sales file.
  void CloseOn(const std::string& closing) {
    PutRecord(site.files(), "CIERRE.DWK", 17, 1, closing);
    site.Open();
    site.day.run.SalesDateText = "031526";
  }
  DayTestSite site;
};

TEST_F(ClosedDayTest, ADayAlreadyClosedIsHandedToThePointOfSaleMenu) {
  CloseOn("26031526031508:00");
  int bells = site.lib.screen().bells();
  try {
    dayinterface::ActOn(site.day, CheckClosedDay(site.day));
    FAIL() << "the run went on";
  } catch (const platform::FakeProgramStarter::ReplacedBy& replaced) {
    EXPECT_EQ(replaced.name, "\\CORPOS\\PSMENU");
  }
  EXPECT_EQ(site.lib.screen().bells(), bells + 1);
  // The files are already closed by the time the menu program takes over.
  EXPECT_FALSE(site.day.files.set.lcc->is_open());
  EXPECT_FALSE(site.day.files.sales->is_open());
  EXPECT_TRUE(site.day.run.ClosedDayChecked);
  EXPECT_EQ(site.fake.printed(), "");
}

TEST_F(ClosedDayTest, AnotherDayGoesOn) {
  // The day before, a run without a sales date, and an empty record: none has 260315 in its first
  // six bytes. The same digits in the system date behind them must not count as a match.
  for (const char* closing : {"26031426031508:00", "      26031508:00", ""}) {
    SCOPED_TRACE(closing);
    DayTestSite fresh;
    PutRecord(fresh.files(), "CIERRE.DWK", 17, 1, std::string(closing));
    fresh.Open();
    fresh.day.run.SalesDateText = "031526";
    dayinterface::ActOn(fresh.day, CheckClosedDay(fresh.day));
    EXPECT_TRUE(fresh.day.run.ClosedDayChecked);
    EXPECT_EQ(fresh.day.run.SalesDate, "260315");
    EXPECT_TRUE(fresh.fake.programs->replacements.empty());
    EXPECT_TRUE(fresh.day.files.set.lcc->is_open());
  }
}

TEST(FindSalesDateAndCheckClosedDayTest, AnInvalidDateIsNotChecked) {
  DayTestSite site;
  // Six blanks are what a run without a sales date leaves in the closing record. The header's
  // month 99 is invalid, so the check is skipped.
  PutRecord(site.files(), "CIERRE.DWK", 17, 1, "      26031508:00");
  PutRecord(site.files(), "ORDER1.QUE", 128, 1, dayinterface::testing::SalesHeaderBytes("991399"));
  EXPECT_FALSE(FindSalesDateAndCheckClosedDay(site.day));
  EXPECT_FALSE(site.day.run.ClosedDayChecked);
}

TEST(FindSalesDateAndCheckClosedDayTest, ABuildWithoutTheCheckProcessesAClosedDay) {
  dayinterface::DayInterfaceRules rules = dayinterface::Dcpqtx3Rules();
  rules.closed_day_check = false;
  DayTestSite site(rules);
  // Carries the date of the site's sales file, which would stop a build that has the check.
  PutRecord(site.files(), "CIERRE.DWK", 17, 1, "26031526031508:00");
  EXPECT_TRUE(FindSalesDateAndCheckClosedDay(site.day));
  EXPECT_EQ(site.day.run.SalesDate, "260315");
  EXPECT_TRUE(site.fake.programs->replacements.empty());
}

TEST(ClearDayBlockAndBuildIndexTest, APrintCancelEndsTheRun) {
  DayTestSite site;
  site.Open();
  site.fake.keys->Type("PC");
  try {
    dayinterface::ActOn(site.day, ClearDayBlockAndBuildIndex(site.day));
    FAIL() << "the run went on";
  } catch (const platform::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  EXPECT_FALSE(site.day.files.set.concepts->is_open());
  EXPECT_EQ(site.fake.printed(), "");
}

TEST(WriteClosingStatusTest, RecordsTheSalesDateAndTheSystemDateAndTime) {
  struct Case {
    const char* sales_date;
    // The seconds are cut off, and an empty sales date becomes six blanks, which keeps the system
    // date at byte 7 and the record at 17 bytes.
    const char* expected;
  } cases[] = {{"260315", "26031526030721:45"}, {"", "      26030721:45"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sales_date);
    DayTestSite site;
    site.fake.clock->date = "03-07-2026";
    site.fake.clock->time = "21:45:59";
    site.day.run.SalesDate = c.sales_date;
    WriteClosingStatus(site.day);
    EXPECT_EQ(site.files().Contents("CIERRE.DWK"), c.expected);
  }
}

TEST(FinishErrorListTest, PrintsTheFooterAndAFormFeedOnlyAfterErrors) {
  DayTestSite site;
  site.Open();
  // With ErrorsPrinted still unset the step leaves the printer alone, so the page examined below
  // comes from the second call.
  FinishErrorList(site.day);
  EXPECT_EQ(site.fake.printed(), "");
  site.day.run.ErrorsPrinted = true;
  site.day.run.NotCostedTotal = 12.5;
  FinishErrorList(site.day);
  auto pages = site.Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].form_feed);
  ASSERT_EQ(pages[0].lines.size(), 2u);
  // 12.5 is printed with two decimals, right-justified in the nine columns from 47.
  EXPECT_EQ(pages[0].lines[1].At(47, 9), "    12.50");
}

}  // namespace
}  // namespace dayclose
