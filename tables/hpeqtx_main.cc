// HPEQTX: the editor of the hour, terminal and location substitution, "POSPRM.QUE".
#include "common/program_frame.h"
#include "tables/hpeqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kB, common::HandlerVariant::kNoLine,
                             "edits the window, terminal and location of POSPRM.QUE"},
                            tables::RunHpeqtx);
}
