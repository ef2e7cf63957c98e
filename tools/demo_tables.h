// The demo site's files of the table programs that the rest of the demo
// does not write: the site title of the editors and the substitution
// window of HPEQTX and RTLQTX.
#ifndef TOOLS_DEMO_TABLES_H_
#define TOOLS_DEMO_TABLES_H_

#include <string>

namespace tools {

// Writes "TITULO.QUE" and "POSPRM.QUE" into directory.
void WriteDemoTables(const std::string& directory);

}  // namespace tools

#endif  // TOOLS_DEMO_TABLES_H_
