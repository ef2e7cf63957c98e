// RANQTX: runs the day interface by consumption centre once more over the
// day sales file after a confirmation: it rebuilds the day's figures and
// reprints the reports, adds nothing to the month totals and refuses no day.
#include "common/program_frame.h"
#include "dayclose/day_interface.h"
#include "dayinterface/day_interface_rules.h"

int main() {
  return common::RunProgram(
      {common::Edition::kA, common::HandlerVariant::kStandard},
      [](common::Library& lib) { dayclose::RunDayInterface(lib, dayinterface::RanqtxRules()); });
}
