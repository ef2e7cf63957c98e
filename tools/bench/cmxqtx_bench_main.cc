// CMXQTX_BENCH [LINES]: closes a generated export "VENTAS.CSV" of 200,000
// lines (or LINES) on a large site with CMXQTX (and HSPQTX after it), and
// reports lines per second, the ratio to a plain read of the export by
// lines, and the peak memory of the run.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/bench/timed_run.h"
#include "tools/demo_site.h"
#include "tools/demo_variants.h"

int main(int argc, char** argv) {
  int lines = argc > 1 ? std::atoi(argv[1]) : 200000;
  std::string site = std::filesystem::temp_directory_path() / "velor-bench-csv-site";
  tools::SiteSummary summary = bench::WriteSiteApart(site, [&] {
    tools::SiteSummary written = tools::WriteDemoSite(site, bench::LargeDay(10));
    tools::WriteDemoVariants(site, lines);
    return written;
  });
  std::printf("export: %d lines, %d concepts\n", lines, summary.concepts);

  const char* path = std::getenv("PATH");
  bench::TimedRun run =
      bench::RunTimed("CMXQTX", site, {{"PATH", bench::BinDirectory() + ":" + (path ? path : "")}});
  double plain = bench::PlainLineReadSeconds(site + "/VENTAS.CSV");
  std::printf("CMXQTX exit status %d\n", run.exit_status);
  std::printf("closing: %.3f s, %.0f lines/s\n", run.seconds, lines / run.seconds);
  std::printf("plain read of the export: %.4f s (closing takes %.1f times as long)\n", plain,
              run.seconds / plain);
  std::printf("peak memory: %.1f MB\n", run.peak_megabytes);
  std::filesystem::remove_all(site);
  return run.exit_status == 0 ? 0 : 1;
}
