// Writes a small but real site: the cost system's configuration and master
// files, the day interface's tables and a point-of-sale day sales file.
#ifndef TOOLS_DEMO_SITE_H_
#define TOOLS_DEMO_SITE_H_

#include <string>

#include "tools/demo_upc.h"

namespace tools {

struct SiteSize {
  int concept_groups = 4;       // each group has a title record (item 0001)
  int concepts_per_group = 16;  // items per group, the title included
  int ingredient_groups = 3;
  int ingredients_per_group = 20;
  int tickets = 300;
  int max_lines_per_ticket = 6;
  bool with_faulty_lines = true;  // a handful of lines that fail each check
  UpcSales upc;                   // articles sold by bar code
  unsigned seed = 1993;
};

// The day the demo sales file holds, as the point-of-sale system writes it
// (MMDDYY), and the same day as the suite's YYMMDD.
inline constexpr char kDemoSalesDateMmddyy[] = "030626";
inline constexpr char kDemoSalesDateYymmdd[] = "260306";

// The adjustment PLUs of the demo site: a courtesy and a discount. Their
// third digit is not "0", so the ideal-cost builds, which pass over a PLU
// with a "0" as its second or third character, take them in too.
inline constexpr char kDemoCourtesyPlu[] = "94111";
inline constexpr char kDemoDiscountPlu[] = "94112";

struct SiteSummary {
  int concepts = 0;
  int sale_lines = 0;
  int records = 0;  // records of the day sales file
};

// Writes every file into directory (which must exist).
SiteSummary WriteDemoSite(const std::string& directory, const SiteSize& size);

}  // namespace tools

#endif  // TOOLS_DEMO_SITE_H_
