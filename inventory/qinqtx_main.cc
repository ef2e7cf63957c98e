// QINQTX: turns the day's sales of concepts into ingredient use per
// warehouse and prints "SALIDAS POR ALMACEN".
#include "common/program_frame.h"
#include "inventory/qinqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kA, common::HandlerVariant::kStandard,
       "explodes the recipes of the concepts sold into ingredient use per warehouse"},
      inventory::RunQinqtx);
}
