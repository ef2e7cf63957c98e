// UPOQTX: posts the day's UPC sales as ingredient outflows per warehouse.
// Started without arguments; asks nothing.
#include "common/program_frame.h"
#include "inventory/upoqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kA, common::HandlerVariant::kStandard,
       "posts the day's sales of articles sold by bar code as ingredient use per warehouse"},
      inventory::RunUpoqtx);
}
