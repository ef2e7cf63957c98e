// LCPQTXX: LCPQTX for a site that keeps the sale records named in
// "REGISTRO.QUE" out of the accumulation by location.
#include "common/program_frame.h"
#include "variants/lcpqtx.h"

int main() {
  return common::RunProgram(
      {common::Edition::kAAlternativeColours, common::HandlerVariant::kNoLine},
      [](common::Library& lib) { variants::RunLcpqtxx(lib); });
}
