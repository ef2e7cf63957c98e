// MAKE_DEMO_SITE DIRECTORY: writes the demo site into DIRECTORY (created).
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/demo_fuel.h"
#include "tools/demo_site.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: MAKE_DEMO_SITE DIRECTORY\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  tools::SiteSummary summary = tools::WriteDemoSite(argv[1], tools::SiteSize{});
  std::printf("demo site in %s: %d concepts, %d sale lines in %d records\n", argv[1],
              summary.concepts, summary.sale_lines, summary.records);
  tools::WriteFuelDemoSite(std::string(argv[1]) + "/ESTACION", tools::FuelSiteSize{});
  return 0;
}
