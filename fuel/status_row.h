// The screen of the fuel-station and retail programs: the standard screen
// with the work area shaded over columns 2 to 78, and row 23 as they write
// it: their step messages in blinking yellow (foreground 30) on the current
// background, cleared over the same 77 columns, the record number beside
// them and their end message, placed directly (not through ScreenRow and
// ScreenCol).
#ifndef FUEL_STATUS_ROW_H_
#define FUEL_STATUS_ROW_H_

#include <string_view>

#include "common/library.h"

namespace fuel {

// The standard screen under title and subtitle (code page 437), shaded
// from column 2 to 78.
void SetUpStationScreen(common::Library& lib, std::string_view title, std::string_view subtitle);

// 77 blanks from column 2.
void ClearStatusRow(common::Library& lib);

// The row cleared (with clear_first), the text (code page 437) at column 2
// in foreground 30, then foreground 7.
void ShowStepMessage(common::Library& lib, std::string_view text, bool clear_first);

// A progress figure at row 23 and col in the current colour.
void ShowStatusFigure(common::Library& lib, int col, std::string_view text);

// The record number r with the picture "#####" at column 65.
void ShowRecordNumber(common::Library& lib, int r);

// The row cleared and "EL PROCESO TERMINO, GRACIAS..." at column 2.
void ShowEndOfRun(common::Library& lib);

}  // namespace fuel

#endif  // FUEL_STATUS_ROW_H_
