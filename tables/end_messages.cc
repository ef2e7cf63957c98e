#include "tables/end_messages.h"

#include "common/basic_text.h"

namespace tables {

namespace {
constexpr int kStatusRow = 23;
}  // namespace

void ShowEditorEndMessage(common::Library& lib) {
  lib.ColourWhiteOnRed();
  lib.Locate(kStatusRow, 2);
  lib.Print("FIN DE PROCESO...");
  lib.ColourNormal();
  lib.SetBrightText();
  lib.env().files().CloseAll();
}

void ShowProcessEndMessage(common::Library& lib, int cleared_columns) {
  lib.Locate(kStatusRow, 2);
  lib.Print(common::Repeat(' ', cleared_columns));
  lib.Locate(kStatusRow, 2);
  lib.Print("EL PROCESO TERMINO, GRACIAS...");
  lib.env().files().CloseAll();
}

}  // namespace tables
