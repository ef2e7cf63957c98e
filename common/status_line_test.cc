/*
 * Drives the status-line routines against a fake screen, keyboard and clock and checks what they
 * leave on row 23: text, colours, cursor, bells and the values in `state`. Library cases start
 * from a fresh LibraryFixture, so no screen, key or state carries over between loop passes. Keys
 * are queued before the call under test. A routine that waits for a key with the queue empty
 * throws platform::KeysExhausted, and several tests use that to stop it in mid-wait and look at
 * the screen as it stood.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/library_test_fixture.h"
#include "common/status_line.h"
#include "platform/cp437.h"
#include "platform/runtime_error.h"

namespace common {
namespace {

// Fills all 80 columns, so that a later check can tell a cleared cell from one that was never
// written. Columns 1 and 80 lie outside the 2-79 that the status line uses.
void FillStatusRow(LibraryFixture& f) {
  f.lib.Locate(23, 1);
  f.lib.Print(std::string(80, 'X'));
}

// Looks at the colours as well as the text, because a blank cleared in the wrong colour would
// still pass the text comparison.
void ExpectStatusLineBlank(LibraryFixture& f, int fg, int bg) {
  EXPECT_EQ(f.Text(23, 2, 78), Blanks(78));
  for (int col = 2; col <= 79; ++col) {
    EXPECT_EQ(f.At(23, col).fg, fg) << col;
    EXPECT_EQ(f.At(23, col).bg, bg) << col;
  }
}

TEST(ShowErrorAndWaitTest, ReturnsAfterAnyKeyWithTheLineBlank) {
  for (const char* key : {"\r", "\x1b", "x"}) {
    LibraryFixture f;
    FillStatusRow(f);
    // Queued before the call: with no key to read, ShowErrorAndWait would throw instead of
    // returning.
    f.Type(key);
    f.lib.state.StatusText = "No existe...";
    f.lib.ShowErrorAndWait();
    EXPECT_EQ(f.lib.state.KeyAnswer, key);
    EXPECT_EQ(f.KeysLeft(), 0u);
    ExpectStatusLineBlank(f, 7, 0);
    EXPECT_EQ(f.screen().bells(), 1);
    EXPECT_EQ(f.screen().fg(), 7);
    EXPECT_EQ(f.screen().bg(), 0);
  }
}

TEST(ShowErrorAndWaitTest, ShowsTheTextBlinkingWhileItWaits) {
  LibraryFixture f;
  f.lib.state.StatusText = "Invalido...";
  // The exception comes from the key wait, after the text is drawn, so the message is still on the
  // screen for the checks below.
  EXPECT_THROW(f.lib.ShowErrorAndWait(), platform::KeysExhausted);
  EXPECT_EQ(f.Text(23, 2, 12), "Invalido... ");
  // 30 is yellow (14) plus 16 for blinking, in text-mode colour numbers.
  EXPECT_EQ(f.At(23, 2).fg, 30);
  EXPECT_EQ(f.At(23, 2).bg, 4);
  // The 11 characters of "Invalido..." take columns 2 to 12, so the added blank is at 13 and
  // column 14 keeps the plain background.
  EXPECT_EQ(f.At(23, 13).bg, 4);  // the trailing blank
  EXPECT_EQ(f.At(23, 14).bg, 0);
  EXPECT_EQ(f.fake.display->waits, 1);
}

TEST(ShowErrorAndWaitTest, ExtendedKeyIsTakenWhole) {
  LibraryFixture f;
  f.Press(platform::kScanUp);
  f.lib.ShowErrorAndWait();
  // An extended key is a zero byte followed by its scan code. The explicit length 2 is needed, as
  // the string would otherwise end at the zero byte.
  EXPECT_EQ(f.lib.state.KeyAnswer, std::string("\0H", 2));
  // A second byte left behind would reach the next read as a typed H.
  EXPECT_FALSE(f.fake.env->console().PollByte().has_value());
}

TEST(BeepTest, RingsAtRowTwoWithALineEnd) {
  LibraryFixture f;
  f.lib.Beep();
  EXPECT_EQ(f.screen().bells(), 1);
  EXPECT_EQ(f.Text(2), Blanks(80));
  EXPECT_EQ(f.screen().row(), 3);
  EXPECT_EQ(f.screen().col(), 1);
}

TEST(ErrorNoticesTest, EachShowsItsText) {
  struct Notice {
    void (Library::*show)();
    const char* text;
  };
  const Notice notices[] = {
      {&Library::ShowCheckPrinter, "Verifique el impresor..."},
      {&Library::ShowNoSpace, "No hay espacio"},
      {&Library::ShowAlreadyExists, "Ya existe..."},
      {&Library::ShowDoesNotExist, "No existe..."},
      {&Library::ShowInvoiceCancelled, "Factura cancelada..."},
      {&Library::ShowInvoiceRemoved, "Factura dada de baja..."},
      {&Library::ShowInvalid, "Invalido..."},
      {&Library::ShowOutOfStock, "No hay en existencia..."},
      {&Library::ShowAlreadyTransmitted, "Registro transmitido..."},
      {&Library::ShowPriceNotAuthorised, "Precio no autorizado..."},
      {&Library::ShowDateOutOfPeriod, "Fecha fuera de periodo..."},
      {&Library::ShowHasMovements, "Tiene movimientos en el año..."},
  };
  for (const Notice& n : notices) {
    LibraryFixture f;
    // No key is queued, so each notice throws once it starts to wait, with its text already shown.
    EXPECT_THROW((f.lib.*n.show)(), platform::KeysExhausted);
    EXPECT_EQ(f.lib.state.StatusText, Library::T(n.text));
    std::string shown = std::string(n.text) + " ";
    // The width is taken after T(): the "ñ" of "año" is two bytes in the UTF-8 literal but one
    // cell on the screen.
    EXPECT_EQ(f.Text(23, 2, static_cast<int>(Library::T(shown).size())), shown);
    EXPECT_EQ(f.At(23, 2).fg, 30);
    EXPECT_EQ(f.At(23, 2).bg, 4);
  }
}

TEST(NoticeTextsTest, PaddedToCoverEachOther) {
  struct Notice {
    void (Library::*show)();
    // Size of StatusText with its padding blanks; equal lengths let one notice overwrite another
    // without leaving the tail of a longer text.
    size_t length;
  };
  const Notice notices[] = {
      {&Library::ShowInitialising, 43},          {&Library::ShowCreatingBarcodeFile, 56},
      {&Library::ShowCalculating, 43},           {&Library::ShowPrinting, 43},
      {&Library::ShowCalculatingStatistics, 43}, {&Library::ShowSorting, 43},
      {&Library::NotifyPrintFinished, 43},       {&Library::NotifyPrintCancelled, 43},
      {&Library::NotifyProcessFinished, 43},
  };
  for (const Notice& n : notices) {
    LibraryFixture f;
    (f.lib.*n.show)();
    EXPECT_EQ(f.lib.state.StatusText.size(), n.length) << f.lib.state.StatusText;
  }
}

TEST(ShowNoticeTest, StaysBlinkingYellowOnRed) {
  LibraryFixture f;
  FillStatusRow(f);
  f.lib.ShowPrinting();
  // The 43 characters run from column 2 to 44, the cleared part from 45 to 79, and column 80 still
  // holds the X of FillStatusRow.
  EXPECT_EQ(f.Text(23, 2, 43), "Está imprimiendo, Favor de esperar...      ");
  EXPECT_EQ(f.At(23, 2).fg, 30);
  EXPECT_EQ(f.At(23, 44).fg, 30);
  EXPECT_EQ(f.At(23, 44).bg, 4);
  // The rest of the line was cleared in the colour then current.
  EXPECT_EQ(f.Text(23, 45, 35), Blanks(35));
  EXPECT_EQ(f.Text(23, 80, 1), "X");
  EXPECT_EQ(f.screen().fg(), 7);
  EXPECT_EQ(f.screen().bg(), 0);
  EXPECT_EQ(f.screen().bells(), 0);
}

TEST(ShowStatusTextTest, CurrentColourThenNormal) {
  LibraryFixture f;
  // ShowStatusText picks no colour of its own: it draws in the current one and then resets to 7 on
  // 0, so a caller has to set the colour before every call.
  f.lib.ColourRedOnGrey();
  f.lib.state.StatusText = "abc";
  f.lib.ShowStatusText();
  EXPECT_EQ(f.Text(23, 2, 3), "abc");
  EXPECT_EQ(f.At(23, 2).fg, 4);
  EXPECT_EQ(f.At(23, 2).bg, 7);
  EXPECT_EQ(f.screen().fg(), 7);
  EXPECT_EQ(f.screen().bg(), 0);
}

TEST(ShowPleaseWaitTest, BlinkingYellowOnRed) {
  LibraryFixture f;
  f.lib.ShowPleaseWait();
  EXPECT_EQ(f.Text(23, 2, 19), "Favor de esperar...");
  EXPECT_EQ(f.At(23, 2).fg, 30);
  EXPECT_EQ(f.At(23, 2).bg, 4);
}

TEST(TimedNoticeTest, CountsItsStepsAndClears) {
  LibraryFixture f;
  f.lib.ColourRedOnGrey();
  f.lib.NotifyPrintFinished();
  EXPECT_EQ(f.lib.state.LoopRow, 4001);
  EXPECT_EQ(f.screen().bells(), 1);
  // The line is cleared in the colour then current, then normal colour.
  ExpectStatusLineBlank(f, 4, 7);
  EXPECT_EQ(f.screen().fg(), 7);
  EXPECT_EQ(f.screen().bg(), 0);
  EXPECT_EQ(f.fake.clock->slept_ms, 0);  // headless runs only count
}

TEST(ShowMessageOnRedTest, WholeLineRed) {
  LibraryFixture f;
  f.lib.state.MessageText = "Hola";
  f.lib.ShowMessageOnRed();
  EXPECT_EQ(f.Text(23, 2, 4), "Hola");
  // Goes on to column 79, far beyond the four letters of "Hola", to show that the red covers the
  // line and not just the text.
  for (int col = 2; col <= 79; ++col) {
    EXPECT_EQ(f.At(23, col).fg, 15);
    EXPECT_EQ(f.At(23, col).bg, 4);
  }
  // The foreground stays at 15 here, unlike the notices above, which go back to 7.
  EXPECT_EQ(f.screen().fg(), 15);
  EXPECT_EQ(f.screen().bg(), 0);
}

TEST(WaitForEnterTest, ReturnsAtOnceOnEnter) {
  LibraryFixture f;
  f.Type("\r");
  f.lib.WaitForEnter();
  EXPECT_EQ(f.lib.state.PolledKey, "\r");
  // With Enter on the first poll the dot at column 70 is not drawn.
  EXPECT_EQ(f.Text(23, 70, 1), " ");
  EXPECT_EQ(f.screen().bells(), 0);
  EXPECT_EQ(f.fake.display->waits, 1);  // the timed wait is logged
}

TEST(WaitForEnterTest, OtherKeysAreConsumed) {
  LibraryFixture f;
  f.Type("ab\rz");
  f.lib.WaitForEnter();
  EXPECT_EQ(f.KeysLeft(), 1u);
  EXPECT_EQ(f.Text(23, 70, 1), ".");
  // One key is taken per pass: "a" in pass 1, "b" in pass 2, Enter in pass 3. The "z" stays queued
  // for whoever reads next.
  EXPECT_EQ(f.lib.state.LoopRow, 3);
  EXPECT_EQ(f.screen().bells(), 0);
}

TEST(WaitForEnterTest, RunsOutWithTheBell) {
  LibraryFixture f;
  f.Type("q");
  f.lib.WaitForEnter();
  // An empty queue does not throw here, because the routine polls. The count runs past its last
  // pass, 5000, and the bell sounds.
  EXPECT_EQ(f.lib.state.LoopRow, 5001);
  EXPECT_EQ(f.screen().bells(), 1);
  EXPECT_EQ(f.Text(23, 70, 1), ".");
  EXPECT_EQ(f.KeysLeft(), 0u);
}

struct PromptCase {
  const char* name;
  std::function<void(Library&)> ask;
  const char* prompt;
  // Cursor column while the prompt waits. Prompts start at column 2: the 21 characters of
  // AskTransmit end at 22 and the answer is at 23, while the other two leave a gap of two columns.
  int answer_col;
  // Foreground left after the answer, which is also the colour the line is cleared in.
  int fg_after;
};

TEST(PromptsTest, ReadOneKeyAtTheAnswerColumn) {
  const PromptCase cases[] = {
      {"AskContinueOrCancel", [](Library& l) { l.AskContinueOrCancel(); },
       " <CR> para continuar   <C> cancelar", 39, 15},
      {"AskContinueCancelOrBack", [](Library& l) { l.AskContinueCancelOrBack(); },
       "<CR> continuar   <C> cancelar   <ESC> regresar", 50, 15},
      {"AskTransmit", [](Library& l) { l.AskTransmit(); }, " <1> para transmitir ", 23, 7},
  };
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // While it waits: the prompt in white on red.
      LibraryFixture f;
      EXPECT_THROW(c.ask(f.lib), platform::KeysExhausted);
      std::string prompt = c.prompt;
      EXPECT_EQ(f.Text(23, 2, static_cast<int>(prompt.size())), prompt);
      EXPECT_EQ(f.At(23, 2).fg, 15);
      EXPECT_EQ(f.At(23, 2).bg, 4);
      EXPECT_EQ(f.screen().row(), 23);
      EXPECT_EQ(f.screen().col(), c.answer_col);
      EXPECT_TRUE(f.fake.env->console().command_keys());
    }
    // Both cases of C are tried because the answer is kept as typed, and keys the prompt does not
    // name are accepted too. Telling them apart is left to the caller.
    for (const char* key : {"C", "c", "\r", "\x1b", "1"}) {
      LibraryFixture f;
      f.Type(key);
      // A second key shows that the prompt reads exactly one.
      f.Type("z");
      c.ask(f.lib);
      EXPECT_EQ(f.lib.state.KeyAnswer, key);
      EXPECT_EQ(f.KeysLeft(), 1u);
      EXPECT_EQ(f.screen().fg(), c.fg_after);
      ExpectStatusLineBlank(f, c.fg_after, 0);
    }
    {
      LibraryFixture f;
      f.Press(platform::kScanF9);
      c.ask(f.lib);
      // F9 arrives as this single byte, not as the zero and scan code pair seen with the Up key.
      EXPECT_EQ(f.lib.state.KeyAnswer, "\x02");
    }
  }
}

// The component on its own, without the routines that build on it.
TEST(StatusLineComponentTest, ShowsANoticeByItself) {
  platform::FakeEnv fake;
  StatusLine status(*fake.env, Edition::kA);
  status.state.StatusText = "Procesando...";
  status.ShowNotice();
  // The screen holds code page 437 bytes, so they are converted before being compared with a UTF-8
  // literal.
  EXPECT_EQ(platform::Cp437ToUtf8(fake.env->screen().Text(23, 2, 13)), "Procesando...");
}

}  // namespace
}  // namespace common
