// ADRQTX: empties the adjustment PLU table "AJUSTEAB.QUE"; no screen, no handler.
#include "common/program_frame.h"
#include "tables/adrqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kA, common::HandlerVariant::kNone, "empties the rows of AJUSTEAB.QUE"},
      tables::RunAdrqtx);
}
