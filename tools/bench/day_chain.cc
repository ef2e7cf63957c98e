/*
 * Measures the day-closing programs on generated sites and checks that two builds of them leave
 * the same results. Every entry point follows one pattern: a pristine site is written once, copied
 * before each run or group of runs, and the programs work on the copy, since they change the files
 * they are given. Timed runs are kept apart from the run that counts system calls. All entry
 * points share one temporary directory, which each removes at its end, so they must not run at the
 * same time.
 */
#include "tools/bench/day_chain.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

#include "tools/bench/site_files.h"
#include "tools/bench/timed_run.h"
#include "tools/demo_fuel.h"
#include "tools/demo_site.h"
#include "tools/demo_stats.h"

namespace bench {

namespace {

// In running order: each program works on the files that the one before it left.
const char* const kChain[] = {"DCPQTX3", "QINQTX", "KDXQTX"};

// Sale lines a ticket of the big day holds on average.
constexpr double kLinesPerTicket = 4.1;

std::string BenchDirectory() {
  return (std::filesystem::temp_directory_path() / "velor-bench-chain").string();
}

tools::SiteSummary WriteBigDay(const std::string& site, int tickets) {
  return WriteSiteApart(site, [&] { return tools::WriteDemoSite(site, LargeDay(tickets)); });
}

// Takes its own copy to sort. With an even count it gives the upper of the two middle values: four
// runs give the third smallest. The list must not be empty.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The fastest run is the one least disturbed by other work on the machine. The list must not be
// empty, as the iterator is dereferenced unchecked.
double Best(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

double BestPlainRead(const std::string& path, int runs) {
  std::vector<double> seconds;
  for (int r = 0; r < runs; ++r) seconds.push_back(PlainReadSeconds(path));
  return Best(seconds);
}

// A negative count stands for no count at all and becomes NaN, so that the table shows it as
// missing instead of as a small number.
double PerLine(int64_t calls, int lines) {
  return calls < 0 ? std::numeric_limits<double>::quiet_NaN() : double(calls) / lines;
}

}  // namespace

// options.runs must be at least 1, as the table takes the best and the median of what the runs
// recorded.
int MeasureChain(const ChainOptions& options) {
  const std::string directory = BenchDirectory();
  const std::string pristine = directory + "/day", work = directory + "/run";
  tools::SiteSummary day = WriteBigDay(pristine, options.tickets);
  std::printf("day: %d sale lines in %d records, %d concepts, with an inventory set\n",
              day.sale_lines, day.records, day.concepts);

  constexpr int kPrograms = std::size(kChain);
  std::vector<double> seconds[kPrograms], cpu[kPrograms];
  double peak[kPrograms] = {};
  int failures = 0;
  for (int r = 0; r < options.runs; ++r) {
    // A fresh copy for each round, not for each program: the chain has to run through on one site,
    // and the next round must not start from a day already closed.
    CopySite(pristine, work);
    for (int p = 0; p < kPrograms; ++p) {
      TimedRun run = RunTimed(kChain[p], work);
      if (run.exit_status != 0) {
        std::printf("%s ended with status %d\n", kChain[p], run.exit_status);
        // A failed run still enters the times below; the failure shows in the message and in the
        // return value.
        ++failures;
      }
      seconds[p].push_back(run.seconds);
      cpu[p].push_back(run.cpu_seconds);
      peak[p] = std::max(peak[p], run.peak_megabytes);
    }
  }
  int64_t calls[kPrograms];
  // The calls are counted in a round of their own, so that the counting cannot slow the timed
  // runs. It too goes through the whole chain in order on a fresh copy.
  CopySite(pristine, work);
  for (int p = 0; p < kPrograms; ++p) calls[p] = CountSystemCalls(BinDirectory(), kChain[p], work);
  double plain = BestPlainRead(pristine + "/ORDER1.QUE", options.runs);

  std::printf("plain read of the day file: %.4f s (best of %d)\n", plain, options.runs);
  std::printf("%-8s %12s %9s %9s %9s %12s %14s %9s\n", "program", "lines/s", "best s",
              "median s", "cpu s", "x plain read", "syscalls/line", "peak MB");
  for (int p = 0; p < kPrograms; ++p) {
    // The rates rest on the best run: 200,000 lines in a best time of 0.5 s print as 400,000
    // lines/s.
    double best = Best(seconds[p]);
    std::printf("%-8s %12.0f %9.3f %9.3f %9.3f %12.1f %14.4f %9.1f\n", kChain[p],
                day.sale_lines / best, best, Median(seconds[p]), Best(cpu[p]), best / plain,
                PerLine(calls[p], day.sale_lines), peak[p]);
  }
  std::filesystem::remove_all(directory);
  return failures == 0 ? 0 : 1;
}

// Needs runs of at least 1, like MeasureChain. The sizes must rise, because each row's added cost
// is a difference from the row before.
int MeasureScaling(int runs) {
  const std::string directory = BenchDirectory();
  const std::string pristine = directory + "/day", work = directory + "/run";
  std::printf("DCPQTX3 by the size of the day (best of %d runs)\n", runs);
  // The run's own cost (start-up, the index, the reports over the site's
  // concepts) does not grow with the day: the cost of the lines a day adds
  // to the one before it is the figure that must stay flat.
  std::printf("%10s %9s %9s %10s %14s %12s %12s %14s %9s\n", "lines", "best s", "cpu s",
              "us/line", "cpu us added", "lines/s", "x plain read", "syscalls/line", "peak MB");
  int failures = 0;
  double previous_cpu = 0;
  int previous_lines = 0;
  for (int lines : {25000, 50000, 100000, 200000, 500000, 1000000}) {
    // The sizes are wanted lines, turned into tickets: 25,000 / 4.1 rounds to 6,098. The lines
    // really written differ a little, so the figures below divide by day.sale_lines.
    tools::SiteSummary day =
        WriteBigDay(pristine, static_cast<int>(std::lround(lines / kLinesPerTicket)));
    std::vector<double> seconds, cpu;
    double peak = 0;
    for (int r = 0; r < runs; ++r) {
      CopySite(pristine, work);
      TimedRun run = RunTimed("DCPQTX3", work);
      if (run.exit_status != 0) ++failures;
      seconds.push_back(run.seconds);
      cpu.push_back(run.cpu_seconds);
      peak = std::max(peak, run.peak_megabytes);
    }
    CopySite(pristine, work);
    int64_t calls = CountSystemCalls(BinDirectory(), "DCPQTX3", work);
    double plain = BestPlainRead(pristine + "/ORDER1.QUE", runs);
    double best = Best(seconds);
    // In processor time, which other work on the machine disturbs less.
    double added = previous_lines == 0 ? std::numeric_limits<double>::quiet_NaN()
                                       : (Best(cpu) - previous_cpu) * 1e6 /
                                             (day.sale_lines - previous_lines);
    std::printf("%10d %9.3f %9.3f %10.3f %14.3f %12.0f %12.1f %14.4f %9.1f\n", day.sale_lines,
                best, Best(cpu), best * 1e6 / day.sale_lines, added, day.sale_lines / best,
                best / plain, PerLine(calls, day.sale_lines), peak);
    // Kept for the next row. With 0.30 s at 25,000 lines and 0.55 s at 50,000, the next row shows
    // 0.25 s over 25,000 lines, 10 us each, and the fixed cost drops out. The first row has
    // nothing to subtract and shows NaN.
    previous_cpu = Best(cpu);
    previous_lines = day.sale_lines;
  }
  std::filesystem::remove_all(directory);
  return failures == 0 ? 0 : 1;
}

namespace {

// The keys a program is given: RANQTX's confirmation of the reanalysis.
std::string KeysOf(const std::string& program) { return program == "RANQTX" ? "1" : ""; }

// One program run by both builds, each in its own copy of the site; what the
// two runs left must be the same. Returns whether it was.
bool RunBoth(const std::string& program, const std::string& reference_bin,
             const std::string& ours, const std::string& theirs) {
  // A program that starts another finds it in its own build.
  TimedRun a = RunTimedFrom(BinDirectory(), program, ours,
                            {{"PATH", BinDirectory()}, {"VELOR_KEYS", KeysOf(program)}});
  TimedRun b = RunTimedFrom(reference_bin, program, theirs,
                            {{"PATH", reference_bin}, {"VELOR_KEYS", KeysOf(program)}});
  std::vector<std::string> differing = DifferingFiles(ours, theirs);
  // Equal statuses are enough, even when both are failures: the question is whether the builds
  // agree, not whether the program succeeded.
  bool same = a.exit_status == b.exit_status && differing.empty();
  std::printf("%-9s status %d/%d: %s", program.c_str(), a.exit_status, b.exit_status,
              same ? "every file and the print-out the same" : "DIFFERENT");
  for (const std::string& name : differing) std::printf(" %s", name.c_str());
  std::printf("\n");
  return same;
}

}  // namespace

// Returns 0 when every program agreed in both builds, else 1. The number of tickets sets the size
// of all three sites.
int CompareWithBuild(const std::string& reference_bin, int tickets) {
  const std::string directory = BenchDirectory();
  const std::string pristine = directory + "/site";
  const std::string ours = directory + "/ours", theirs = directory + "/theirs";
  std::printf("this build against %s\n", reference_bin.c_str());
  bool all_same = true;

  struct Site {
    const char* what;
    std::function<void(const std::string&)> write;
    // Programs run one after the other on the same copies.
    std::vector<std::vector<const char*>> runs;
  };
  // Programs in the same inner list build on each other's files; a list of one starts from the
  // untouched site.
  const Site sites[] = {
      {"the big day",
       [tickets](const std::string& site) { WriteBigDay(site, tickets); },
       {{"DCPQTX3", "QINQTX", "KDXQTX"},
        {"RANQTX"},
        {"DCPQTX50"},
        {"DCPQTX100"},
        {"DCPQTX2"},
        {"LCPQTX"},
        {"LCPQTXX"},
        {"UPOQTX"}}},
      {"a fuel day",
       [tickets](const std::string& site) {
         WriteSiteApart(site, [&] {
           tools::FuelSiteSize size;
           size.positions = 24;
           // The fuel day grows with the same argument: 1,000 tickets give 3,000 fuel lines and
           // 1,000 sundry lines.
           size.fuel_lines = tickets * 3;
           size.sundries = 60;
           size.sundry_lines = tickets;
           tools::FuelSiteSummary day = tools::WriteFuelDemoSite(site, size);
           // Repacked because the writer handed to WriteSiteApart has to return a SiteSummary.
           return tools::SiteSummary{day.concepts, day.sale_lines, day.records};
         });
       },
       {{"FWPQTX"}}},
      {"the big day with its statistics",
       [tickets](const std::string& site) {
         WriteSiteApart(site, [&] {
           tools::SiteSize size = LargeDay(tickets);
           size.with_faulty_lines = false;
           tools::SiteSummary written = tools::WriteDemoSite(site, size);
           tools::WriteDemoStatistics(site, {.waiters = 750, .slots_in_use = true});
           return written;
         });
       },
       {{"WSRQTX"}}},
  };
  for (const Site& site : sites) {
    std::printf("%s:\n", site.what);
    site.write(pristine);
    for (const auto& programs : site.runs) {
      // Both builds start each list from identical copies. Within a list the copies are not
      // renewed, so a difference left by one program can show again under the next.
      CopySite(pristine, ours);
      CopySite(pristine, theirs);
      for (const char* program : programs) {
        // RunBoth stands before the && so that it still runs after an earlier difference; the
        // other way round, the first one would end the comparison.
        all_same = RunBoth(program, reference_bin, ours, theirs) && all_same;
      }
    }
  }
  std::filesystem::remove_all(directory);
  return all_same ? 0 : 1;
}

}  // namespace bench
