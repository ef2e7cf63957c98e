// What each edition of the library does differently, in one table.
#ifndef COMMON_EDITIONS_H_
#define COMMON_EDITIONS_H_

#include "common/library_core.h"

namespace common {

enum class StatusForm {
  kA,      // clears 78 columns, notices blinking yellow on red
  kB,      // foreground 30 on the current background, bright text after
  kShort,  // the DCPQTX2 set: no clear before, 75 columns cleared after
};

enum class HeaderForm {
  kA,             // white on blue, four-digit year
  kTwoDigitYear,  // yellow on blue, the year as loaded
  kB,             // black on grey, four-digit year
  kC,             // yellow on blue, the year as loaded
};

struct EditionTraits {
  // Text is placed by setting ScreenRow and ScreenCol and calling
  // PositionCursor, so both are left changed.
  bool place_through_cursor = false;
  // The three colour presets of the alternative colours.
  bool alternative_colours = false;
  bool beep_b = false;
  // Field input without the command keys F8-F10.
  bool field_input_b = false;
  StatusForm status = StatusForm::kA;
  HeaderForm header = HeaderForm::kA;
  bool frames_b = false;
  bool pause_check_b = false;
  // A cancelled print ejects the page before the notice.
  bool cancel_ejects_page = false;
  bool wait_for_enter_b = false;
  bool startup_screens_b = false;
};

}  // namespace common

#endif  // COMMON_EDITIONS_H_
