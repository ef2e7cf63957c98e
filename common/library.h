// The common screen, input and printing library of every program. The
// routines take no arguments and return nothing: inputs and results pass
// through the module variables in `state`, exactly as the programs expect
// their side effects (a frame leaves ScreenRow changed, a prompt leaves
// KeyAnswer, the date check leaves ResultFlag).
//
// Library gathers the components, each with its own header, in the order
// they build on one another: the core (library_core.h), cursor and colours
// (screen_colours.h), dates and rounding (dates.h), the settings file
// (settings_file.h), frames and boxes (screen_frames.h), field input
// (field_input.h), the status line (status_line.h), the printer checks and
// paging (printing.h), text files (text_file.h), the line editor
// (line_editor.h), start-up and end (startup.h); and adds the routines that
// start other programs.
//
// One library serves all editions. The generic routine (ShowNotice,
// DrawScreenHeader, CheckPrintPause, ...) picks the form of the program's
// edition; the edition forms also exist under their own names
// (ShowNoticeB, ShowNoticeNoClear, DrawScreenHeaderB, ...). What differs per
// edition is decided in one table (editions.cc).
#ifndef COMMON_LIBRARY_H_
#define COMMON_LIBRARY_H_

#include <source_location>
#include <string_view>

#include "common/startup.h"

namespace common {

class Library : public Startup {
 public:
  using Startup::Startup;

  // Closes all files, hands the screen and the key script over and replaces
  // the program; a program that cannot be started is error 53 through the
  // handler.
  void ReplaceProgram(std::string_view dos_name,
                      std::source_location where = std::source_location::current());
  // Starts a child and waits for it; the screen is shown again afterwards.
  // Returns the child's exit status.
  int RunChildProgram(std::string_view dos_name,
                      std::source_location where = std::source_location::current());
};

}  // namespace common

#endif  // COMMON_LIBRARY_H_
