/*
 * Prepares sites, runs programs on them in forked children and measures those runs. Timed runs and
 * system call counts both go through StartProgram, so the two see the same directory and
 * environment; the first waits with wait4 for time and memory, the second steps the program with
 * ptrace. The plain reads at the end give the yardstick that run times are divided by.
 */
#include "tools/bench/timed_run.h"

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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

// Only the files and the returned summary come back: whatever else write_site changes in memory
// stays in the child. The summary crosses the pipe as raw bytes, so SiteSummary has to remain a
// plain struct without strings, vectors or pointers.
tools::SiteSummary WriteSiteApart(const std::string& site,
                                  const std::function<tools::SiteSummary()>& write_site) {
  std::filesystem::remove_all(site);
  std::filesystem::create_directories(site);
  int ends[2];
  if (pipe(ends) != 0) std::exit(1);
  pid_t writer = fork();
  if (writer == 0) {
    tools::SiteSummary written = write_site();
    // _exit rather than exit: the child must not flush output buffers inherited from the parent,
    // or text still pending there would appear twice.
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

namespace {

// In the forked child: the program started in site as the benchmarks run
// every program.
[[noreturn]] void StartProgram(const std::string& bin, const std::string& program,
                               const std::string& site, const EnvList& env) {
  // The directory changes before the exec, so bin and site have to be absolute paths; a relative
  // bin would be looked up below the site.
  if (chdir(site.c_str()) != 0) _exit(127);
  setenv("VELOR_KEYS", "", 1);
  setenv("VELOR_NOW", "2026-03-07 06:30", 1);
  setenv("VELOR_PRINTER", (site + "/BENCH.PRN").c_str(), 1);
  // Set last and overwriting, so the caller's env can replace the defaults above.
  for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
  std::string path = bin + "/" + program;
  execl(path.c_str(), program.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

}  // namespace

TimedRun RunTimed(const std::string& program, const std::string& site, const EnvList& env) {
  return RunTimedFrom(BinDirectory(), program, site, env);
}

TimedRun RunTimedFrom(const std::string& bin, const std::string& program, const std::string& site,
                      const EnvList& env) {
  TimedRun result;
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) StartProgram(bin, program, site, env);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  result.seconds = Seconds(std::chrono::steady_clock::now() - start);
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // Linux gives ru_maxrss in kilobytes: 204,800 becomes 200.0. It is the largest single process
  // among the program and the children it waited for, not their sum.
  result.peak_megabytes = usage.ru_maxrss / 1024.0;
  result.cpu_seconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 +
                       usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
  return result;
}

int64_t CountSystemCalls(const std::string& bin, const std::string& program,
                         const std::string& site, const EnvList& env) {
  pid_t child = fork();
  if (child == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    StartProgram(bin, program, site, env);
  }
  int status = 0;
  // The first stop is the program's start, after its exec.
  if (waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) return -1;
  // TRACESYSGOOD marks system call stops with bit 0x80, telling them apart from other traps. The
  // fork, vfork and clone options bring started processes under the trace, and EXITKILL ends them
  // if the benchmark dies.
  long options = PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEFORK | PTRACE_O_TRACEVFORK |
                 PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL;
  ptrace(PTRACE_SETOPTIONS, child, nullptr, reinterpret_cast<void*>(options));
  ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
  // Each call stops the process twice, on its way in and out.
  std::map<pid_t, bool> inside;
  int64_t calls = 0;
  int exit_status = -1;
  for (;;) {
    // Waits for any child, so the benchmark must have no other child running during the count.
    pid_t pid = waitpid(-1, &status, __WALL);
    if (pid < 0) break;  // every traced process has ended
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      if (pid == child) exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      inside.erase(pid);
      continue;
    }
    int signal = WSTOPSIG(status);
    // Plain SIGTRAP and SIGSTOP stops come from the tracing itself and are swallowed; other
    // signals are handed on, or the program would never receive them.
    int deliver = 0;
    if (signal == (SIGTRAP | 0x80)) {
      // A process seen for the first time starts as false, so its first call stop counts as an
      // entry. Counting entries also catches exit calls, which never return.
      bool& in = inside[pid];
      if (!in) ++calls;
      in = !in;
    } else if (signal != SIGTRAP && signal != SIGSTOP) {
      deliver = signal;  // a signal of the program's own
    }
    ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(deliver)));
  }
  // The count covers every traced process, but only the first program's status decides whether it
  // is valid.
  return exit_status == 0 ? calls : -1;
}

// Reads the day file record by record, as plainly as a program can.
double PlainReadSeconds(const std::string& path) {
  auto start = std::chrono::steady_clock::now();
  std::ifstream in(path, std::ios::binary);
  // An incomplete record at the end of the file stops the loop and is left out of the sum.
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
