// ADRQTX: empties the adjustment PLU table "AJUSTEAB.QUE"; no screen, no handler.
#include "common/program_frame.h"
#include "tables/adrqtx.h"

int main() {
  return common::RunProgram({common::Edition::kA, common::HandlerVariant::kNone},
                            tables::RunAdrqtx);
}
