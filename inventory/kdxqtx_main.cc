// KDXQTX: posts the day's ingredient use into the inventory system's files
// (outflow documents, monthly totals, stock, stock cards) and prints the
// stock report of the warehouses that ask for it.
#include "common/program_frame.h"
#include "inventory/kdxqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kA, common::HandlerVariant::kDataMessage,
                             "posts the day's ingredient use to the inventory"},
                            inventory::RunKdxqtx);
}
