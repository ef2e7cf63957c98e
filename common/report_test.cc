// The paging of a report, the line builder and the progress of a walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/library_test_fixture.h"
#include "common/progress.h"
#include "common/report_line.h"
#include "common/report_page.h"

namespace common {
namespace {

// The fifty-first line opens page 2, so 50 lines fit on a page when no length is set. The printer
// gets one form feed for the two pages: none goes out before the first.
TEST(ReportPagesTest, OwnCountsBreakAfterFiftyLinesAndLeaveTheLibrarysAlone) {
  LibraryFixture f;
  platform::PrinterPort& printer = f.lib.env().printer();
  std::vector<int> tops;
  ReportPages* pages_seen = nullptr;
  // The callback needs the object that is still being built here, so it goes through a pointer
  // that must be set before Start.
  ReportPages pages(printer, [&] { tops.push_back(pages_seen->page_number()); });
  pages_seen = &pages;
  pages.Start();
  for (int line = 1; line <= 51; ++line) pages.CountLine();
  EXPECT_EQ(tops, (std::vector<int>{1, 2}));
  EXPECT_EQ(pages.line_count(), 1);
  EXPECT_EQ(f.fake.printed(), "\x0c\r\n");
  EXPECT_EQ(f.lib.state.PageNumber, 0);
  EXPECT_EQ(f.lib.state.LineCount, 0);
}

TEST(ReportPagesTest, APageOfAnotherLengthBreaksAfterItsLastLine) {
  LibraryFixture f;
  int tops = 0;
  ReportPages pages(f.lib.env().printer(), [&] { ++tops; });
  pages.SetLinesPerPage(53);
  pages.Start();
  for (int line = 1; line <= 53; ++line) pages.CountLine();
  EXPECT_EQ(tops, 1) << "53 lines fit";
  EXPECT_EQ(pages.line_count(), 53);
  pages.CountLine();
  EXPECT_EQ(tops, 2);
  // A break asked for opens the next page at the next counted line.
  pages.BreakAtNextLine();
  EXPECT_EQ(pages.line_count(), 54);
  pages.CountLine();
  EXPECT_EQ(tops, 3);
  EXPECT_EQ(pages.page_number(), 3);
  EXPECT_EQ(f.fake.printed(), "\x0c\r\n\x0c\r\n");
}

TEST(ReportPagesTest, KeepTogetherBreaksOnlyWhenTheLinesDoNotFit) {
  LibraryFixture f;
  int tops = 0;
  ReportPages pages(f.lib.env().printer(), [&] { ++tops; });
  pages.Start();
  pages.CountLine();
  pages.AddLines(46);  // line 47 of 50
  pages.KeepTogether(3);
  pages.CountLine();
  EXPECT_EQ(tops, 1) << "three more lines fit";
  pages.KeepTogether(3);
  pages.CountLine();
  EXPECT_EQ(tops, 2);
  EXPECT_EQ(pages.line_count(), 1);
}

TEST(ReportPagesTest, FillGoesToLine58OfTheFirstPageAnd57OfTheOthers) {
  struct Case {
    int pages;
    int fewer;
    size_t line_ends;
  } cases[] = {{1, 0, 48}, {1, 1, 47}, {2, 0, 47}};
  for (const Case& c : cases) {
    LibraryFixture f;
    ReportPages pages(f.lib.env().printer(), [] {});
    pages.Start();
    for (int p = 1; p <= c.pages; ++p) {
      pages.CountLine();
      if (p < c.pages) pages.AddLines(49);
    }
    pages.AddLines(9);  // line 10
    std::string before = f.fake.printed();
    pages.FillPage(c.fewer);
    std::string fill = f.fake.printed().substr(before.size());
    EXPECT_EQ(fill.size(), 2 * c.line_ends) << c.pages << " " << c.fewer;
  }
}

TEST(ReportPagesTest, ThePageTopStandsAsTheLibrarysPageHeaderWhileThePagesLive) {
  LibraryFixture f;
  int before = 0, during = 0;
  f.lib.PageHeader = [&] { ++before; };
  {
    ReportPages pages(f.lib, [&] { ++during; });
    pages.Start();
    f.lib.CountReportLine();
    EXPECT_EQ(during, 1);
    EXPECT_EQ(f.lib.state.PagesPrinted, 1);
  }
  // With the flag at 0 the next counted line opens a page again, which shows that the earlier
  // PageHeader is back once pages is destroyed.
  f.lib.state.FirstPageDone = 0;
  f.lib.CountReportLine();
  EXPECT_EQ(before, 1);
  EXPECT_EQ(during, 1);
}

// AB stands at column 3, the picture from 8 gives a blank and 2.3 (2.25 rounds up), the zero
// prints nothing, and the two figures share one picture from 14, with the bar right after it at
// 17.
TEST(ReportLineTest, FieldsAtColumnsThroughPicturesInAPrintMode) {
  LibraryFixture f;
  platform::PrinterPort& printer = f.lib.env().printer();
  ReportLine(printer)
      .Mode(4)
      .At(3, "AB")
      .Figure(8, "##.#", 2.25)
      .FigureIfNotZero(14, "#", 0)
      .Figures(14, "# #", {1, 2})
      .Text("|")
      .End();
  // ESC "!" counts one column: the line starts at position 2.
  EXPECT_EQ(f.fake.printed(), "\x1b!\x04 AB    2.3  1 2|\r\n");
}

TEST(ProgressTest, FigureColours) {
  struct Case {
    ProgressColour colour;
    int figure_fg, figure_bg, after_fg, after_bg;
  } cases[] = {
      {ProgressColour::kWhiteOnRedThenNormal, 15, 4, 15, 0},
      {ProgressColour::kWhiteOnRed, 15, 4, 15, 4},
      {ProgressColour::kAsItIs, 2, 1, 2, 1},
  };
  for (const Case& c : cases) {
    LibraryFixture f;
    f.screen().SetColour(2, 1);
    ShowProgressFigure(f.lib, 70, " 50.0%", c.colour);
    EXPECT_EQ(f.Text(23, 70, 6), " 50.0%");
    EXPECT_EQ(f.At(23, 70).fg, c.figure_fg);
    EXPECT_EQ(f.At(23, 70).bg, c.figure_bg);
    EXPECT_EQ(f.screen().fg(), c.after_fg);
    EXPECT_EQ(f.screen().bg(), c.after_bg);
  }
}

TEST(RecordWalkTest, ShowsEachRecordAndStopsAtACancel) {
  LibraryFixture f;
  // With 8 records in all, record 1 shows 1/8 = 12.5% and record 2 would show 25.0%. The keys
  // typed in between are looked at before the figure is drawn, so the cancelled record's figure
  // never reaches the screen.
  RecordWalk walk(f.lib, PercentProgress(70, "###.#%", 8));
  EXPECT_FALSE(walk.Cancelled(1));
  EXPECT_EQ(f.Text(23, 70, 6), " 12.5%");
  f.Type("PC");
  EXPECT_TRUE(walk.Cancelled(2));
  EXPECT_EQ(f.lib.state.PrintControl, 1);
  EXPECT_EQ(f.Text(23, 70, 6).find("25.0%"), std::string::npos)
      << "no progress for the cancelled record";
}

}  // namespace
}  // namespace common
