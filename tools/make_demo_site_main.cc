// MAKE_DEMO_SITE DIRECTORY: writes the demo site into DIRECTORY (created).
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/demo_fuel.h"
#include "tools/demo_site.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: MAKE_DEMO_SITE DIRECTORY (a new or empty directory)\n");
    return 2;
  }
  // Over an earlier site, its closed day and changed files would stay.
  std::error_code error;
  if (std::filesystem::exists(argv[1], error) && !std::filesystem::is_empty(argv[1], error)) {
    std::fprintf(stderr,
                 "MAKE_DEMO_SITE: %s is not empty; the demo site goes into a new or empty "
                 "directory\n",
                 argv[1]);
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  tools::SiteSummary summary = tools::WriteDemoSite(argv[1], tools::SiteSize{});
  std::printf("demo site in %s: %d concepts, %d sale lines in %d records\n", argv[1],
              summary.concepts, summary.sale_lines, summary.records);
  tools::WriteFuelDemoSite(std::string(argv[1]) + "/ESTACION", tools::FuelSiteSize{});
  return 0;
}
