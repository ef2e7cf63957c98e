// RLVQTX: shows the retail export file "RETAIL.QTX" that waits for the
// system that posts retail sales.
#include "common/program_frame.h"
#include "fuel/rlvqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kB, common::HandlerVariant::kRetail, "lists RETAIL.QTX on the screen"},
      fuel::RunRlvqtx);
}
