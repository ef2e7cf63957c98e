// RANQTX: runs the day interface by consumption centre once more over the
// day sales file after a confirmation: it rebuilds the day's figures and
// reprints the reports, adds nothing to the month totals and refuses no day.
#include "common/program_frame.h"
#include "dayclose/day_interface.h"
#include "dayinterface/day_interface_rules.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kA, common::HandlerVariant::kStandard,
       "after a confirmation, runs the day interface by consumption centre again over the day "
       "sales file"},
      [](common::Library& lib) { dayclose::RunDayInterface(lib, dayinterface::RanqtxRules()); });
}
