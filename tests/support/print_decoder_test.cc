/*
 * Feeds hand-written printer byte strings to DecodePrintout and checks the pages, lines, print
 * modes and position counts that come back. Two tables drive the paging and mode-select tests, and
 * the other tests take one decoding rule at a time. The port test works the other way round: it
 * lets a real PrinterPort write into a fake sink and decodes those bytes, which ties the decoder's
 * counting to the port's. The last tests search and render pages that were decoded in the same
 * way.
 */
#include "tests/support/print_decoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/printer.h"

namespace test_support {
namespace {

// Returns a copy, because the decoded pages are a temporary that dies with the statement. The at()
// calls throw when there is no page or line, so a wrong decode fails the test instead of reading
// past a vector.
Line FirstLine(std::string_view bytes) { return DecodePrintout(bytes).at(0).lines.at(0); }

TEST(PrintDecoderTest, LinesAndPages) {
  // The form feed comes straight after a line end, so it adds no empty third line to the first
  // page. The second page stops with the bytes, which leaves its form_feed false.
  std::vector<Page> pages = DecodePrintout("A\r\nB\r\n\f\r\nC\r\n");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(PaperLines(pages[0]), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(pages[0].form_feed);
  EXPECT_EQ(PaperLines(pages[1]), (std::vector<std::string>{"C"}));
  EXPECT_FALSE(pages[1].form_feed);
}

struct PagingCase {
  const char* name;
  // Read up to the first zero byte, so a case here cannot contain one.
  const char* bytes;
  std::vector<std::vector<std::string>> pages;
};

class PrintDecoderPagingTest : public testing::TestWithParam<PagingCase> {};

TEST_P(PrintDecoderPagingTest, SplitsAsOnPaper) {
  std::vector<Page> pages = DecodePrintout(GetParam().bytes);
  std::vector<std::vector<std::string>> got;
  for (const Page& page : pages) got.push_back(PaperLines(page));
  EXPECT_EQ(got, GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintDecoderPagingTest,
    testing::Values(
        // The line end after a form feed is the form feed's own.
        PagingCase{"form_feed_mid_line", "X\f\r\nY\r\n", {{"X"}, {"Y"}}},
        PagingCase{"empty_lines_kept", "\r\n\r\nZ\r\n", {{"", "", "Z"}}},
        PagingCase{"trailing_form_feed", "A\r\n\f\r\n", {{"A"}}},
        PagingCase{"blank_page", "A\r\n\f\r\n\f\r\nB\r\n", {{"A"}, {}, {"B"}}},
        PagingCase{"unended_last_line", "A\r\nB", {{"A", "B"}}},
        PagingCase{"blank_line_opens_page", "\f\r\n\r\nA\r\n", {{}, {"", "A"}}},
        PagingCase{"nothing", "", {}}),
    [](const testing::TestParamInfo<PagingCase>& info) { return std::string(info.param.name); });

// Below 32 only the "!" takes a position and the text lands at 2. Mode 40 is the byte "(", which
// takes position 2 and moves the text to 3. Mode 8 is the backspace code: it steps back over the
// "!" and the text lands at 1.
struct ModeCase {
  int mode;
  int text_position;  // where the text after ESC "!" mode lands
};

class PrintDecoderModeTest : public testing::TestWithParam<ModeCase> {};

// The port counts the "!" and a mode byte of 32 or above; 8 steps back.
TEST_P(PrintDecoderModeTest, TextAfterModeSelect) {
  std::string bytes = "\x1b!";
  // Appended as a single char because mode 0 is a zero byte, which would end a string literal.
  bytes.push_back(static_cast<char>(GetParam().mode));
  bytes += "AB\r\n";
  std::vector<Page> pages = DecodePrintout(bytes);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].lines.size(), 1u);
  const Line& line = pages[0].lines[0];
  EXPECT_EQ(line.paper, "AB");
  EXPECT_EQ(line.At(GetParam().text_position, 2), "AB");
  // The two letters stand at text_position and the one after it, so the last position used is
  // text_position + 1. Mode 40 gives "!(AB", 4 positions; mode 8 gives "AB", 2 positions.
  EXPECT_EQ(line.positions.size(), static_cast<size_t>(GetParam().text_position + 1));
  EXPECT_EQ(line.mode, GetParam().mode);
  ASSERT_EQ(line.mode_changes.size(), 1u);
  // The change is noted where the ESC was sent, before the "!" is counted, so it is 1 for every
  // mode here.
  EXPECT_EQ(line.mode_changes[0].position, 1);
  EXPECT_EQ(line.mode_changes[0].column, 1);
  EXPECT_EQ(line.mode_changes[0].mode, GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(SuiteModes, PrintDecoderModeTest,
                         testing::Values(ModeCase{0, 2}, ModeCase{4, 2}, ModeCase{20, 2},
                                         ModeCase{8, 1}, ModeCase{40, 3}, ModeCase{42, 3},
                                         ModeCase{72, 3}));

TEST(PrintDecoderTest, PositionsHeldBySequenceBytesShowTheirGlyph) {
  Line line = FirstLine("\x1b!(TITLE\r\n");
  EXPECT_EQ(line.At(1, 7), "!(TITLE");
  // TITLE fills positions 3 to 7, and 8 to 12 lie past the end of the line.
  EXPECT_EQ(line.At(3, 10), "TITLE     ");  // past the end: blanks
  EXPECT_EQ(line.raw, "\x1b!(TITLE");
}

TEST(PrintDecoderTest, ModesPerLine) {
  // Five lines, with the mode running on from one to the next: 8 from the first, still 8 through
  // the second, 4 from the end of the third, and 0 after the reset in the fifth.
  std::vector<Page> pages =
      DecodePrintout("\x1b!\x08HEAD\r\nplain\r\nABC\x1b!\x04 \r\n\x1b!\x04\r\n\x1b@x\r\n");
  const std::vector<Line>& lines = pages[0].lines;
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].start_mode, 0);
  EXPECT_EQ(lines[0].mode, 8);
  EXPECT_EQ(lines[1].start_mode, 8);
  EXPECT_EQ(lines[1].mode, 8);
  EXPECT_TRUE(lines[1].mode_changes.empty());
  // A mode sent after the text: the text keeps the mode it was printed in.
  EXPECT_EQ(lines[2].mode, 8);
  EXPECT_EQ(lines[2].end_mode, 4);
  ASSERT_EQ(lines[2].mode_changes.size(), 1u);
  // A, B and C take positions 1 to 3 and the ESC is sent at 4. The "!" then takes 4, the mode byte
  // 4 takes none, and the blank lands at 5, already in the new mode.
  EXPECT_EQ(lines[2].mode_changes[0].position, 4);
  EXPECT_EQ(lines[2].mode_changes[0].column, 4);
  EXPECT_EQ(lines[2].ModeAt(3), 8);
  EXPECT_EQ(lines[2].ModeAt(5), 4);
  EXPECT_EQ(lines[2].paper, "ABC ");
  // Nothing on paper: the mode at the end.
  EXPECT_EQ(lines[3].paper, "");
  EXPECT_EQ(lines[3].mode, 4);
  // ESC "@" resets the printer to mode 0.
  EXPECT_EQ(lines[4].mode, 0);
  EXPECT_EQ(lines[4].paper, "x");
}

TEST(PrintDecoderTest, ModeCarriesOverPages) {
  // The literal is split because "A" is a hex digit: written together, \x04A would be read as one
  // escape.
  std::vector<Page> pages = DecodePrintout(
      "\x1b!\x04"
      "A\r\n\f\r\nB\r\n");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].lines[0].start_mode, 4);
  EXPECT_EQ(pages[1].lines[0].mode, 4);
}

TEST(PrintDecoderTest, CodePage437BecomesUtf8) {
  Line line = FirstLine("\xcd\xcd a\xa4o \xc4\r\n");
  EXPECT_EQ(line.paper, "══ año ─");
  // Columns and widths count code page 437 bytes, not UTF-8 bytes: the three positions 4 to 6 give
  // a text of four bytes.
  EXPECT_EQ(line.At(4, 3), "año");
}

TEST(PrintDecoderTest, BackspaceAndCarriageReturnPrintOver) {
  struct Case {
    const char* bytes;
    const char* paper;
    const char* positions;
  };
  // The third case separates the two views: the blank replaces B in the positions but leaves it
  // standing on paper. In the last, a carriage return without a line feed goes back to position 1
  // of the same line.
  for (const Case& c : {Case{"AB\bC\r\n", "AC", "AC"}, Case{"A\b_\r\n", "_", "_"},
                        Case{"AB\b \r\n", "AB", "A "}, Case{"ABC\rx\r\n", "xBC", "xBC"}}) {
    Line line = FirstLine(c.bytes);
    EXPECT_EQ(line.paper, c.paper) << c.bytes;
    EXPECT_EQ(line.positions, c.positions) << c.bytes;
  }
}

// The decoder's positions are the port's: a figure tabbed to a column is
// found at that column in every print mode, and a long line breaks where
// the port breaks it.
TEST(PrintDecoderTest, AgreesWithThePrinterPort) {
  // The port owns the sink through the unique_ptr. This pointer only observes it, so the bytes
  // must be read while the port is alive.
  platform::FakePrinterSink* sink = nullptr;
  platform::PrinterPort port([&] {
    auto made = std::make_unique<platform::FakePrinterSink>();
    sink = made.get();
    return made;
  });
  // With this width the 160 characters printed below break into lines of 150 and 10.
  port.SetWidth(150);
  const int modes[] = {0, 4, 8, 20, 40, 42, 72};
  for (int mode : modes) {
    port.SelectMode(mode);
    port.Tab(20);
    port.Print("FIG");
    port.NewLine();
  }
  port.Print(std::string(160, 'x'));
  port.NewLine();
  port.EjectPage();
  ASSERT_NE(sink, nullptr);
  std::vector<Page> pages = DecodePrintout(sink->bytes);
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<Line>& lines = pages[0].lines;
  // Seven lines for the modes and two for the broken long line, hence the indexes 7 and 8 below.
  ASSERT_EQ(lines.size(), std::size(modes) + 2);
  for (size_t i = 0; i < std::size(modes); ++i) {
    // The mode-select bytes take up a different number of positions from mode to mode, yet the tab
    // must still bring the figure to position 20.
    EXPECT_EQ(lines[i].At(20, 3), "FIG") << "mode " << modes[i];
    EXPECT_EQ(lines[i].mode, modes[i]);
  }
  EXPECT_EQ(lines[7].paper, std::string(150, 'x'));
  EXPECT_EQ(lines[8].paper, std::string(10, 'x'));
  EXPECT_TRUE(pages[0].form_feed);
}

TEST(PrintDecoderTest, FindLine) {
  std::vector<Page> pages = DecodePrintout("one\r\ntwo\r\n\f\r\nthree two\r\nfour\r\n");
  int page = -1, line = -1;
  // "two" also occurs in "three two" on the second page, so this checks that the earliest match
  // wins.
  const Line* found = FindLine(pages, "two", &page, &line);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->paper, "two");
  EXPECT_EQ(page, 0);
  EXPECT_EQ(line, 1);
  found = FindLine(pages, "four", &page, &line);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(page, 1);
  // The line index starts again at 0 on each page.
  EXPECT_EQ(line, 1);
  EXPECT_EQ(FindLine(pages, "five"), nullptr);
}

TEST(PrintDecoderTest, RenderAsText) {
  // The mode select leaves no trace in the text, and the last page gets no marker because no form
  // feed ended it. The literal is split to keep the "A" out of the hex escape.
  std::string text =
      RenderAsText(DecodePrintout("\x1b!\x08"
                                  "A\r\n\r\n\f\r\nB\xcd\r\n"));
  EXPECT_EQ(text, "A\n\n" + std::string(kFormFeedMarker) + "\nB═\n");
}

}  // namespace
}  // namespace test_support
