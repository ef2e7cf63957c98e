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

tools::SiteSize BigDaySize(int tickets) {
  tools::SiteSize size;
  size.concept_groups = 30;
  size.concepts_per_group = 101;
  size.ingredient_groups = 10;
  size.ingredients_per_group = 30;
  size.tickets = tickets;
  size.max_lines_per_ticket = 7;
  return size;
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
