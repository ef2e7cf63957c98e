// Writes a fuel station's site for the fuel-station and retail programs:
// the cost system's files with fuels (class "A") and sundries (class "B"),
// the terminal routing, "EMPRESA.QTX" and a day sales file with dispenser
// lines ("F"), retail lines ("R") and lines with bar codes.
#ifndef TOOLS_DEMO_FUEL_H_
#define TOOLS_DEMO_FUEL_H_

#include <string>

namespace tools {

struct FuelSiteSize {
  int positions = 8;        // dispenser positions 1 to 24
  int fuel_lines = 400;     // dispenser sales of the day
  int sundries = 12;        // sundry concepts (class "B")
  int sundry_lines = 120;   // their sales, a third of them with a bar code
  int retail_articles = 8;  // articles of the lines marked "R" (no concepts)
  int retail_lines = 20;
  unsigned seed = 1995;
};

struct FuelSiteSummary {
  int concepts = 0;
  int fuel_lines = 0;
  int sale_lines = 0;
  int records = 0;  // records of the day sales file
};

// The day of the fuel site's sales file (MMDDYY).
inline constexpr char kFuelDemoDateMmddyy[] = "030626";

// Writes every file into directory (created when missing).
FuelSiteSummary WriteFuelDemoSite(const std::string& directory, const FuelSiteSize& size);

}  // namespace tools

#endif  // TOOLS_DEMO_FUEL_H_
