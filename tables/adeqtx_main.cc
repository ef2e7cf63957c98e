// ADEQTX: the editor of the adjustment PLU table "AJUSTEAB.QUE".
#include "common/program_frame.h"
#include "tables/adeqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kA, common::HandlerVariant::kDataMessage,
                             "edits the adjustment PLUs of AJUSTEAB.QUE"},
                            tables::RunAdeqtx);
}
