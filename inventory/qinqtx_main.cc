// QINQTX: turns the day's sales of concepts into ingredient use per
// warehouse and prints "SALIDAS POR ALMACEN".
#include "common/program_frame.h"
#include "inventory/qinqtx.h"

int main() {
  return common::RunProgram({common::Edition::kA, common::HandlerVariant::kStandard},
                            inventory::RunQinqtx);
}
