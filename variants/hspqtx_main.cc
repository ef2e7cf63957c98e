// HSPQTX: prints the day analysis of the day that "MES.QTX" names.
// Started without arguments (by CMXQTX, or alone); shows and asks nothing.
#include "common/program_frame.h"
#include "variants/hspqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kA, common::HandlerVariant::kPositioned,
                             "prints the day analysis from the history file"},
                            variants::RunHspqtx);
}
