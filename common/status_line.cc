// Row 23: prompts, progress notices, timed notices, error notices, the bell
// and the waits.
#include "common/status_line.h"

#include "common/basic_text.h"
#include "common/editions.h"

namespace common {

namespace {
constexpr int kStatusRow = 23;
constexpr int kDotColumn = 70;
constexpr int kTimedNoticeSteps = 4000;
}  // namespace

// BeepB overwrites ScreenRow and ScreenCol with 2, while the other branch moves the cursor
// directly. A caller must therefore set its position after the bell, not before.
void StatusLine::Beep() {
  if (traits().beep_b) return BeepB();
  screen().Locate(2, 2);
  screen().WriteLine("\a");
}

void StatusLine::BeepB() {
  state.ScreenRow = 2;
  state.ScreenCol = 2;
  PositionCursor();
  screen().Write("\a");
}

// Counted from column 2: 78 blanks reach column 79 and 75 reach column 76. They take the current
// colour, so the colour set before the call shows in the cleared row.
void StatusLine::ClearStatusColumns(int count) { WriteAt(kStatusRow, 2, Repeat(' ', count)); }

void StatusLine::ClearStatusLine() {
  // The plain name picks a form by the edition's trait; the names ending in B and Short run their
  // form directly. Many routines below are split the same way.
  switch (traits().status) {
    case StatusForm::kB:
      return ClearStatusLineB();
    case StatusForm::kShort:
      return ClearStatusLineShort();
    case StatusForm::kA:
      break;
  }
  ClearStatusColumns(78);
}

void StatusLine::ClearStatusLineB() { ClearStatusColumns(78); }

void StatusLine::ClearStatusLineShort() { ClearStatusColumns(75); }

// --- Notices ----------------------------------------------------------------

void StatusLine::ShowErrorAndWait() {
  switch (traits().status) {
    case StatusForm::kB:
      return ShowErrorAndWaitB();
    case StatusForm::kShort:
      return ShowErrorAndWaitShort();
    case StatusForm::kA:
      break;
  }
  // Clearing comes before the colour change, so only the text and its one trailing blank are drawn
  // in the error colour.
  ClearStatusLine();
  Beep();
  ColourBlinkYellowOnRed();
  WriteAt(kStatusRow, 2, state.StatusText + " ");
  state.KeyAnswer = WaitKey();
  ColourNormal();
  ClearStatusLine();
}

void StatusLine::ShowErrorAndWaitB() {
  ClearStatusLineB();
  WaitOnStatusTextB();
  ClearStatusLineB();
}

// Nothing is cleared beforehand: the text goes over what the row held, and the blanks follow only
// after the key.
void StatusLine::ShowErrorAndWaitShort() {
  WaitOnStatusTextB();
  ClearStatusLineShort();
}

// An earlier answer in KeyAnswer is lost here, so a caller must use it before showing an error.
// Foreground 15 stays set for later writes, where ShowNoticeNoClear leaves 7.
void StatusLine::WaitOnStatusTextB() {
  BeepB();
  SetForeground(30);
  WriteAt(kStatusRow, 2, state.StatusText + " ");
  state.KeyAnswer = WaitKey();
  SetForeground(15);
}

// Sets no colour before writing, so the text appears in the caller's colour. Form B also leaves
// that colour on; the others return to normal.
void StatusLine::ShowStatusText() {
  if (traits().status == StatusForm::kB) return ShowStatusTextB();
  WriteAt(kStatusRow, 2, state.StatusText);
  ColourNormal();
}

void StatusLine::ShowStatusTextB() { WriteAt(kStatusRow, 2, state.StatusText); }

void StatusLine::ShowNotice() {
  switch (traits().status) {
    case StatusForm::kB:
      return ShowNoticeB();
    case StatusForm::kShort:
      return ShowNoticeNoClear();
    case StatusForm::kA:
      break;
  }
  ClearStatusLine();
  ColourBlinkYellowOnRed();
  WriteAt(kStatusRow, 2, state.StatusText);
  ColourNormal();
}

void StatusLine::ShowNoticeB() {
  ClearStatusLineB();
  ShowNoticeNoClear();
}

void StatusLine::ShowNoticeNoClear() {
  SetForeground(30);
  WriteAt(kStatusRow, 2, state.StatusText);
  SetForeground(7);
}

// The delay is counted in dot writes (edition B and the short set count
// empty steps), paced on a terminal so that it can be read.
void StatusLine::ShowTimedNotice() {
  switch (traits().status) {
    case StatusForm::kB:
      return ShowTimedNoticeB();
    case StatusForm::kShort:
      return ShowTimedNoticeShort();
    case StatusForm::kA:
      break;
  }
  ShowTimedNoticeSteps(true);
  ClearStatusLine();
  ColourNormal();
}

void StatusLine::ShowTimedNoticeB() {
  ShowTimedNoticeSteps(false);
  ClearStatusLineB();
}

void StatusLine::ShowTimedNoticeShort() {
  ShowTimedNoticeSteps(false);
  ClearStatusLineShort();
}

void StatusLine::ShowTimedNoticeSteps(bool dots) {
  WriteAt(kStatusRow, 2, state.StatusText);
  // LoopRow is shared state and stands at 4001 after this loop, so a caller must not count its own
  // loop with it around a timed notice.
  for (state.LoopRow = 1; state.LoopRow <= kTimedNoticeSteps; ++state.LoopRow) {
    if (dots) WriteAt(kStatusRow, kDotColumn, ".");
    PaceCountedStep(state.LoopRow, kTimedNoticeSteps);
  }
}

// The colour is set before the clearing so that the blanks turn red too, not just the text. Bright
// text stays on afterwards.
void StatusLine::ShowMessageOnRed() {
  ColourWhiteOnRed();
  ClearStatusLine();
  WriteAt(kStatusRow, 2, state.MessageText);
  ColourNormal();
  SetBrightText();
}

// Polls without waiting; Enter ends the wait at once, other keys are dropped.
void StatusLine::WaitForEnterCounted(int polls, bool dots) {
  env_.console().BeginTimedWait();
  for (state.LoopRow = 1; state.LoopRow <= polls; ++state.LoopRow) {
    state.PolledKey = PollKey();
    // Returning here skips the bell, which sounds only when the polls run out. PolledKey tells the
    // caller which happened; LoopRow holds the step of the key, or 5001 after 5000 polls without
    // Enter.
    if (state.PolledKey == "\r") return;
    if (dots) WriteAt(kStatusRow, kDotColumn, ".");
    PaceCountedStep(state.LoopRow, polls);
  }
  Beep();
}

// The wait has its own trait, separate from the status form. WaitForEnterC runs the 5000 polls
// with dots whatever that trait says.
void StatusLine::WaitForEnter() {
  if (traits().wait_for_enter_b) return WaitForEnterB();
  WaitForEnterCounted(5000, true);
}

void StatusLine::WaitForEnterB() { WaitForEnterCounted(4000, false); }

void StatusLine::WaitForEnterC() { WaitForEnterCounted(5000, true); }

// --- Error notices ------------------------------------------------------------

void StatusLine::ShowErrorNotice(const char* utf8_text) {
  state.StatusText = T(utf8_text);
  ShowErrorAndWait();
}

void StatusLine::ShowCheckPrinter() {
  switch (traits().status) {
    case StatusForm::kB:
      return ShowCheckPrinterB();
    case StatusForm::kShort:
      return ShowCheckPrinterShort();
    case StatusForm::kA:
      break;
  }
  ClearStatusLine();
  ColourBlinkYellowOnRed();
  ShowErrorNotice("Verifique el impresor...");
}

void StatusLine::ShowCheckPrinterB() {
  state.StatusText = T("Verifique el impresor...");
  ShowErrorAndWaitB();
  // The error wait has blanked the row, so the printing notice is put back. It follows the
  // edition's trait and leaves its own text in StatusText.
  ShowPrinting();
}

void StatusLine::ShowCheckPrinterShort() {
  ClearStatusLineShort();
  state.StatusText = T("Verifique el impresor...");
  ShowErrorAndWaitShort();
}

// These notices block until a key is pressed. They overwrite StatusText and KeyAnswer even if the
// caller ignores the answer.
void StatusLine::ShowNoSpace() { ShowErrorNotice("No hay espacio"); }
void StatusLine::ShowAlreadyExists() { ShowErrorNotice("Ya existe..."); }
void StatusLine::ShowDoesNotExist() { ShowErrorNotice("No existe..."); }
void StatusLine::ShowInvoiceCancelled() { ShowErrorNotice("Factura cancelada..."); }
void StatusLine::ShowInvoiceRemoved() { ShowErrorNotice("Factura dada de baja..."); }
void StatusLine::ShowInvalid() { ShowErrorNotice("Invalido..."); }
void StatusLine::ShowOutOfStock() { ShowErrorNotice("No hay en existencia..."); }
void StatusLine::ShowAlreadyTransmitted() { ShowErrorNotice("Registro transmitido..."); }
void StatusLine::ShowPriceNotAuthorised() { ShowErrorNotice("Precio no autorizado..."); }
void StatusLine::ShowDateOutOfPeriod() { ShowErrorNotice("Fecha fuera de periodo..."); }
void StatusLine::ShowHasMovements() { ShowErrorNotice("Tiene movimientos en el año..."); }

void StatusLine::ShowPleaseWait() {
  // The short form uses B's version here. In form A the colour must be set first, because
  // ShowStatusText writes in the current one.
  if (traits().status != StatusForm::kA) return ShowPleaseWaitB();
  ColourBlinkYellowOnRed();
  state.StatusText = T("Favor de esperar...");
  ShowStatusText();
}

void StatusLine::ShowPleaseWaitB() {
  state.StatusText = T("Favor de esperar...");
  ShowStatusTextB();
}

// --- Progress notices -----------------------------------------------------------
// The texts are padded so that a shorter notice covers a longer one.

void StatusLine::ShowProgressNotice(const char* utf8_text) {
  // Returns without a key or a delay: the notice stays on the row while the caller works.
  state.StatusText = T(utf8_text);
  ShowNotice();
}

void StatusLine::ShowInitialising() {
  ShowProgressNotice("Está inicializando, Favor de esperar...    ");
}
void StatusLine::ShowCreatingBarcodeFile() {
  ShowProgressNotice("Está creando archivo EBARRA.ING, Favor de esperar...    ");
}
void StatusLine::ShowCalculating() {
  ShowProgressNotice("Está calculando, Favor de esperar...       ");
}
void StatusLine::ShowPrinting() {
  ShowProgressNotice("Está imprimiendo, Favor de esperar...      ");
}
void StatusLine::ShowCalculatingStatistics() {
  ShowProgressNotice("Calculando estadística, Favor de esperar...");
}
void StatusLine::ShowSorting() {
  ShowProgressNotice("Está ordenando, Favor de esperar...        ");
}

// --- Timed notices ----------------------------------------------------------------

void StatusLine::ShowTimedNoticeText(const char* utf8_text) {
  state.StatusText = T(utf8_text);
  Beep();
  ShowTimedNotice();
}

void StatusLine::NotifyPrintFinished() {
  ShowTimedNoticeText("La impresión terminó, Gracias...           ");
}

void StatusLine::NotifyPrintCancelled() {
  if (traits().cancel_ejects_page) return NotifyPrintCancelledB();
  ShowTimedNoticeText("La impresión fué cancelada...              ");
}

void StatusLine::NotifyPrintCancelledB() {
  state.StatusText = T("La impresión fué cancelada...              ");
  BeepB();
  // The page is ejected before the notice is drawn and its delay begins. That delay still follows
  // the edition's status form, even when this routine is called directly.
  EjectPage();
  ShowTimedNotice();
}

void StatusLine::NotifyProcessFinished() {
  ShowTimedNoticeText("El proceso terminó, Gracias...             ");
}

// --- Prompts --------------------------------------------------------------------
// One key through the field input at row 23 and the answer column, kept in
// KeyAnswer for the caller to compare.

void StatusLine::InputAnswerKey(int answer_col, bool form_b) {
  // The field input takes its position, length and type from the state, so all four are set for
  // each prompt and the caller's values are lost.
  state.ScreenRow = kStatusRow;
  state.ScreenCol = answer_col;
  state.FieldLength = 1;
  state.FieldType = 3;
  if (form_b) {
    InputFieldB();
  } else {
    InputField();
  }
  state.KeyAnswer = state.LastKey;
}

// Normal colour returns before the input, so only the prompt is on red. With bright_after, bright
// text is set before the last clearing and stays on for the caller.
void StatusLine::AskA(const char* utf8_prompt, int answer_col, bool bright_after) {
  ClearStatusLine();
  ColourWhiteOnRed();
  WriteAt(kStatusRow, 2, T(utf8_prompt));
  ColourNormal();
  InputAnswerKey(answer_col, false);
  if (bright_after) SetBrightText();
  ClearStatusLine();
}

// Unlike in AskA, the prompt's colour stays on during the input, and foreground 15 is left behind.
void StatusLine::AskB(const char* utf8_prompt, int answer_col) {
  ClearStatusLineB();
  SetForeground(30);
  WriteAt(kStatusRow, 2, T(utf8_prompt));
  InputAnswerKey(answer_col, true);
  SetForeground(15);
  ClearStatusLineB();
}

void StatusLine::AskShort(const char* utf8_prompt, int answer_col) {
  SetForeground(30);
  WriteAt(kStatusRow, 2, T(utf8_prompt));
  screen().NewLine();
  InputAnswerKey(answer_col, true);
  SetForeground(15);
  ClearStatusLineShort();
}

// bright_after counts only in form A; the other two end in foreground 15 regardless.
void StatusLine::AskInForm(const char* utf8_prompt, int answer_col, bool bright_after) {
  switch (traits().status) {
    case StatusForm::kB:
      return AskB(utf8_prompt, answer_col);
    case StatusForm::kShort:
      return AskShort(utf8_prompt, answer_col);
    case StatusForm::kA:
      break;
  }
  AskA(utf8_prompt, answer_col, bright_after);
}

namespace {
// The answer columns passed below depend on these lengths, counted from column 2. The first text
// has 35 characters and ends in column 36, with its answer at 39; the second has 46, ends in 47
// and answers at 50; the third has 21, ends in 22 and answers at 23. A longer text needs its
// column moved in all three forms.
constexpr char kContinueOrCancel[] = " <CR> para continuar   <C> cancelar";
constexpr char kContinueCancelOrBack[] = "<CR> continuar   <C> cancelar   <ESC> regresar";
constexpr char kTransmit[] = " <1> para transmitir ";
}  // namespace

void StatusLine::AskContinueOrCancel() { AskInForm(kContinueOrCancel, 39, true); }
void StatusLine::AskContinueCancelOrBack() { AskInForm(kContinueCancelOrBack, 50, true); }
void StatusLine::AskTransmit() { AskInForm(kTransmit, 23, false); }

void StatusLine::AskContinueOrCancelB() { AskB(kContinueOrCancel, 39); }
void StatusLine::AskContinueCancelOrBackB() { AskB(kContinueCancelOrBack, 50); }
void StatusLine::AskTransmitB() { AskB(kTransmit, 23); }
// The 18 characters fill columns 2 to 19, so the key is read at 20. This prompt uses form B in
// every edition.
void StatusLine::AskStart() { AskB(" <1> para iniciar ", 20); }
void StatusLine::AskContinueOrCancelShort() { AskShort(kContinueOrCancel, 39); }
void StatusLine::AskContinueCancelOrBackShort() { AskShort(kContinueCancelOrBack, 50); }
void StatusLine::AskTransmitShort() { AskShort(kTransmit, 23); }

}  // namespace common
