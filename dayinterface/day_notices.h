// The day interface's own lines on the status row: the notices of its
// long steps in the form of the program's edition (their progress figures
// are common::ShowProgressFigure in the form's colour).
#ifndef DAYINTERFACE_DAY_NOTICES_H_
#define DAYINTERFACE_DAY_NOTICES_H_

#include <string_view>

#include "common/library.h"
#include "common/progress.h"

namespace dayinterface {

// How the notices and figures look on row 23.
struct StatusRowForm {
  // Notices blinking yellow on red and figures white on red, each followed
  // by normal colour and bright text; otherwise notices in foreground 30
  // on the current background followed by foreground 7, and figures in the
  // current colour.
  bool red_bar = true;
  // Blanks from column 2 that clear the row before a notice.
  int cleared_columns = 78;
  // Every notice clears the row first, also where the step would not.
  bool clear_every_notice = false;

  common::ProgressColour figure_colour() const {
    return red_bar ? common::ProgressColour::kWhiteOnRedThenNormal
                   : common::ProgressColour::kAsItIs;
  }
};

// The day interface by consumption centre (every edition: DCPQTX2's own
// routines clear 75 columns, its notices these 78).
inline constexpr StatusRowForm kRedBarStatusRow{};
// The fuel-station interface's edition-B row.
inline constexpr StatusRowForm kForeground30StatusRow{false, 77, true};

// The row cleared (with clear_first, or always when the form says so),
// then the text (code page 437) at column 2.
void ShowStepNotice(common::Library& lib, std::string_view text, bool clear_first = true,
                    const StatusRowForm& form = kRedBarStatusRow);

}  // namespace dayinterface

#endif  // DAYINTERFACE_DAY_NOTICES_H_
