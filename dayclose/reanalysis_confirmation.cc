/*
 * Asks the operator whether the re-analysis may run and turns the answer into a step outcome. The
 * date check and the input call take their values from the library's shared state, so these are
 * written there before the call that uses them.
 */
#include "dayclose/reanalysis_confirmation.h"

#include <string>

namespace dayclose {

namespace {

constexpr int kStatusRow = 23;
constexpr int kBoxTop = 10;
constexpr int kBoxColumn = 10;
constexpr int kAnswerColumn = 40;
constexpr int kAnyCharacter = 3;

// clang-format off
constexpr const char* kIntroduction[] = {
    "┌───────────────────────────────────────────────────────────┐",
    "│ Este proceso vuelve a recalcular las ventas por centro de │",
    "│ consumo y el análisis de la venta. NO ACUMULA LAS VENTAS. │",
    "│ Graba únicamente el análisis de la venta.                 │",
    "│ Este proceso accesa el archivo de ventas ORDER1.QUE       │",
    "│ Instale el archivo de ventas y encienda el impresor.      │",
    "└───────────────────────────────────────────────────────────┘",
};
// clang-format on

void ClearStatusRow(common::Library& lib) {
  // Blanks columns 2 to 79 and leaves the first column alone.
  lib.Locate(kStatusRow, 2);
  lib.Print(std::string(78, ' '));
}

}  // namespace

void BuildHeaderDateOrBlanks(common::Library& lib) {
  lib.BuildHeaderDate();
  common::ModuleState& state = lib.state;
  state.CheckDate = state.TodayDate;
  // Works on CheckDate, hence the copy above; ResultFlag 1 means that the date was refused.
  lib.ValidateDate();
  if (state.ResultFlag != 1) return;
  state.HeaderDay = "  ";
  state.HeaderMonth = "   ";
  state.HeaderYear = "  ";
}

dayinterface::StepOutcome ConfirmReanalysis(dayinterface::DaySession& day) {
  common::Library& lib = day.lib;
  BuildHeaderDateOrBlanks(lib);
  lib.SetUpScreen("INTERFASE VELOR", common::Library::T("Análisis de venta"));

  lib.ColourWhiteOnRed();
  // The count has to match the seven lines of kIntroduction.
  for (int i = 0; i < 7; ++i) {
    lib.Locate(kBoxTop + i, kBoxColumn);
    lib.Print(common::Library::T(kIntroduction[i]));
  }
  ClearStatusRow(lib);
  lib.Locate(kStatusRow, 2);
  // These 38 characters from column 2 end at column 39, just before the answer at kAnswerColumn,
  // 40.
  lib.Print(" <1> para calcular  <C> para cancelar ");
  lib.ColourNormal();
  lib.SetBrightText();

  common::ModuleState& state = lib.state;
  state.ScreenRow = kStatusRow;
  state.ScreenCol = kAnswerColumn;
  state.FieldLength = 1;
  state.FieldType = kAnyCharacter;
  lib.InputField();
  ClearStatusRow(lib);
  // C has no test of its own: it ends the run as any answer other than "1" does, an empty one
  // included.
  return state.FieldText == "1" ? dayinterface::StepOutcome::kGoOn
                                : dayinterface::StepOutcome::kEndRun;
}

}  // namespace dayclose
