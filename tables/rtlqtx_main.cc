// RTLQTX: applies the substitution of "POSPRM.QUE" to the day sales file.
#include "common/program_frame.h"
#include "tables/rtlqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kB, common::HandlerVariant::kNoLine,
       "moves the tickets of ORDER1.QUE in the window of POSPRM.QUE to its terminal and location"},
      tables::RunRtlqtx);
}
