// HPEQTX: the editor of the hour, terminal and location substitution, "POSPRM.QUE".
#include "common/program_frame.h"
#include "tables/hpeqtx.h"

int main() {
  return common::RunProgram({common::Edition::kB, common::HandlerVariant::kNoLine},
                            tables::RunHpeqtx);
}
