/*
 * Writes small shell scripts under the names of programs that the demo site hands over to: three
 * menus below CORPOS and one batch file. One helper writes the text first and then sets the mode
 * bits.
 */
#include "tools/demo_point_of_sale.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tools {

namespace {

// An executable script at path that prints message on standard output.
void WriteStandIn(const std::string& path, const std::string& message) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "#!/bin/sh\n"
        << "# A stand-in on the demo site for a program of the point-of-sale system.\n"
        << "printf '%s\\n' '" << message << "'\n";
    if (!out) throw std::runtime_error("cannot write " + path);
  }
  if (::chmod(path.c_str(), 0755) != 0) {
    throw std::runtime_error("cannot make " + path + " executable");
  }
}

}  // namespace

void WritePointOfSaleStandIns(const std::string& directory) {
  std::filesystem::create_directories(directory + "/CORPOS");
  for (const char* menu : {"PSMENU", "PSMEN2", "PSMEN3"}) {
    WriteStandIn(directory + "/CORPOS/" + menu,
                 std::string(menu) + ": \\CORPOS\\" + menu +
                     " of the point-of-sale system would start here (a stand-in on the demo site)");
  }
  WriteStandIn(directory + "/PLUDWK.BAT",
               "PLUDWK.BAT: the batch file of the point-of-sale system would run here (a stand-in "
               "on the demo site)");
}

}  // namespace tools
