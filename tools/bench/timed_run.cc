#include "tools/bench/timed_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace bench {

namespace {

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

}  // namespace

tools::SiteSize LargeDay(int tickets) {
  tools::SiteSize size;
  size.concept_groups = 30;
  size.concepts_per_group = 101;  // 3,000 concepts with PLUs
  size.ingredient_groups = 10;
  size.ingredients_per_group = 30;
  size.tickets = tickets;
  size.max_lines_per_ticket = 7;
  size.upc.marked_line_every = 10;  // bar codes on a third of the ingredients
  return size;
}

tools::SiteSummary WriteSiteApart(const std::string& site,
                                  const std::function<tools::SiteSummary()>& write_site) {
  std::filesystem::remove_all(site);
  std::filesystem::create_directories(site);
  int ends[2];
  if (pipe(ends) != 0) std::exit(1);
  pid_t writer = fork();
  if (writer == 0) {
    tools::SiteSummary written = write_site();
    _exit(write(ends[1], &written, sizeof written) == sizeof written ? 0 : 1);
  }
  tools::SiteSummary summary;
  bool read_whole = read(ends[0], &summary, sizeof summary) == sizeof summary;
  int status = 0;
  waitpid(writer, &status, 0);
  if (!read_whole || status != 0) {
    std::fprintf(stderr, "the site could not be written\n");
    std::exit(1);
  }
  return summary;
}

std::string BinDirectory() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().string();
}

TimedRun RunTimed(const std::string& program, const std::string& site,
                  const std::vector<std::pair<std::string, std::string>>& env) {
  std::string bin = BinDirectory();
  TimedRun result;
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    if (chdir(site.c_str()) != 0) _exit(127);
    setenv("VELOR_KEYS", "", 1);
    setenv("VELOR_NOW", "2026-03-07 06:30", 1);
    setenv("VELOR_PRINTER", (site + "/BENCH.PRN").c_str(), 1);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    std::string path = bin + "/" + program;
    execl(path.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  result.seconds = Seconds(std::chrono::steady_clock::now() - start);
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.peak_megabytes = usage.ru_maxrss / 1024.0;
  return result;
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

double PlainLineReadSeconds(const std::string& path) {
  auto start = std::chrono::steady_clock::now();
  std::ifstream in(path, std::ios::binary);
  std::string line;
  size_t sum = 0;
  while (std::getline(in, line)) sum += line.size();
  auto elapsed = std::chrono::steady_clock::now() - start;
  if (sum == 42) std::puts("");  // keeps the loop from being dropped
  return Seconds(elapsed);
}

}  // namespace bench
