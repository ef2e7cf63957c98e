// DAYCLOSE_BENCH [TICKETS]: closes a large generated day with DCPQTX3 and
// reports sale lines closed per second, the ratio to a plain read of the
// same day file, and the peak memory of the run.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/demo_site.h"

namespace {

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Reads the day file record by record, as plainly as a program can.
double PlainReadSeconds(const std::string& path) {
  auto start = std::chrono::steady_clock::now();
  std::ifstream in(path, std::ios::binary);
  std::vector<char> record(128);
  long sum = 0;
  while (in.read(record.data(), record.size())) sum += record[8];
  auto elapsed = std::chrono::steady_clock::now() - start;
  if (sum == 42) std::puts("");  // keeps the loop from being dropped
  return Seconds(elapsed);
}

}  // namespace

int main(int argc, char** argv) {
  tools::SiteSize size;
  size.concept_groups = 30;
  size.concepts_per_group = 101;  // 3,000 concepts with PLUs
  size.ingredient_groups = 10;
  size.ingredients_per_group = 30;
  size.tickets = argc > 1 ? std::atoi(argv[1]) : 50000;
  size.max_lines_per_ticket = 7;  // about 4 lines a ticket: 200,000 sale lines
  std::string bin = std::filesystem::canonical("/proc/self/exe").parent_path().string();
  std::string site = std::filesystem::temp_directory_path() / "velor-bench-site";
  std::filesystem::remove_all(site);
  std::filesystem::create_directories(site);
  tools::SiteSummary summary = tools::WriteDemoSite(site, size);
  std::printf("day: %d sale lines in %d records, %d concepts\n", summary.sale_lines,
              summary.records, summary.concepts);

  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    if (chdir(site.c_str()) != 0) _exit(127);
    setenv("VELOR_KEYS", "", 1);
    setenv("VELOR_NOW", "2026-03-07 06:30", 1);
    setenv("VELOR_PRINTER", (site + "/BENCH.PRN").c_str(), 1);
    std::string program = bin + "/DCPQTX3";
    execl(program.c_str(), "DCPQTX3", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  double run = Seconds(std::chrono::steady_clock::now() - start);
  double plain = PlainReadSeconds(site + "/ORDER1.QUE");
  int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::printf("DCPQTX3 exit status %d\n", exit_status);
  std::printf("closing: %.3f s, %.0f sale lines/s\n", run, summary.sale_lines / run);
  std::printf("plain read of the day file: %.4f s (closing takes %.1f times as long)\n", plain,
              run / plain);
  std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
  std::filesystem::remove_all(site);
  return exit_status == 0 ? 0 : 1;
}
