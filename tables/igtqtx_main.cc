// IGTQTX: the editor of the terminals to ignore, "TERMPOS.QUE".
#include "common/program_frame.h"
#include "tables/igtqtx.h"

int main() {
  return common::RunProgram({common::Edition::kC, common::HandlerVariant::kDataMessage},
                            tables::RunIgtqtx);
}
