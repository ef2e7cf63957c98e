/*
 * Checks which date FindSalesDate takes from a day's records and what it leaves in DayRun when
 * that date is good or bad. Records go in by number through a DayTestSite, the search runs on
 * site.day, and the outcome is read back from site.day.run. Two tables cover the rule sets with
 * two windows and with one, and one test goes on to print the message that follows a failed
 * search.
 */
#include "dayinterface/sales_date.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dayinterface/day_test_site.h"

namespace dayinterface {
namespace {

using testing::DayTestSite;
using testing::SalesHeaderBytes;
using testing::TicketBytes;
using testing::TypedBytes;

// A row with valid false still names a text: the last date tried stays in SalesDateText, so ticket
// 131526 with header 991399 ends as 991399.
struct DateCase {
  const char* name;
  std::map<int, std::string> tickets;  // record number -> MMDDYY
  std::string header;
  int last_record;  // the file runs to this record (with type "1" filler)
  bool valid;
  const char* sales_date_text;
};

// The rows sit on the window edges: record 100 beats 99, 120 beats 10, and 501 is out of reach.
// Within one window the lowest record number wins, 5 before 7.
TEST(FindSalesDateTest, TakesTheFirstTicketOfItsWindowsOrTheHeaderDate) {
  const DateCase cases[] = {
      {"short file: second window from record 2",
       {{5, "031526"}, {7, "041026"}},
       "010126",
       40,
       true,
       "031526"},
      {"a ticket from record 100 on is preferred",
       {{10, "010226"}, {120, "021026"}},
       "010126",
       130,
       true,
       "021026"},
      {"record 100 itself is in the first window",
       {{99, "010226"}, {100, "021126"}},
       "010126",
       130,
       true,
       "021126"},
      {"month 13 falls back to the header", {{5, "131526"}}, "041026", 40, true, "041026"},
      {"day 32 falls back to the header", {{5, "033226"}}, "041026", 40, true, "041026"},
      {"no ticket: the header", {}, "051226", 40, true, "051226"},
      {"a ticket past record 500 is not seen", {{501, "061226"}}, "071226", 510, true, "071226"},
      {"no valid date at all", {{5, "131526"}}, "991399", 40, false, "991399"},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.name);
    DayTestSite site;
    site.PutSale(1, SalesHeaderBytes(c.header));
    // Filler goes in before the tickets, because a later put replaces the record of that number;
    // the other way round it would wipe them out. Record 1 is left to the header.
    for (int n = 2; n <= c.last_record; ++n) site.PutSale(n, TypedBytes('1'));
    for (const auto& [n, date] : c.tickets) site.PutSale(n, TicketBytes(date));
    EXPECT_EQ(FindSalesDate(site.day), c.valid);
    EXPECT_EQ(site.day.run.SalesDateText, c.sales_date_text);
    EXPECT_EQ(site.day.run.FileHeaderDate, c.header);
    EXPECT_EQ(site.fake.printed(), "");  // the message is the driver's step
  }
}

// No header is put here, so the ticket alone must supply the date. MMDDYY 121525 becomes YYMMDD
// 251215 in SalesDate.
TEST(FindSalesDateTest, SplitsAValidDateForTheReportTitles) {
  DayTestSite site;
  site.PutSale(3, TicketBytes("121525"));
  ASSERT_TRUE(FindSalesDate(site.day));
  const DayRun& run = site.day.run;
  EXPECT_EQ(run.SalesDate, "251215");
  EXPECT_EQ(run.SalesMonth, 12);
  EXPECT_EQ(run.SalesDateDay, "15");
  EXPECT_EQ(run.SalesDateMonthName, "Dic");
  EXPECT_EQ(run.SalesDateYear, "25");
}

// Both candidates fail, the ticket on month 13 and the header on month 00 with a blank day.
TEST(FindSalesDateTest, AnInvalidDateSetsNoSalesDate) {
  DayTestSite site;
  site.PutSale(1, SalesHeaderBytes("00  26"));
  site.PutSale(3, TicketBytes("131526"));
  EXPECT_FALSE(FindSalesDate(site.day));
  EXPECT_EQ(site.day.run.SalesDate, "");
}

TEST(PrintInvalidDateMessageTest, ShowsTheHeaderDateEvenWhenATicketDateFailed) {
  DayTestSite site;
  site.day.printer().SetWidth(150);
  site.PutSale(1, SalesHeaderBytes("991399"));
  site.PutSale(3, TicketBytes("131526"));
  // The search has to run first and fail on the ticket's 131526; the message must then quote the
  // header's 991399, not the ticket date.
  ASSERT_FALSE(FindSalesDate(site.day));
  PrintInvalidDateMessage(site.day);
  EXPECT_TRUE(site.day.run.ErrorsPrinted);
  auto pages = site.Pages();
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].lines.size(), 1u);
  EXPECT_EQ(pages[0].lines[0].paper, ">>> LA FECHA 991399 DEL ARCHIVO ORDER1.QUE ES INCORRECTA");
  EXPECT_EQ(pages[0].lines[0].mode, 4);
  // The raw line opens with ESC ! and the mode byte 4, while the paper text holds no control
  // bytes.
  EXPECT_EQ(pages[0].lines[0].raw.substr(0, 3), "\x1b!\x04");
}

// Built without a DayTestSite so that no sales file exists beforehand. The header date of the
// newly created file reads as six zero bytes, not as an empty string.
TEST(FindSalesDateTest, AMissingDayFileHasNoValidDate) {
  platform::FakeEnv fake;
  common::Library lib(*fake.env, common::Edition::kA);
  DaySession day(lib, Dcpqtx3Rules());
  EXPECT_FALSE(FindSalesDate(day));
  EXPECT_TRUE(fake.files->Exists("ORDER1.QUE"));  // the open created it, as DOS did
  EXPECT_EQ(day.run.FileHeaderDate, std::string(6, '\0'));
}

TEST(FindSalesDateTest, TheWindowsAreTakenFromTheRules) {
  DayInterfaceRules rules = Dcpqtx3Rules();
  // Moving the start to 50 brings the ticket at 60 into the first window. With a start of 100 the
  // one at 120 would win, as in the first table.
  rules.date_first_window_start = 50;
  DayTestSite site(rules);
  for (int n = 2; n <= 130; ++n) site.PutSale(n, TypedBytes('1'));
  site.PutSale(60, TicketBytes("020126"));
  site.PutSale(120, TicketBytes("020226"));
  ASSERT_TRUE(FindSalesDate(site.day));
  EXPECT_EQ(site.day.run.SalesDateText, "020126");
}

// RANQTX and DCPQTX2: one window, records 50 to 500; without a ticket there
// the date bytes of record 500, whatever its type, then the header.
TEST(FindSalesDateTest, TheWindowFromRecord50FallsBackOnRecord500) {
  const DateCase cases[] = {
      {"tickets only before record 50", {{10, "031526"}}, "041026", 40, true, "041026"},
      {"a ticket at 60 is taken, not the one at 10",
       {{10, "031526"}, {60, "031626"}},
       "041026",
       70,
       true,
       "031626"},
      {"record 500 holds date bytes", {{10, "031526"}}, "041026", 500, true, "051126"},
      {"record 500 past the end of the file", {{10, "031526"}}, "041026", 499, true, "041026"},
  };
  for (const DayInterfaceRules& rules : {RanqtxRules(), Dcpqtx2Rules()}) {
    for (const DateCase& c : cases) {
      SCOPED_TRACE(c.name);
      DayTestSite site(rules);
      site.PutSale(1, SalesHeaderBytes(c.header));
      for (int n = 2; n <= c.last_record; ++n) site.PutSale(n, TypedBytes('1'));
      // A sale line whose bytes 10-15 read as a date.
      if (c.last_record >= 500) {
        // Put only when the file is meant to reach record 500. In the row that ends at 499 this
        // put would lengthen the file, and the fall back on the header would go untested.
        site.PutSale(500, costing::testing::Bytes(TypedBytes('1')).RawText(10, "051126").str());
      }
      for (const auto& [n, date] : c.tickets) site.PutSale(n, TicketBytes(date));
      EXPECT_EQ(FindSalesDate(site.day), c.valid);
      EXPECT_EQ(site.day.run.SalesDateText, c.sales_date_text);
    }
  }
}

}  // namespace
}  // namespace dayinterface
