// Stand-ins on the demo site for the point-of-sale system's own programs,
// which lie outside the suite: "\CORPOS\PSMENU", "\CORPOS\PSMEN2" and
// "\CORPOS\PSMEN3", which the day closings, WSRQTX and UPOQTX hand over to
// when the day was already processed, and the batch file "PLUDWK.BAT" that
// PLRQTX runs at its start. Each is a small shell script that says which
// program would start there.
#ifndef TOOLS_DEMO_POINT_OF_SALE_H_
#define TOOLS_DEMO_POINT_OF_SALE_H_

#include <string>

namespace tools {

// Writes the stand-ins into directory (the site, drive C:), "CORPOS"
// created when missing.
void WritePointOfSaleStandIns(const std::string& directory);

}  // namespace tools

#endif  // TOOLS_DEMO_POINT_OF_SALE_H_
