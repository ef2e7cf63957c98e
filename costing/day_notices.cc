/*
 * Writes notices and progress figures on the status row, then returns to normal colour with bright
 * text.
 */
#include "costing/day_notices.h"

namespace costing {

namespace {

constexpr int kStatusRow = 23;

}  // namespace

void ShowStepNotice(common::Library& lib, std::string_view text, bool clear_first) {
  if (clear_first) lib.ClearStatusLine();
  lib.ColourBlinkYellowOnRed();
  lib.Locate(kStatusRow, 2);
  lib.Print(text);
  lib.ColourNormal();
  lib.SetBrightText();
}

// Clears nothing, so a shorter text leaves the end of a longer one.
void ShowProgressFigure(common::Library& lib, int col, std::string_view text) {
  lib.ColourWhiteOnRed();
  lib.Locate(kStatusRow, col);
  lib.Print(text);
  lib.ColourNormal();
  lib.SetBrightText();
}

}  // namespace costing
