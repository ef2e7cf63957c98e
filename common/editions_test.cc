/*
 * Runs the same library calls under different editions and compares what reaches the screen, the
 * printer, the bell and the shared state. Keys are queued beforehand, and a routine that asks for
 * more than were queued throws KeysExhausted, which lets a test inspect a prompt while it is still
 * displayed. Most tests use the common fixture; the startup test builds its own services, because
 * it must see screens that are later overwritten.
 */
#include <gtest/gtest.h>

#include "common/library_test_fixture.h"
#include "platform/runtime_error.h"

namespace common {
namespace {

// Fills all 80 columns of the status line, so that any cell a later clear or notice does not reach
// still shows an X. The tests of exact widths depend on it.
void FillStatusRow(LibraryFixture& f) {
  f.lib.Locate(23, 1);
  f.lib.Print(std::string(80, 'X'));
}

TEST(EditionBTest, NoticeLeavesThePositionOnTheStatusLine) {
  LibraryFixture f(Edition::kB);
  // Sets a background other than black first, so that the check for 4 shows the notice keeps it
  // and changes only the foreground.
  f.lib.ColourBlueOnRed();
  f.lib.ShowPrinting();
  EXPECT_EQ(f.lib.state.ScreenRow, 23);
  EXPECT_EQ(f.lib.state.ScreenCol, 2);
  EXPECT_EQ(f.At(23, 2).fg, 30);
  EXPECT_EQ(f.At(23, 2).bg, 4);  // the background then current
  EXPECT_EQ(f.screen().fg(), 7);
  EXPECT_EQ(f.screen().bg(), 4);
}

TEST(EditionBTest, EditionANoticeLeavesThePositionAlone) {
  LibraryFixture f(Edition::kA);
  // Position 9, 9 lies away from the status line, so a notice that went through PositionCursor
  // would change both values.
  f.lib.state.ScreenRow = 9;
  f.lib.state.ScreenCol = 9;
  f.lib.ShowPrinting();
  EXPECT_EQ(f.lib.state.ScreenRow, 9);
  EXPECT_EQ(f.lib.state.ScreenCol, 9);
}

TEST(EditionBTest, BeepThroughPositionCursorWithoutLineEnd) {
  LibraryFixture f(Edition::kB);
  f.lib.Beep();
  EXPECT_EQ(f.screen().bells(), 1);
  EXPECT_EQ(f.lib.state.ScreenRow, 2);
  EXPECT_EQ(f.lib.state.ScreenCol, 2);
  // The cursor still being in row 2 shows that no line end followed the bell.
  EXPECT_EQ(f.screen().row(), 2);
  EXPECT_EQ(f.screen().col(), 2);
}

TEST(EditionBTest, CancelledPrintEjectsThePage) {
  for (Edition edition : {Edition::kB, Edition::kMixed}) {
    LibraryFixture f(edition);
    // P pauses the print and C cancels it, which sets PrintControl to 1; the form feed comes from
    // cancel_ejects_page.
    f.Type("PC");
    f.lib.CheckPrintPause();
    EXPECT_EQ(f.lib.state.PrintControl, 1);
    EXPECT_EQ(f.fake.printed(), "\f\r\n");
  }
  LibraryFixture f(Edition::kB);
  f.lib.NotifyPrintCancelledB();
  EXPECT_EQ(f.fake.printed(), "\f\r\n");
  EXPECT_EQ(f.screen().bells(), 1);
}

TEST(EditionBTest, PausePromptInBlinkingYellowOnTheCurrentBackground) {
  LibraryFixture f(Edition::kB);
  // Only the pausing key is queued, so the prompt's own read runs out and the text stays on the
  // screen for the checks.
  f.Type("P");
  EXPECT_THROW(f.lib.CheckPrintPause(), platform::KeysExhausted);
  EXPECT_EQ(f.Text(23, 2, 42), "<CR> para continuar    <C > para cancelar ");
  EXPECT_EQ(f.At(23, 2).fg, 30);
  EXPECT_EQ(f.At(23, 2).bg, 0);
  EXPECT_FALSE(f.fake.env->console().command_keys());
}

TEST(EditionBTest, PromptThenBrightText) {
  LibraryFixture f(Edition::kB);
  f.Type("1");
  f.lib.AskTransmit();
  EXPECT_EQ(f.lib.state.KeyAnswer, "1");
  EXPECT_EQ(f.screen().fg(), 15);
  f.Type("1");
  f.lib.AskStart();
  EXPECT_EQ(f.lib.state.KeyAnswer, "1");
  // A second library without keys is needed to see the prompt, since an answered one has already
  // moved on.
  LibraryFixture g(Edition::kB);
  EXPECT_THROW(g.lib.AskStart(), platform::KeysExhausted);
  EXPECT_EQ(g.Text(23, 2, 18), " <1> para iniciar ");
  EXPECT_EQ(g.At(23, 2).fg, 30);
  // The 18 characters fill columns 2 to 19, and the cursor waits right after them, with no line
  // end.
  EXPECT_EQ(g.screen().col(), 20);
}

TEST(EditionBTest, ErrorNoticeAndCheckPrinter) {
  LibraryFixture f(Edition::kB);
  f.Type("x");
  f.lib.ShowCheckPrinter();
  EXPECT_EQ(f.lib.state.KeyAnswer, "x");
  // Ends in the printing notice.
  EXPECT_EQ(f.Text(23, 2, 43), "Está imprimiendo, Favor de esperar...      ");
  EXPECT_EQ(f.screen().bells(), 1);
  f.Type("y");
  f.lib.ShowInvalid();
  // Covers columns 2 to 79, so nothing of the longer notices may remain after the key.
  EXPECT_EQ(f.Text(23, 2, 78), Blanks(78));
  EXPECT_EQ(f.screen().fg(), 15);
}

TEST(EditionBTest, HeaderBlackOnGreyAndFramesWithoutPresets) {
  LibraryFixture f(Edition::kB);
  f.lib.state.HeaderDay = "07";
  f.lib.state.HeaderMonth = "Mar";
  f.lib.state.HeaderYear = "26";
  f.lib.state.ScreenTitle = "INTERFASE VELOR";
  f.lib.SetUpScreen();
  EXPECT_EQ(f.Text(1, 1, 1), "┌");
  EXPECT_EQ(f.At(1, 1).fg, 15);
  EXPECT_EQ(f.At(1, 1).bg, 0);
  EXPECT_EQ(f.Text(2, 2, 1), "█");
  EXPECT_EQ(f.At(2, 2).fg, 7);
  EXPECT_EQ(f.Text(2, 3, 11), "07-Mar-2026");
  EXPECT_EQ(f.At(2, 3).fg, 0);
  EXPECT_EQ(f.At(2, 3).bg, 7);
  // The 15-character title starts at 40 - 7 = 33 and ends at column 47.
  EXPECT_EQ(f.Text(2, 33, 15), "INTERFASE VELOR");
  EXPECT_EQ(f.At(2, 33).bg, 7);
}

TEST(EditionBTest, TimedNoticeWithoutDotsOrColourChange) {
  LibraryFixture f(Edition::kB);
  f.lib.ColourRedOnGrey();
  f.lib.NotifyProcessFinished();
  // LoopRow holds the count of the timed wait and is left one past 4000.
  EXPECT_EQ(f.lib.state.LoopRow, 4001);
  EXPECT_EQ(f.Text(23, 2, 78), Blanks(78));
  EXPECT_EQ(f.screen().fg(), 4);
  EXPECT_EQ(f.screen().bg(), 7);
}

TEST(EditionBTest, WaitForEnterWithoutDots) {
  LibraryFixture f(Edition::kB);
  // The key is not Enter, yet the call returns once the count has run out.
  f.Type("a");
  f.lib.WaitForEnter();
  EXPECT_EQ(f.lib.state.LoopRow, 4001);
  EXPECT_EQ(f.Text(23, 70, 1), " ");
  EXPECT_EQ(f.screen().bells(), 1);
}

TEST(MixedSetTest, StatusLineClearsSeventyFiveColumns) {
  LibraryFixture f(Edition::kMixed);
  FillStatusRow(f);
  f.lib.ClearStatusLine();
  // Column 1 is untouched, 75 blanks cover columns 2 to 76, and the X's in 77 to 80 survive.
  EXPECT_EQ(f.Text(23), "X" + Blanks(75) + "XXXX");
}

TEST(MixedSetTest, NoticeWithoutClear) {
  LibraryFixture f(Edition::kMixed);
  FillStatusRow(f);
  f.lib.ShowPrinting();
  EXPECT_EQ(f.Text(23, 2, 43), "Está imprimiendo, Favor de esperar...      ");
  // The notice is 43 characters long and ends in column 44; the X after it shows that the line was
  // not cleared first.
  EXPECT_EQ(f.Text(23, 45, 1), "X");
  EXPECT_EQ(f.At(23, 2).fg, 30);
  EXPECT_EQ(f.At(23, 2).bg, 0);
  EXPECT_EQ(f.screen().fg(), 7);
}

TEST(MixedSetTest, ErrorNoticeShort) {
  LibraryFixture f(Edition::kMixed);
  FillStatusRow(f);
  f.Type("\r");
  f.lib.ShowCheckPrinter();
  EXPECT_EQ(f.lib.state.KeyAnswer, "\r");
  // Here the line ends blank, whereas edition B finishes the same call with the printing notice.
  EXPECT_EQ(f.Text(23), "X" + Blanks(75) + "XXXX");
  EXPECT_EQ(f.screen().fg(), 15);
  EXPECT_EQ(f.screen().bells(), 1);
}

TEST(MixedSetTest, TimedNoticeShort) {
  LibraryFixture f(Edition::kMixed);
  FillStatusRow(f);
  f.lib.NotifyPrintFinished();
  EXPECT_EQ(f.Text(23), "X" + Blanks(75) + "XXXX");
  EXPECT_EQ(f.screen().bells(), 1);
}

TEST(MixedSetTest, PromptWithLineEndAndNoCommandKeys) {
  LibraryFixture f(Edition::kMixed);
  FillStatusRow(f);
  f.Press(platform::kScanF9);
  f.lib.AskContinueOrCancel();
  // With the command keys off, F9 arrives as a single zero byte. The length is given because a
  // literal "\0" would compare as an empty text.
  EXPECT_EQ(f.lib.state.KeyAnswer, std::string(1, '\0'));
  EXPECT_FALSE(f.fake.env->console().command_keys());
  EXPECT_EQ(f.Text(23), "X" + Blanks(75) + "XXXX");
  EXPECT_EQ(f.screen().fg(), 15);
}

TEST(MixedSetTest, PauseCheckOfEditionAWithFieldInputB) {
  LibraryFixture f(Edition::kMixed);
  f.Type("P");
  EXPECT_THROW(f.lib.CheckPrintPause(), platform::KeysExhausted);
  // White on red comes from edition A's pause check, while the command keys stay off as in edition
  // B's field input.
  EXPECT_EQ(f.At(23, 2).fg, 15);
  EXPECT_EQ(f.At(23, 2).bg, 4);
  EXPECT_EQ(f.At(23, 79).bg, 4);
  EXPECT_FALSE(f.fake.env->console().command_keys());

  LibraryFixture g(Edition::kMixed);
  // A key other than C resumes the print: PrintControl becomes 2 and no page is ejected.
  g.Type("Px");
  g.lib.CheckPrintPause();
  EXPECT_EQ(g.lib.state.PrintControl, 2);
  EXPECT_EQ(g.Text(23, 2, 43), "Está imprimiendo, Favor de esperar...      ");
  EXPECT_EQ(g.fake.printed(), "");
}

TEST(AlternativeColoursTest, YellowWhereEditionAHasWhite) {
  for (Edition edition : {Edition::kAAlternativeColours, Edition::kC}) {
    LibraryFixture f(edition);
    f.lib.ShowEndMessage();
    EXPECT_EQ(f.At(23, 2).fg, 14);
    EXPECT_EQ(f.At(23, 2).bg, 4);
  }
}

TEST(AlternativeColoursTest, TwoDigitYearHeaderInYellowOnBlue) {
  for (Edition edition : {Edition::kAAlternativeColours, Edition::kC}) {
    LibraryFixture f(edition);
    f.lib.state.HeaderDay = "07";
    f.lib.state.HeaderMonth = "Mar";
    f.lib.state.HeaderYear = "26";
    f.lib.DrawFrame80();
    f.lib.DrawScreenHeader();
    EXPECT_EQ(f.lib.state.HeaderYear, "26");
    // The date takes nine columns, and the block in the tenth shows that no four-digit year was
    // written.
    EXPECT_EQ(f.Text(2, 3, 10), "07-Mar-26█");
    EXPECT_EQ(f.At(2, 3).fg, 14);
    EXPECT_EQ(f.At(2, 3).bg, 1);
  }
}

TEST(EditionCTest, PlacesThroughTheCursorWithCommandKeys) {
  LibraryFixture f(Edition::kC);
  f.lib.state.CompanyName = "DEMO";
  f.lib.DrawScreenHeader();
  // Placing through the cursor leaves the last position behind; column 38 is 40 - 2 for the
  // four-letter name.
  EXPECT_EQ(f.lib.state.ScreenRow, 3);
  EXPECT_EQ(f.lib.state.ScreenCol, 38);
  f.Press(platform::kScanF10);
  f.lib.AskContinueOrCancel();
  // Edition C keeps the command keys, so F10 is answered as the byte 3 instead of the zero byte
  // seen in the mixed set.
  EXPECT_EQ(f.lib.state.KeyAnswer, "\x03");
  // Edition C keeps the dots of the timed wait and the bell of edition B.
  f.Type("q");
  f.lib.WaitForEnter();
  EXPECT_EQ(f.Text(23, 70, 1), ".");
  EXPECT_EQ(f.screen().row(), 2);
  EXPECT_EQ(f.screen().col(), 2);
}

// Services whose display keeps a copy of the screen at every wait.
struct RecordingEnv {
  class Display : public platform::Display {
   public:
    explicit Display(std::vector<platform::TextScreen>* waits) : waits_(waits) {}
    void Update(const platform::TextScreen&, bool) override {}
    // Stores a copy, since the live screen goes on changing after the wait.
    void OnWait(const platform::TextScreen& screen) override { waits_->push_back(screen); }
    void OnEnd(const platform::TextScreen&) override {}
    void Suspend() override {}
    void Resume(const platform::TextScreen&) override {}

   private:
    std::vector<platform::TextScreen>* waits_;
  };

  RecordingEnv() {
    auto keys_owned = std::make_unique<platform::FakeKeySource>();
    keys = keys_owned.get();
    auto files = std::make_unique<platform::FakeFileSystem>();
    // The sort kit is built on the file system before ownership of it moves into Env; moving a
    // unique_ptr leaves the object at the same address.
    auto sort_kit = std::make_unique<platform::FileSortKit>(*files);
    env = std::make_unique<platform::Env>(
        std::make_unique<platform::Console>(std::make_unique<Display>(&waits),
                                            std::move(keys_owned)),
        std::make_unique<platform::PrinterPort>(
            [] { return std::make_unique<platform::FakePrinterSink>(); }),
        std::move(files), std::make_unique<platform::FakeProgramStarter>(),
        std::make_unique<platform::FakeClock>(), std::move(sort_kit));
  }

  // Declared before env, so it is destroyed after the display that writes into it through a plain
  // pointer.
  std::vector<platform::TextScreen> waits;
  // Borrowed: the console inside env owns the key source.
  platform::FakeKeySource* keys;
  std::unique_ptr<platform::Env> env;
};

TEST(StartupScreensTest, VersionLineOnTheFirstScreenThenTheSecondScreen) {
  struct Case {
    Edition edition;
    size_t waits;
  };
  for (const Case& c : {Case{Edition::kA, 2}, Case{Edition::kB, 3}}) {
    RecordingEnv r;
    Library lib(*r.env, c.edition);
    lib.state.VersionLine = Library::T(" Versión 13-Mar-95 ");
    // Starts from a different width, so the 150 checked at the end must have been set by the
    // startup screens.
    r.env->printer().SetWidth(80);
    r.keys->Type("\r");  // ends the first wait; the others run out
    lib.ShowStartupScreens();
    // Stops the test on a wrong count, because the lines below index the first two screens.
    ASSERT_EQ(r.waits.size(), c.waits);
    const platform::TextScreen& first = r.waits[0];
    EXPECT_EQ(platform::Cp437ToUtf8(first.Text(17, 31, 19)), " Versión 13-Mar-95 ");
    EXPECT_EQ(first.At(17, 31).fg, 0);
    EXPECT_EQ(first.At(17, 31).bg, 7);
    if (c.edition == Edition::kA) {
      EXPECT_EQ(first.At(1, 1).bg, 1);  // rows 1-23 blue
      EXPECT_EQ(first.At(23, 80).bg, 1);
    } else {
      EXPECT_EQ(platform::Cp437ToUtf8(first.Text(1, 1, 2)), "█▀");
      EXPECT_EQ(first.bells(), 1);  // the bell before the version line
    }
    // The second screen has no version line.
    EXPECT_EQ(r.waits[1].Text(17, 31, 19), std::string(19, r.waits[1].At(17, 31).ch));
    EXPECT_EQ(lib.screen().Text(17, 31, 19), r.waits[1].Text(17, 31, 19));
    EXPECT_EQ(r.env->printer().width(), 150);
    EXPECT_TRUE(r.keys->queue.empty());
  }
}

}  // namespace
}  // namespace common
