/*
 * Writes a step's notice on row 23 in the colours of the given form, after blanking the row where
 * asked.
 */
#include "dayinterface/day_notices.h"

#include <string>

namespace dayinterface {

namespace {

constexpr int kStatusRow = 23;

}  // namespace

void ShowStepNotice(common::Library& lib, std::string_view text, bool clear_first,
                    const StatusRowForm& form) {
  if (clear_first || form.clear_every_notice) {
    // The blanks take the colour current at the call, so the red bar covers only the text.
    lib.Locate(kStatusRow, 2);
    lib.Print(std::string(form.cleared_columns, ' '));
  }
  if (form.red_bar) {
    lib.ColourBlinkYellowOnRed();
  } else {
    lib.SetForeground(30);
  }
  lib.Locate(kStatusRow, 2);
  lib.Print(text);
  // Without this, later printing would keep the notice's colour.
  if (form.red_bar) {
    lib.ColourNormal();
    lib.SetBrightText();
  } else {
    lib.SetForeground(7);
  }
}

}  // namespace dayinterface
