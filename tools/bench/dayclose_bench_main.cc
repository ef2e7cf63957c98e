// DAYCLOSE_BENCH [TICKETS]: closes a large generated day with DCPQTX3 and
// reports sale lines closed per second, the ratio to a plain read of the
// same day file, and the peak memory of the run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/bench/timed_run.h"
#include "tools/demo_site.h"

int main(int argc, char** argv) {
  tools::SiteSize size = bench::LargeDay(argc > 1 ? std::atoi(argv[1]) : 50000);
  std::string site = std::filesystem::temp_directory_path() / "velor-bench-site";
  std::filesystem::remove_all(site);
  std::filesystem::create_directories(site);
  tools::SiteSummary summary = tools::WriteDemoSite(site, size);
  std::printf("day: %d sale lines in %d records, %d concepts\n", summary.sale_lines,
              summary.records, summary.concepts);

  bench::TimedRun run = bench::RunTimed("DCPQTX3", site);
  double plain = bench::PlainReadSeconds(site + "/ORDER1.QUE");
  std::printf("DCPQTX3 exit status %d\n", run.exit_status);
  std::printf("closing: %.3f s, %.0f sale lines/s\n", run.seconds,
              summary.sale_lines / run.seconds);
  std::printf("plain read of the day file: %.4f s (closing takes %.1f times as long)\n", plain,
              run.seconds / plain);
  std::printf("peak memory: %.1f MB\n", run.peak_megabytes);
  std::filesystem::remove_all(site);
  return run.exit_status == 0 ? 0 : 1;
}
