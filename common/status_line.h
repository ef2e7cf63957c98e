// The status line on row 23: the bell, notices, error messages and prompts.
// A component of the common library (library.h gathers them); it builds on
// FieldInput and keeps its routines' module values in `state`.
#ifndef COMMON_STATUS_LINE_H_
#define COMMON_STATUS_LINE_H_

#include <string>
#include <string_view>

#include "common/field_input.h"

namespace common {

class StatusLine : public FieldInput {
 public:
  using FieldInput::FieldInput;

  void Beep();
  void BeepB();
  void ClearStatusLine();
  void ClearStatusLineB();
  void ClearStatusLineShort();  // 75 blanks
  void ShowErrorAndWait();
  void ShowErrorAndWaitB();
  void ShowErrorAndWaitShort();
  void ShowStatusText();
  void ShowStatusTextB();
  void ShowNotice();
  void ShowNoticeB();
  void ShowNoticeNoClear();
  void ShowTimedNotice();
  void ShowTimedNoticeB();
  void ShowTimedNoticeShort();
  void ShowMessageOnRed();
  void WaitForEnter();
  void WaitForEnterB();
  void WaitForEnterC();
  void ShowCheckPrinter();
  void ShowCheckPrinterB();
  void ShowCheckPrinterShort();
  void ShowNoSpace();
  void ShowAlreadyExists();
  void ShowDoesNotExist();
  void ShowInvoiceCancelled();
  void ShowInvoiceRemoved();
  void ShowInvalid();
  void ShowOutOfStock();
  void ShowAlreadyTransmitted();
  void ShowPriceNotAuthorised();
  void ShowDateOutOfPeriod();
  void ShowHasMovements();
  void ShowPleaseWait();
  void ShowPleaseWaitB();
  void ShowInitialising();
  void ShowCreatingBarcodeFile();
  void ShowCalculating();
  void ShowPrinting();
  void ShowCalculatingStatistics();
  void ShowSorting();
  void NotifyPrintFinished();
  void NotifyPrintCancelled();
  void NotifyPrintCancelledB();
  void NotifyProcessFinished();
  void AskContinueOrCancel();
  void AskContinueCancelOrBack();
  void AskTransmit();
  void AskContinueOrCancelB();
  void AskContinueCancelOrBackB();
  void AskTransmitB();
  void AskStart();
  void AskContinueOrCancelShort();
  void AskContinueCancelOrBackShort();
  void AskTransmitShort();

 protected:
  void ClearStatusColumns(int count);
  void ShowErrorNotice(const char* utf8_text);
  void ShowProgressNotice(const char* utf8_text);
  void ShowTimedNoticeText(const char* utf8_text);
  // The notice and its counted delay; form A writes a dot at every step.
  void ShowTimedNoticeSteps(bool dots);
  // Edition B's error wait: the bell, the status text in colour 30, a key
  // into KeyAnswer, then colour 15.
  void WaitOnStatusTextB();
  void WaitForEnterCounted(int polls, bool dots);
  void AskA(const char* utf8_prompt, int answer_col, bool bright_after);
  void AskB(const char* utf8_prompt, int answer_col);
  void AskShort(const char* utf8_prompt, int answer_col);
  // The prompt in the form of the edition's status line.
  void AskInForm(const char* utf8_prompt, int answer_col, bool bright_after);
  // One key through the field input (edition B's with form_b) at row 23 and
  // answer_col, kept in KeyAnswer.
  void InputAnswerKey(int answer_col, bool form_b);
};

}  // namespace common

#endif  // COMMON_STATUS_LINE_H_
