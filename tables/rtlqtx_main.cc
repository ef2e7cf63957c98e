// RTLQTX: applies the substitution of "POSPRM.QUE" to the day sales file.
#include "common/program_frame.h"
#include "tables/rtlqtx.h"

int main() {
  return common::RunProgram({common::Edition::kB, common::HandlerVariant::kNoLine},
                            tables::RunRtlqtx);
}
