// HSPQTX: prints the day analysis of the day that "MES.QTX" names.
// Started without arguments (by CMXQTX, or alone); shows and asks nothing.
#include "common/program_frame.h"
#include "variants/hspqtx.h"

int main() {
  return common::RunProgram({common::Edition::kA, common::HandlerVariant::kPositioned},
                            [](common::Library& lib) { variants::RunHspqtx(lib); });
}
