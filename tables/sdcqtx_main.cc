// SDCQTX: the date check of the day sales file "ORDER1.QUE"; no handler.
#include "common/program_frame.h"
#include "tables/sdcqtx.h"

int main() {
  return common::RunProgram({common::Edition::kA, common::HandlerVariant::kNone},
                            tables::RunSdcqtx);
}
