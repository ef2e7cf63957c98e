// SDCQTXX: the date check of a restored day sales file "ORDERn.QUE"; no handler.
#include "common/program_frame.h"
#include "tables/sdcqtxx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kA, common::HandlerVariant::kNone,
                             "shows the day of a restored day sales file ORDER1.QUE to ORDER9.QUE"},
                            tables::RunSdcqtxx);
}
