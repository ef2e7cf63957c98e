// SDCQTXX: the date check of a restored day sales file "ORDERn.QUE"; no handler.
#include "common/program_frame.h"
#include "tables/sdcqtxx.h"

int main() {
  return common::RunProgram({common::Edition::kA, common::HandlerVariant::kNone},
                            tables::RunSdcqtxx);
}
