/*
 * Times one closing program on a generated day and relates its speed to a plain read of the same
 * day file.
 */
#include "tools/bench/big_day.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/bench/timed_run.h"
#include "tools/demo_site.h"

namespace bench {

int CloseBigDay(const char* program, int tickets) {
  // The directory is named after the program, so different programs do not share a site, but two
  // runs of the same one would.
  std::string site =
      std::filesystem::temp_directory_path() / (std::string("velor-bench-") + program);
  tools::SiteSummary summary =
      WriteSiteApart(site, [&] { return tools::WriteDemoSite(site, LargeDay(tickets)); });
  std::printf("day: %d sale lines in %d records, %d concepts\n", summary.sale_lines,
              summary.records, summary.concepts);

  TimedRun run = RunTimed(program, site);
  double plain = PlainReadSeconds(site + "/ORDER1.QUE");
  std::printf("%s exit status %d\n", program, run.exit_status);
  std::printf("closing: %.3f s, %.0f sale lines/s\n", run.seconds,
              summary.sale_lines / run.seconds);
  std::printf("plain read of the day file: %.4f s (closing takes %.1f times as long)\n", plain,
              run.seconds / plain);
  std::printf("peak memory: %.1f MB\n", run.peak_megabytes);
  // Removed only after the plain read, which needs the day file.
  std::filesystem::remove_all(site);
  return run.exit_status == 0 ? 0 : 1;
}

}  // namespace bench
