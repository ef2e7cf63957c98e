// LCPQTX_BENCH [TICKETS]: closes the big generated day (about 200,000 sale
// lines) by location with LCPQTX and reports sale lines per second, the
// ratio to a plain read of the same day file, and the peak memory of the
// run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/bench/timed_run.h"
#include "tools/demo_site.h"

int main(int argc, char** argv) {
  tools::SiteSize size = bench::BigDaySize(argc > 1 ? std::atoi(argv[1]) : 50000);
  std::string site = std::filesystem::temp_directory_path() / "velor-bench-location-site";
  std::filesystem::remove_all(site);
  std::filesystem::create_directories(site);
  tools::SiteSummary summary = tools::WriteDemoSite(site, size);
  std::printf("day: %d sale lines in %d records, %d concepts\n", summary.sale_lines,
              summary.records, summary.concepts);

  bench::TimedRun run = bench::RunTimed("LCPQTX", site);
  double plain = bench::PlainReadSeconds(site + "/ORDER1.QUE");
  std::printf("LCPQTX exit status %d\n", run.exit_status);
  std::printf("closing: %.3f s, %.0f sale lines/s\n", run.seconds,
              summary.sale_lines / run.seconds);
  std::printf("plain read of the day file: %.4f s (closing takes %.1f times as long)\n", plain,
              run.seconds / plain);
  std::printf("peak memory: %.1f MB\n", run.peak_megabytes);
  std::filesystem::remove_all(site);
  return run.exit_status == 0 ? 0 : 1;
}
