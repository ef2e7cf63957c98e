// ADRQTX: empties the adjustment PLU table "AJUSTEAB.QUE"; no screen, no handler.
#include "common/program_frame.h"
#include "tables/adrqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {.edition = common::Edition::kA,
                             .handler = common::HandlerVariant::kNone,
                             .purpose = "empties the rows of AJUSTEAB.QUE",
                             .has_screen = false},
                            tables::RunAdrqtx);
}
