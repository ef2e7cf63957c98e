// The demo site's files of the table programs that the rest of the demo
// does not write: the site title of the editors, the substitution window
// of HPEQTX and RTLQTX, the super-category classes of SCEQTX and a restored
// day sales file "ORDER2.QUE" of the day before for SDCQTXX.
#ifndef TOOLS_DEMO_TABLES_H_
#define TOOLS_DEMO_TABLES_H_

#include <string>

namespace tools {

// Writes "TITULO.QUE", "POSPRM.QUE", "TABLASUP.QUE" and "ORDER2.QUE" into
// directory.
void WriteDemoTables(const std::string& directory);

}  // namespace tools

#endif  // TOOLS_DEMO_TABLES_H_
