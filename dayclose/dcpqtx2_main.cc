// DCPQTX2: the alternate-recipe build of the day interface by consumption
// centre: the sale lines of one location are posted and costed under the
// alternate concept that the XX2 file names for their PLU's concept.
#include "common/program_frame.h"
#include "dayclose/day_interface.h"
#include "dayinterface/day_interface_rules.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kMixed, common::HandlerVariant::kStandard,
       "closes a day with the alternate recipes of one location"},
      [](common::Library& lib) { dayclose::RunDayInterface(lib, dayinterface::Dcpqtx2Rules()); });
}
