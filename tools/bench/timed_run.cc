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

TimedRun RunTimed(const std::string& program, const std::string& site) {
  std::string bin = std::filesystem::canonical("/proc/self/exe").parent_path().string();
  TimedRun result;
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    if (chdir(site.c_str()) != 0) _exit(127);
    setenv("VELOR_KEYS", "", 1);
    setenv("VELOR_NOW", "2026-03-07 06:30", 1);
    setenv("VELOR_PRINTER", (site + "/BENCH.PRN").c_str(), 1);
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

}  // namespace bench
