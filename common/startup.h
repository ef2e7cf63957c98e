// The standard start-up and end of a program: the header date, the standard
// screen, the start-up screens and the end message.
// A component of the common library (library.h gathers them); it builds on
// LineEditor and keeps its routines' module values in `state`.
#ifndef COMMON_STARTUP_H_
#define COMMON_STARTUP_H_

#include <string>
#include <string_view>

#include "common/line_editor.h"

namespace common {

class Startup : public LineEditor {
 public:
  using LineEditor::LineEditor;

  void BuildHeaderDate();
  // The work area shaded from column 2, shade_width columns wide (the
  // fuel-station and retail screens leave column 79 out).
  void SetUpScreen(int shade_width = 78);
  // Sets ScreenTitle and ScreenSubtitle (code page 437) first.
  void SetUpScreen(std::string_view title, std::string_view subtitle, int shade_width = 78);
  // Row 23 cleared (cleared_columns blanks from column 2; the location
  // closings clear 77), "EL PROCESO TERMINO, GRACIAS..." in white on red,
  // then normal and bright text; all files closed.
  void ShowEndMessage(int cleared_columns = 78);
  void ShowStartupScreens();
  // Closes all files and ends the program with status 0.
  [[noreturn]] void EndProgram();

 protected:
  void StartupScreenA(bool first);
  void StartupScreenB(bool first);
  void DrawEmblem(bool first);
};

}  // namespace common

#endif  // COMMON_STARTUP_H_
