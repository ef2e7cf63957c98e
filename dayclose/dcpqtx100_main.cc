// DCPQTX100: the ideal-cost build of the day interface by consumption
// centre (%COSTO and %IDEAL in the centre report, the tickets' tax totals as
// the day's tax), whose sales-date search starts at record 100.
#include "common/program_frame.h"
#include "dayclose/day_interface.h"
#include "dayinterface/day_interface_rules.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kA, common::HandlerVariant::kStandard,
       "closes a day with the ideal-cost columns; the sales-date search starts at record 100"},
      [](common::Library& lib) { dayclose::RunDayInterface(lib, dayinterface::DcpqtxRules(100)); });
}
