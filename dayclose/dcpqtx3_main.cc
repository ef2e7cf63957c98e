// DCPQTX3: closes one day of the point-of-sale system into the cost system
// by consumption centre. Started without arguments; asks nothing.
#include "common/program_frame.h"
#include "dayclose/day_interface.h"
#include "dayinterface/day_interface_rules.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kA, common::HandlerVariant::kStandard,
       "closes the day of the sales file into the cost system by consumption centre"},
      [](common::Library& lib) { dayclose::RunDayInterface(lib, dayinterface::Dcpqtx3Rules()); });
}
