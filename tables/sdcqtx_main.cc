// SDCQTX: the date check of the day sales file "ORDER1.QUE"; no handler.
#include "common/program_frame.h"
#include "tables/sdcqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kA, common::HandlerVariant::kNone,
                             "shows the day that the day sales file ORDER1.QUE holds"},
                            tables::RunSdcqtx);
}
