/*
 * Writes a progress figure on the status row and lets a record loop poll the print pause before
 * each figure, so a cancelled walk shows no further one.
 */
#include "common/progress.h"

#include <string>
#include <utility>

#include "common/number_format.h"

namespace common {

namespace {

constexpr int kStatusRow = 23;

}  // namespace

void ShowProgressFigure(Library& lib, int col, std::string_view text, ProgressColour colour) {
  if (colour != ProgressColour::kAsItIs) lib.ColourWhiteOnRed();
  lib.Locate(kStatusRow, col);
  lib.Print(text);
  if (colour == ProgressColour::kWhiteOnRedThenNormal) {
    lib.ColourNormal();
    lib.SetBrightText();
  }
}

WalkProgress PercentProgress(int column, std::string_view picture, int64_t count,
                             ProgressColour colour) {
  // The closure outlives this call, so it owns a copy of the picture. Record 3 of 8 gives 37.5.
  return {column,
          [picture = std::string(picture), count](int64_t n) {
            return FormatPicture(picture, {PercentOf(n, count)});
          },
          colour};
}

bool RecordWalk::Cancelled(int64_t n) {
  lib_.CheckPrintPause();
  // Both 2 (continued) and 3 (no pause) go on.
  if (lib_.state.PrintControl == 1) return true;
  ShowProgress(n);
  return false;
}

void RecordWalk::ShowProgress(int64_t n) {
  ShowProgressFigure(lib_, progress_.column, progress_.figure(n), progress_.colour);
}

}  // namespace common
