// ADEQTX: the editor of the adjustment PLU table "AJUSTEAB.QUE".
#include "common/program_frame.h"
#include "tables/adeqtx.h"

int main() {
  return common::RunProgram({common::Edition::kA, common::HandlerVariant::kDataMessage},
                            tables::RunAdeqtx);
}
