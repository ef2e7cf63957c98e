// IGTQTX: the editor of the terminals to ignore, "TERMPOS.QUE".
#include "common/program_frame.h"
#include "tables/igtqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kC, common::HandlerVariant::kDataMessage,
       "edits TERMPOS.QUE, the terminals whose sale lines the day closing leaves out"},
      tables::RunIgtqtx);
}
