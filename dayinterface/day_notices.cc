#include "dayinterface/day_notices.h"

#include <string>

namespace dayinterface {

namespace {

constexpr int kStatusRow = 23;

}  // namespace

void ShowStepNotice(common::Library& lib, std::string_view text, bool clear_first) {
  // The day interface clears the full 78 columns whatever its edition's
  // status-line width (DCPQTX2's routines clear 75).
  if (clear_first) {
    lib.Locate(kStatusRow, 2);
    lib.Print(std::string(78, ' '));
  }
  lib.ColourBlinkYellowOnRed();
  lib.Locate(kStatusRow, 2);
  lib.Print(text);
  lib.ColourNormal();
  lib.SetBrightText();
}

void ShowProgressFigure(common::Library& lib, int col, std::string_view text) {
  lib.ColourWhiteOnRed();
  lib.Locate(kStatusRow, col);
  lib.Print(text);
  lib.ColourNormal();
  lib.SetBrightText();
}

}  // namespace dayinterface
