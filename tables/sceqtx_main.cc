// SCEQTX: the editor of the super-category classes, "TABLASUP.QUE".
#include "common/program_frame.h"
#include "tables/sceqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kA, common::HandlerVariant::kDataMessage,
                             "edits TABLASUP.QUE, food or beverage for each super-category"},
                            tables::RunSceqtx);
}
