// CMXQTX: closes a day from the comma-separated export "VENTAS.CSV".
// Started without arguments; asks for a key only where a message says so.
#include "common/program_frame.h"
#include "variants/cmxqtx.h"

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kA, common::HandlerVariant::kRow24,
                             "closes a day from the comma-separated sales export VENTAS.CSV"},
                            variants::RunCmxqtx);
}
