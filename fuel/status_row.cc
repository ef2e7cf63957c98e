#include "fuel/status_row.h"

#include <string>

#include "common/number_format.h"

namespace fuel {

namespace {

constexpr int kStatusRow = 23;
constexpr int kClearedColumns = 77;
constexpr int kMessageColour = 30;
constexpr int kNormalColour = 7;

}  // namespace

void ClearStatusRow(common::Library& lib) {
  lib.Locate(kStatusRow, 2);
  lib.Print(std::string(kClearedColumns, ' '));
}

void ShowStepMessage(common::Library& lib, std::string_view text, bool clear_first) {
  if (clear_first) ClearStatusRow(lib);
  lib.SetForeground(kMessageColour);
  lib.Locate(kStatusRow, 2);
  lib.Print(text);
  lib.SetForeground(kNormalColour);
}

void ShowStatusFigure(common::Library& lib, int col, std::string_view text) {
  lib.Locate(kStatusRow, col);
  lib.Print(text);
}

void ShowRecordNumber(common::Library& lib, int r) {
  ShowStatusFigure(lib, 65, common::FormatPicture("#####", {static_cast<double>(r)}));
}

void ShowEndOfRun(common::Library& lib) {
  ClearStatusRow(lib);
  lib.Locate(kStatusRow, 2);
  lib.Print("EL PROCESO TERMINO, GRACIAS...");
}

}  // namespace fuel
