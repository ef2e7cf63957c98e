/*
 * Draws the station screen and its status row, with step messages handed to the day-interface
 * notice. Clearing, step messages and figures all take their form from kStepForm, so its width and
 * colour change in one place.
 */
#include "fuel/status_row.h"

#include <string>

#include "common/number_format.h"
#include "common/progress.h"
#include "dayinterface/day_notices.h"

namespace fuel {

namespace {

constexpr int kStatusRow = 23;

// The edition-B row of the fuel and retail programs; each step says
// whether its message clears the row first.
constexpr dayinterface::StatusRowForm kStepForm{false, 77, false};

// Counted from column 2, 77 columns end at 2 + 77 - 1 = 78.
constexpr int kShadeWidth = 77;

}  // namespace

void SetUpStationScreen(common::Library& lib, std::string_view title, std::string_view subtitle) {
  lib.SetUpScreen(title, subtitle, kShadeWidth);
}

void ClearStatusRow(common::Library& lib) {
  lib.Locate(kStatusRow, 2);
  lib.Print(std::string(kStepForm.cleared_columns, ' '));
}

void ShowStepMessage(common::Library& lib, std::string_view text, bool clear_first) {
  dayinterface::ShowStepNotice(lib, text, clear_first, kStepForm);
}

void ShowStatusFigure(common::Library& lib, int col, std::string_view text) {
  common::ShowProgressFigure(lib, col, text, kStepForm.figure_colour());
}

void ShowRecordNumber(common::Library& lib, int r) {
  ShowStatusFigure(lib, 65, common::FormatCount(r, 5));
}

void ShowEndOfRun(common::Library& lib) {
  // Clearing prints blanks and so moves the cursor, which is why the row is located again before
  // the text.
  ClearStatusRow(lib);
  lib.Locate(kStatusRow, 2);
  lib.Print("EL PROCESO TERMINO, GRACIAS...");
}

}  // namespace fuel
