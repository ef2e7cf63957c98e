// SCEQTX: the editor of the super-category classes, "TABLASUP.QUE".
#include "common/program_frame.h"
#include "tables/sceqtx.h"

int main() {
  return common::RunProgram({common::Edition::kA, common::HandlerVariant::kDataMessage},
                            tables::RunSceqtx);
}
