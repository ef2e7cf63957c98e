// UPOQTX: posts the day's UPC sales as ingredient outflows per warehouse.
// Started without arguments; asks nothing.
#include "common/program_frame.h"
#include "inventory/upoqtx.h"

int main() {
  return common::RunProgram({common::Edition::kA, common::HandlerVariant::kStandard},
                            inventory::RunUpoqtx);
}
