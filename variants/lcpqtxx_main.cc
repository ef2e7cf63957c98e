// LCPQTXX: LCPQTX for a site that keeps the sale records named in
// "REGISTRO.QUE" out of the accumulation by location.
#include "common/program_frame.h"
#include "variants/lcpqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kAAlternativeColours, common::HandlerVariant::kNoLine,
       "closes a day by location, leaving out the sale records listed in REGISTRO.QUE"},
      variants::RunLcpqtxx);
}
