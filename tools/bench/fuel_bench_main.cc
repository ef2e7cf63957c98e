// FUEL_BENCH [FUEL_LINES] [RETAIL_LINES]: FWPQTX on a big fuel day (sale
// lines posted per second, against a plain read of the day file), and
// REXQTX on a day of retail lines over 5,000 articles (the export's time).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/bench/timed_run.h"
#include "tools/demo_fuel.h"

namespace {

// Clears what an earlier run may have left under this name in the temporary directory and returns
// the path without creating it; WriteFuelDemoSite makes the directory.
std::string FreshSite(const char* name) {
  std::string site = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(site);
  return site;
}

// Call it while the site still stands: the yardstick is a plain read of its ORDER1.QUE. For
// 200,002 sale lines in 0.5 s it shows 400,004 lines/s, and a plain read of 0.02 s makes that run
// 25.0 times as long.
void Report(const char* program, const bench::TimedRun& run, const tools::FuelSiteSummary& day,
            const std::string& site) {
  double plain = bench::PlainReadSeconds(site + "/ORDER1.QUE");
  std::printf(
      "%s exit status %d: %.3f s, %.0f sale lines/s; plain read %.4f s (%.1f times); "
      "peak memory %.1f MB\n",
      program, run.exit_status, run.seconds, day.sale_lines / run.seconds, plain,
      run.seconds / plain, run.peak_megabytes);
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  {
    tools::FuelSiteSize size;
    size.positions = 24;
    size.fuel_lines = argc > 1 ? std::atoi(argv[1]) : 160000;
    size.sundries = 60;
    // A quarter on top of the fuel: the default 160,000 gives 40,000 sundry lines, and the
    // writer's two closing lines bring the day to 200,002.
    size.sundry_lines = size.fuel_lines / 4;
    size.retail_lines = 0;
    std::string site = FreshSite("velor-bench-fuel");
    tools::FuelSiteSummary day = tools::WriteFuelDemoSite(site, size);
    std::printf("fuel day: %d sale lines (%d at the dispensers) in %d records\n", day.sale_lines,
                day.fuel_lines, day.records);
    bench::TimedRun run = bench::RunTimed("FWPQTX", site);
    Report("FWPQTX", run, day, site);
    // Or-ing keeps a failure of either program; a run killed by a signal has status -1, which
    // stays nonzero too.
    status |= run.exit_status;
    std::filesystem::remove_all(site);
  }
  {
    tools::FuelSiteSize size;
    size.fuel_lines = 0;
    size.sundry_lines = 0;
    size.retail_articles = 5000;
    size.retail_lines = argc > 2 ? std::atoi(argv[2]) : 200000;
    std::string site = FreshSite("velor-bench-retail");
    tools::FuelSiteSummary day = tools::WriteFuelDemoSite(site, size);
    std::printf("retail day: %d lines over %d articles in %d records\n", size.retail_lines,
                size.retail_articles, day.records);
    bench::TimedRun run = bench::RunTimed("REXQTX", site);
    Report("REXQTX", run, day, site);
    status |= run.exit_status;
    std::filesystem::remove_all(site);
  }
  return status == 0 ? 0 : 1;
}
