// The printer checks of a print run: the pause and cancel, the page break
// before a counted report line, and the printer-ready box.
// A component of the common library (library.h gathers them); it builds on
// StatusLine and keeps its routines' module values in `state`.
#ifndef COMMON_PRINTING_H_
#define COMMON_PRINTING_H_

#include <string>
#include <string_view>

#include "common/status_line.h"

namespace common {

class Printing : public StatusLine {
 public:
  using StatusLine::StatusLine;

  void CheckPrintPause();
  void CheckPrintPauseB();
  void CheckPrintPauseInline();
  void CheckPrintPauseNoNotice();
  void CountReportLine();
  void ShowPrinterReadyBox();
  void ShowPrinterReadyBoxB();

 protected:
  // Polls for a key: true for a capital P; any other key (or none) leaves
  // PrintControl 3.
  bool PauseAsked();
  void FinishPauseCheck();
  void DrawPrinterReadyBox();
};

}  // namespace common

#endif  // COMMON_PRINTING_H_
