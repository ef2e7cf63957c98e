// STATS_BENCH [TICKETS]: the statistics of a large generated day: WSRQTX
// with PLRQTX as its child, over about 200,000 sale lines, with all 750
// waiter slots and all 3,000 PLU slots in use and an "ASC-B" of 3,000
// entries. Reports the time of the chain, its ratio to a plain read of the
// day file, and the peak memory of its larger program.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/bench/timed_run.h"
#include "tools/demo_stats.h"

int main(int argc, char** argv) {
  tools::SiteSize size = bench::LargeDay(argc > 1 ? std::atoi(argv[1]) : 50000);
  // Every PLU sold has its slot: no line of a PLU unknown to the site, and
  // no ticket of the UPC posting's cases.
  size.with_faulty_lines = false;
  size.upc.with_ticket = false;
  std::string site = std::filesystem::temp_directory_path() / "velor-stats-bench-site";
  tools::SiteSummary summary = bench::WriteSiteApart(site, [&] {
    tools::SiteSummary written = tools::WriteDemoSite(site, size);
    tools::WriteDemoStatistics(site, {.waiters = 750, .slots_in_use = true});
    return written;
  });
  std::printf(
      "day: %d sale lines in %d records; 750 waiters in use, 3,000 PLUs in use and in "
      "ASC-B\n",
      summary.sale_lines, summary.records);

  bench::TimedRun run = bench::RunTimed("WSRQTX", site);
  double plain = bench::PlainReadSeconds(site + "/ORDER1.QUE");
  // PLRQTX's status does not reach WSRQTX's: its report shows that it ran through.
  std::ifstream printed(site + "/BENCH.PRN", std::ios::binary);
  std::string report(std::istreambuf_iterator<char>(printed), {});
  bool both = report.find("VENTAS POR MESERO") != std::string::npos &&
              report.find("TOTALES:") != std::string::npos;
  std::printf("WSRQTX exit status %d; %s\n", run.exit_status,
              both ? "both reports printed" : "the PLU report is missing");
  std::printf("WSRQTX and PLRQTX: %.3f s, %.0f sale lines/s\n", run.seconds,
              summary.sale_lines / run.seconds);
  std::printf("plain read of the day file: %.4f s (the chain takes %.1f times as long)\n", plain,
              run.seconds / plain);
  std::printf("peak memory (the larger of WSRQTX and PLRQTX): %.1f MB\n", run.peak_megabytes);
  std::filesystem::remove_all(site);
  return run.exit_status == 0 && both ? 0 : 1;
}
