/*
 * Drives the print pause checks, the counting of report lines, the form feed and the printer-ready
 * box through a LibraryFixture, then reads back its screen, state and printed output. A key script
 * that runs out at a prompt makes the wait throw KeysExhausted, which leaves the screen as it
 * stands while the prompt is open. PrintControl carries the outcome of a check: 3 for no pause, 1
 * for cancelled, 2 for continued. Tests that loop over keys build a new fixture for each, so no
 * state passes between cases.
 */
#include <gtest/gtest.h>

#include "common/library_test_fixture.h"
#include "platform/runtime_error.h"

namespace common {
namespace {

// The wording is repeated because printing.cc keeps its own in an unnamed namespace; change both
// together. Its 42 characters fill columns 2 to 43, which puts the answer at 44.
constexpr char kPausePrompt[] = "<CR> para continuar    <C > para cancelar ";

TEST(CheckPrintPauseTest, NoCapitalPNoPause) {
  // The comparison with "P" is exact, so a lower-case p is taken from the buffer, kept in
  // PolledKey and otherwise ignored.
  for (const char* waiting : {"", "p", "x", "\r"}) {
    LibraryFixture f;
    f.Type(waiting);
    f.lib.CheckPrintPause();
    EXPECT_EQ(f.lib.state.PrintControl, 3) << waiting;
    EXPECT_EQ(f.KeysLeft(), 0u) << "the key is consumed";
    EXPECT_EQ(f.Text(23), Blanks(80));
    EXPECT_EQ(f.lib.state.PolledKey, waiting);
  }
}

TEST(CheckPrintPauseTest, ExtendedKeyWhoseScanCodeIsPDoesNotPause) {
  LibraryFixture f;
  f.Press(platform::kScanDown);  // scan code 80, the code of "P"
  f.lib.CheckPrintPause();
  EXPECT_EQ(f.lib.state.PrintControl, 3);
  // A second poll would find a "P" if the first had taken only part of the key and left code 80
  // behind.
  f.lib.CheckPrintPause();
  EXPECT_EQ(f.lib.state.PrintControl, 3);
}

TEST(CheckPrintPauseTest, PromptOnARedBar) {
  LibraryFixture f;
  f.Type("P");
  // The throw comes out of InputAnswerKey, before the bar is cleared and the colours reset, so the
  // red bar can still be examined.
  EXPECT_THROW(f.lib.CheckPrintPause(), platform::KeysExhausted);
  EXPECT_EQ(f.Text(23, 2, 42), kPausePrompt);
  for (int col = 2; col <= 79; ++col) {
    EXPECT_EQ(f.At(23, col).bg, 4) << col;
    EXPECT_EQ(f.At(23, col).fg, 15) << col;
  }
  EXPECT_EQ(f.At(23, 80).bg, 0);
  EXPECT_EQ(f.screen().row(), 23);
  EXPECT_EQ(f.screen().col(), 44);
}

TEST(CheckPrintPauseTest, CapitalCCancels) {
  LibraryFixture f;
  // PollKey takes the "P" and the prompt takes the "C"; FinishPauseCheck then sets PrintControl to
  // 1 and gives the cancel notice.
  f.Type("PC");
  f.lib.CheckPrintPause();
  EXPECT_EQ(f.lib.state.PrintControl, 1);
  EXPECT_EQ(f.lib.state.KeyAnswer, "C");
  EXPECT_EQ(f.lib.state.StatusText, Library::T("La impresión fué cancelada...              "));
  EXPECT_EQ(f.screen().bells(), 1);
  EXPECT_EQ(f.fake.printed(), "") << "edition A ejects no page on a cancel";
  EXPECT_EQ(f.lib.state.LoopRow, 4001);
}

TEST(CheckPrintPauseTest, AnyOtherKeyContinues) {
  // Only a capital C cancels: a lower-case c and even Escape let the print go on.
  for (const char* key : {"\r", "c", "\x1b", "x"}) {
    LibraryFixture f;
    f.Type(std::string("P") + key);
    f.lib.CheckPrintPause();
    EXPECT_EQ(f.lib.state.PrintControl, 2) << key;
    EXPECT_EQ(f.lib.state.KeyAnswer, key);
    EXPECT_EQ(f.Text(23, 2, 43), "Está imprimiendo, Favor de esperar...      ");
    EXPECT_EQ(f.At(23, 2).fg, 30);
    EXPECT_EQ(f.At(23, 2).bg, 4);
  }
  for (uint8_t scan : {platform::kScanF8, platform::kScanF9, platform::kScanF10}) {
    LibraryFixture f;
    f.Type("P");
    f.Press(scan);
    f.lib.CheckPrintPause();
    EXPECT_EQ(f.lib.state.PrintControl, 2);
  }
}

TEST(CheckPrintPauseTest, InlineAndNoNoticeForms) {
  {
    LibraryFixture f;
    f.Type("PC");
    // The inline form starts a new line instead of using row 23, so from row 10 its prompt lands
    // on row 11, column 1.
    f.lib.Locate(10, 5);
    f.lib.CheckPrintPauseInline();
    EXPECT_EQ(f.lib.state.PrintControl, 1);
    EXPECT_EQ(f.Text(11, 1, 18), "<C> para cancelar ");
    EXPECT_EQ(f.At(11, 1).bg, 1);
  }
  {
    LibraryFixture f;
    f.Type("Px");
    f.lib.CheckPrintPauseInline();
    EXPECT_EQ(f.lib.state.PrintControl, 2);
    EXPECT_EQ(f.lib.state.KeyAnswer, "x");
  }
  {
    LibraryFixture f;
    f.Type("P");
    EXPECT_THROW(f.lib.CheckPrintPauseNoNotice(), platform::KeysExhausted);
    EXPECT_EQ(f.Text(23, 2, 42), kPausePrompt);
    EXPECT_EQ(f.At(23, 2).bg, 1);
    EXPECT_EQ(f.At(23, 2).fg, 15);
  }
  {
    LibraryFixture f;
    f.Type("PC");
    f.lib.CheckPrintPauseNoNotice();
    // This form sets PrintControl itself and does not go through FinishPauseCheck, so
    // NotifyPrintCancelled is not called.
    EXPECT_EQ(f.lib.state.PrintControl, 1);
    EXPECT_EQ(f.Text(23), Blanks(80));
    EXPECT_EQ(f.lib.state.StatusText, "") << "no notice";
  }
}

class CountReportLineTest : public testing::Test {
 protected:
  CountReportLineTest() {
    f.lib.PageHeader = [this] {
      // Records the number the header sees, which shows that CountLine raises PageNumber before it
      // calls the header.
      headers.push_back(f.lib.state.PageNumber);
      f.fake.env->printer().Print("HOJA");
      f.fake.env->printer().NewLine();
    };
  }
  LibraryFixture f;
  std::vector<int> headers;
};

TEST_F(CountReportLineTest, FirstCallPrintsTheHeaderWithoutAFormFeed) {
  f.lib.state.PageNumber = 4;
  // FirstPageDone is still 0, so the old count of 33 plays no part: the header prints, the page
  // goes from 4 to 5 and the count restarts at 1.
  f.lib.state.LineCount = 33;
  f.lib.CountReportLine();
  EXPECT_EQ(headers, std::vector<int>{5});
  EXPECT_EQ(f.lib.state.LineCount, 1);
  EXPECT_EQ(f.lib.state.PagesPrinted, 1);
  EXPECT_EQ(f.lib.state.FirstPageDone, 1);
  EXPECT_EQ(f.fake.printed(), "HOJA\r\n");
}

TEST_F(CountReportLineTest, FiftyLinesPerPage) {
  for (int line = 1; line <= 50; ++line) f.lib.CountReportLine();
  EXPECT_EQ(headers.size(), 1u);
  EXPECT_EQ(f.lib.state.LineCount, 50);
  EXPECT_EQ(f.fake.printed().find('\f'), std::string::npos);
  // The first call set the count to 1 and 49 more brought it to 50; this one finds 50 < 50 false
  // and breaks the page.
  f.lib.CountReportLine();
  EXPECT_EQ(headers, (std::vector<int>{1, 2}));
  EXPECT_EQ(f.lib.state.LineCount, 1);
  EXPECT_EQ(f.lib.state.PagesPrinted, 2);
  EXPECT_EQ(f.fake.printed(), "HOJA\r\n\f\r\nHOJA\r\n");
  // One line already stands on page 2, so 49 of these calls fill it and the 50th opens page 3.
  for (int line = 1; line <= 50; ++line) f.lib.CountReportLine();
  EXPECT_EQ(headers, (std::vector<int>{1, 2, 3}));
}

TEST(EjectPageTest, FormFeedAndLineEnd) {
  LibraryFixture f;
  f.lib.EjectPage();
  EXPECT_EQ(f.fake.printed(), "\f\r\n");
}

TEST(PrinterReadyBoxTest, DrawsTheBoxAndReadsTheAnswer) {
  struct Case {
    const char* typed;
    const char* answer;
  };
  // The box does not judge the answer: "x" comes back as typed, so the caller must tell "1" from
  // the rest.
  for (const Case& c : {Case{"1", "1"}, Case{"\r", ""}, Case{"x", "x"}}) {
    LibraryFixture f;
    f.Type(c.typed);
    f.lib.ShowPrinterReadyBox();
    EXPECT_EQ(f.lib.state.KeyAnswer, c.answer);
    EXPECT_EQ(f.Text(7, 10, 61), "┌───────────────────────────────────────────────────────────┐");
    EXPECT_EQ(f.Text(9, 10, 61), "│   Efectúe el siguiente procedimiento antes de imprimir:   │");
    EXPECT_EQ(f.Text(18, 10, 61), "└───────────────────────────────────────────────────────────┘");
    EXPECT_EQ(f.Text(15, 18, 42), "Para detener la impresión, oprima una <P>.");
    EXPECT_EQ(f.At(15, 18).fg, 15);
    EXPECT_EQ(f.At(7, 10).fg, 15);
    EXPECT_EQ(f.At(7, 10).bg, 4);
    EXPECT_EQ(f.screen().fg(), 7);
    EXPECT_EQ(f.screen().bg(), 0);
  }
  LibraryFixture f;
  EXPECT_THROW(f.lib.ShowPrinterReadyBox(), platform::KeysExhausted);
  // The box starts at column 10 and the mark is its 36th character, hence column 45, where the
  // input field stands.
  EXPECT_EQ(f.Text(17, 45, 1), "▒");
  EXPECT_EQ(f.screen().row(), 17);
  EXPECT_EQ(f.screen().col(), 45);
  EXPECT_EQ(f.screen().fg(), 7);
  EXPECT_EQ(f.screen().bg(), 4);
}

}  // namespace
}  // namespace common
