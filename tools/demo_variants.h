// What the demo site needs for the location interfaces and the comma-
// separated closing: locations (blank, "0" and 1-9) on the day's sale
// lines, option characters 3 and 4 of the parameter record, an exclusion
// list "REGISTRO.QUE", the export "VENTAS.CSV" of the demo day and the print
// switch "IMPRIME.QTX".
#ifndef TOOLS_DEMO_VARIANTS_H_
#define TOOLS_DEMO_VARIANTS_H_

#include <string>

namespace tools {

// Adds the files to a demo site that WriteDemoSite has written; the export
// gets csv_lines data lines.
void WriteDemoVariants(const std::string& directory, int csv_lines = 60);

}  // namespace tools

#endif  // TOOLS_DEMO_VARIANTS_H_
