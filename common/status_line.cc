// Row 23: prompts, progress notices, timed notices, error notices, the bell
// and the waits.
#include "common/basic_text.h"
#include "common/editions.h"
#include "common/library.h"

namespace common {

namespace {
constexpr int kStatusRow = 23;
constexpr int kDotColumn = 70;
constexpr int kTimedNoticeSteps = 4000;
}  // namespace

void Library::Beep() {
  if (traits().beep_b) return BeepB();
  screen().Locate(2, 2);
  screen().WriteLine("\a");
}

void Library::BeepB() {
  state.ScreenRow = 2;
  state.ScreenCol = 2;
  PositionCursor();
  screen().Write("\a");
}

void Library::ClearStatusColumns(int count) { WriteAt(kStatusRow, 2, Repeat(' ', count)); }

void Library::ClearStatusLine() {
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

void Library::ClearStatusLineB() { ClearStatusColumns(78); }

void Library::ClearStatusLineShort() { ClearStatusColumns(75); }

// --- Notices ----------------------------------------------------------------

void Library::ShowErrorAndWait() {
  switch (traits().status) {
    case StatusForm::kB:
      return ShowErrorAndWaitB();
    case StatusForm::kShort:
      return ShowErrorAndWaitShort();
    case StatusForm::kA:
      break;
  }
  ClearStatusLine();
  Beep();
  ColourBlinkYellowOnRed();
  WriteAt(kStatusRow, 2, state.StatusText + " ");
  state.KeyAnswer = WaitKey();
  ColourNormal();
  ClearStatusLine();
}

void Library::ShowErrorAndWaitB() {
  ClearStatusLineB();
  WaitOnStatusTextB();
  ClearStatusLineB();
}

void Library::ShowErrorAndWaitShort() {
  WaitOnStatusTextB();
  ClearStatusLineShort();
}

void Library::WaitOnStatusTextB() {
  BeepB();
  SetForeground(30);
  WriteAt(kStatusRow, 2, state.StatusText + " ");
  state.KeyAnswer = WaitKey();
  SetForeground(15);
}

void Library::ShowStatusText() {
  if (traits().status == StatusForm::kB) return ShowStatusTextB();
  WriteAt(kStatusRow, 2, state.StatusText);
  ColourNormal();
}

void Library::ShowStatusTextB() { WriteAt(kStatusRow, 2, state.StatusText); }

void Library::ShowNotice() {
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

void Library::ShowNoticeB() {
  ClearStatusLineB();
  ShowNoticeNoClear();
}

void Library::ShowNoticeNoClear() {
  SetForeground(30);
  WriteAt(kStatusRow, 2, state.StatusText);
  SetForeground(7);
}

// The delay is counted in dot writes (edition B and the short set count
// empty steps), paced on a terminal so that it can be read.
void Library::ShowTimedNotice() {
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

void Library::ShowTimedNoticeB() {
  ShowTimedNoticeSteps(false);
  ClearStatusLineB();
}

void Library::ShowTimedNoticeShort() {
  ShowTimedNoticeSteps(false);
  ClearStatusLineShort();
}

void Library::ShowTimedNoticeSteps(bool dots) {
  WriteAt(kStatusRow, 2, state.StatusText);
  for (state.LoopRow = 1; state.LoopRow <= kTimedNoticeSteps; ++state.LoopRow) {
    if (dots) WriteAt(kStatusRow, kDotColumn, ".");
    PaceCountedStep(state.LoopRow, kTimedNoticeSteps);
  }
}

void Library::ShowMessageOnRed() {
  ColourWhiteOnRed();
  ClearStatusLine();
  WriteAt(kStatusRow, 2, state.MessageText);
  ColourNormal();
  SetBrightText();
}

// Polls without waiting; Enter ends the wait at once, other keys are dropped.
void Library::WaitForEnterCounted(int polls, bool dots) {
  env_.console().BeginTimedWait();
  for (state.LoopRow = 1; state.LoopRow <= polls; ++state.LoopRow) {
    state.PolledKey = PollKey();
    if (state.PolledKey == "\r") return;
    if (dots) WriteAt(kStatusRow, kDotColumn, ".");
    PaceCountedStep(state.LoopRow, polls);
  }
  Beep();
}

void Library::WaitForEnter() {
  if (traits().wait_for_enter_b) return WaitForEnterB();
  WaitForEnterCounted(5000, true);
}

void Library::WaitForEnterB() { WaitForEnterCounted(4000, false); }

void Library::WaitForEnterC() { WaitForEnterCounted(5000, true); }

// --- Error notices ------------------------------------------------------------

void Library::ShowErrorNotice(const char* utf8_text) {
  state.StatusText = T(utf8_text);
  ShowErrorAndWait();
}

void Library::ShowCheckPrinter() {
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

void Library::ShowCheckPrinterB() {
  state.StatusText = T("Verifique el impresor...");
  ShowErrorAndWaitB();
  ShowPrinting();
}

void Library::ShowCheckPrinterShort() {
  ClearStatusLineShort();
  state.StatusText = T("Verifique el impresor...");
  ShowErrorAndWaitShort();
}

void Library::ShowNoSpace() { ShowErrorNotice("No hay espacio"); }
void Library::ShowAlreadyExists() { ShowErrorNotice("Ya existe..."); }
void Library::ShowDoesNotExist() { ShowErrorNotice("No existe..."); }
void Library::ShowInvoiceCancelled() { ShowErrorNotice("Factura cancelada..."); }
void Library::ShowInvoiceRemoved() { ShowErrorNotice("Factura dada de baja..."); }
void Library::ShowInvalid() { ShowErrorNotice("Invalido..."); }
void Library::ShowOutOfStock() { ShowErrorNotice("No hay en existencia..."); }
void Library::ShowAlreadyTransmitted() { ShowErrorNotice("Registro transmitido..."); }
void Library::ShowPriceNotAuthorised() { ShowErrorNotice("Precio no autorizado..."); }
void Library::ShowDateOutOfPeriod() { ShowErrorNotice("Fecha fuera de periodo..."); }
void Library::ShowHasMovements() { ShowErrorNotice("Tiene movimientos en el año..."); }

void Library::ShowPleaseWait() {
  if (traits().status != StatusForm::kA) return ShowPleaseWaitB();
  ColourBlinkYellowOnRed();
  state.StatusText = T("Favor de esperar...");
  ShowStatusText();
}

void Library::ShowPleaseWaitB() {
  state.StatusText = T("Favor de esperar...");
  ShowStatusTextB();
}

// --- Progress notices -----------------------------------------------------------
// The texts are padded so that a shorter notice covers a longer one.

void Library::ShowProgressNotice(const char* utf8_text) {
  state.StatusText = T(utf8_text);
  ShowNotice();
}

void Library::ShowInitialising() {
  ShowProgressNotice("Está inicializando, Favor de esperar...    ");
}
void Library::ShowCreatingBarcodeFile() {
  ShowProgressNotice("Está creando archivo EBARRA.ING, Favor de esperar...    ");
}
void Library::ShowCalculating() {
  ShowProgressNotice("Está calculando, Favor de esperar...       ");
}
void Library::ShowPrinting() { ShowProgressNotice("Está imprimiendo, Favor de esperar...      "); }
void Library::ShowCalculatingStatistics() {
  ShowProgressNotice("Calculando estadística, Favor de esperar...");
}
void Library::ShowSorting() { ShowProgressNotice("Está ordenando, Favor de esperar...        "); }

// --- Timed notices ----------------------------------------------------------------

void Library::ShowTimedNoticeText(const char* utf8_text) {
  state.StatusText = T(utf8_text);
  Beep();
  ShowTimedNotice();
}

void Library::NotifyPrintFinished() {
  ShowTimedNoticeText("La impresión terminó, Gracias...           ");
}

void Library::NotifyPrintCancelled() {
  if (traits().cancel_ejects_page) return NotifyPrintCancelledB();
  ShowTimedNoticeText("La impresión fué cancelada...              ");
}

void Library::NotifyPrintCancelledB() {
  state.StatusText = T("La impresión fué cancelada...              ");
  BeepB();
  EjectPage();
  ShowTimedNotice();
}

void Library::NotifyProcessFinished() {
  ShowTimedNoticeText("El proceso terminó, Gracias...             ");
}

// --- Prompts --------------------------------------------------------------------
// One key through the field input at row 23 and the answer column, kept in
// KeyAnswer for the caller to compare.

void Library::InputAnswerKey(int answer_col, bool form_b) {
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

void Library::AskA(const char* utf8_prompt, int answer_col, bool bright_after) {
  ClearStatusLine();
  ColourWhiteOnRed();
  WriteAt(kStatusRow, 2, T(utf8_prompt));
  ColourNormal();
  InputAnswerKey(answer_col, false);
  if (bright_after) SetBrightText();
  ClearStatusLine();
}

void Library::AskB(const char* utf8_prompt, int answer_col) {
  ClearStatusLineB();
  SetForeground(30);
  WriteAt(kStatusRow, 2, T(utf8_prompt));
  InputAnswerKey(answer_col, true);
  SetForeground(15);
  ClearStatusLineB();
}

void Library::AskShort(const char* utf8_prompt, int answer_col) {
  SetForeground(30);
  WriteAt(kStatusRow, 2, T(utf8_prompt));
  screen().NewLine();
  InputAnswerKey(answer_col, true);
  SetForeground(15);
  ClearStatusLineShort();
}

void Library::AskInForm(const char* utf8_prompt, int answer_col, bool bright_after) {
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
constexpr char kContinueOrCancel[] = " <CR> para continuar   <C> cancelar";
constexpr char kContinueCancelOrBack[] = "<CR> continuar   <C> cancelar   <ESC> regresar";
constexpr char kTransmit[] = " <1> para transmitir ";
}  // namespace

void Library::AskContinueOrCancel() { AskInForm(kContinueOrCancel, 39, true); }
void Library::AskContinueCancelOrBack() { AskInForm(kContinueCancelOrBack, 50, true); }
void Library::AskTransmit() { AskInForm(kTransmit, 23, false); }

void Library::AskContinueOrCancelB() { AskB(kContinueOrCancel, 39); }
void Library::AskContinueCancelOrBackB() { AskB(kContinueCancelOrBack, 50); }
void Library::AskTransmitB() { AskB(kTransmit, 23); }
void Library::AskStart() { AskB(" <1> para iniciar ", 20); }
void Library::AskContinueOrCancelShort() { AskShort(kContinueOrCancel, 39); }
void Library::AskContinueCancelOrBackShort() { AskShort(kContinueCancelOrBack, 50); }
void Library::AskTransmitShort() { AskShort(kTransmit, 23); }

}  // namespace common
