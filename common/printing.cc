// The print pause check, the page break, the form feed and the
// printer-ready box.
#include "common/printing.h"

#include "common/basic_text.h"
#include "common/editions.h"
#include "common/report_page.h"

namespace common {

namespace {

constexpr char kPausePrompt[] = "<CR> para continuar    <C > para cancelar ";
constexpr int kPauseAnswerColumn = 44;

struct BoxRow {
  int row;
  const char* utf8;
};

constexpr BoxRow kPrinterReadyBox[] = {
    {7, "┌───────────────────────────────────────────────────────────┐"},
    {8, "│                                                           │"},
    {9, "│   Efectúe el siguiente procedimiento antes de imprimir:   │"},
    {10, "│                                                           │"},
    {11, "│   1.- Verifique que la impresora este prendida (On line). │"},
    {12, "│   2.- Verifique que se encuentre el papel adecuado para   │"},
    {13, "│       la impresión.                                       │"},
    {14, "│   3.- Oprima el número <1> para transmitir.               │"},
    {15, "│                                                           │"},
    {16, "│                                                           │"},
    {17, "│       <Enter> para cancelar  ══> ▒                        │"},
    {18, "└───────────────────────────────────────────────────────────┘"},
};

}  // namespace

// A pause is asked for only by a capital P waiting in the keyboard buffer;
// any other waiting key is consumed.
bool Printing::PauseAsked() {
  state.PolledKey = PollKey();
  if (state.PolledKey == "P") return true;
  state.PrintControl = 3;
  return false;
}

void Printing::CheckPrintPause() {
  if (traits().pause_check_b) return CheckPrintPauseB();
  if (!PauseAsked()) return;
  // The red bar is the full 78 columns also in the short status-line set.
  ColourWhiteOnRed();
  ClearStatusColumns(78);
  WriteAt(23, 2, kPausePrompt);
  InputAnswerKey(kPauseAnswerColumn, false);
  ClearStatusColumns(78);
  ColourNormal();
  FinishPauseCheck();
}

void Printing::CheckPrintPauseB() {
  if (!PauseAsked()) return;
  ClearStatusLineB();
  SetForeground(30);
  WriteAt(23, 2, kPausePrompt);
  InputAnswerKey(kPauseAnswerColumn, true);
  ClearStatusLineB();
  SetForeground(15);
  FinishPauseCheck();
}

void Printing::FinishPauseCheck() {
  if (state.KeyAnswer == "C") {
    state.PrintControl = 1;
    NotifyPrintCancelled();
  } else {
    state.PrintControl = 2;
    ShowPrinting();
  }
}

void Printing::CheckPrintPauseInline() {
  if (!PauseAsked()) return;
  screen().NewLine();
  ColourWhiteOnBlue();
  screen().Write("<C> para cancelar ");
  state.KeyAnswer = WaitKey();
  ColourNormal();
  if (state.KeyAnswer == "C") {
    state.PrintControl = 1;
  } else {
    screen().NewLine();
    state.PrintControl = 2;
  }
}

void Printing::CheckPrintPauseNoNotice() {
  if (!PauseAsked()) return;
  ClearStatusLine();
  ColourWhiteOnBlue();
  WriteAt(23, 2, kPausePrompt);
  ColourNormal();
  InputAnswerKey(kPauseAnswerColumn, false);
  SetBrightText();
  ClearStatusLine();
  if (state.KeyAnswer == "C") {
    state.PrintControl = 1;
  } else {
    screen().NewLine();
    state.PrintControl = 2;
  }
}

// Called before each counted report line: the first call of the run prints
// the first page header without a form feed; after 50 lines a new page.
void Printing::CountReportLine() { ReportPages(*this).CountLine(); }

void Printing::DrawPrinterReadyBox() {
  for (const BoxRow& line : kPrinterReadyBox) WriteAt(line.row, 10, T(line.utf8));
  SetBrightText();
  WriteAt(15, 18, T("Para detener la impresión, oprima una <P>."));
  SetNormalText();
  state.ScreenRow = 17;
  state.ScreenCol = 45;
  state.FieldLength = 1;
  state.FieldType = 3;
}

void Printing::ShowPrinterReadyBox() {
  if (traits().status == StatusForm::kB) return ShowPrinterReadyBoxB();
  SetNormalText();
  ColourWhiteOnRed();
  DrawPrinterReadyBox();
  InputField();
  state.KeyAnswer = state.FieldText;
  ColourNormal();
}

void Printing::ShowPrinterReadyBoxB() {
  SetNormalText();
  DrawPrinterReadyBox();
  InputFieldB();
  state.KeyAnswer = state.FieldText;
}

}  // namespace common
