/*
 * Starts a program in a child process with a controlled environment, waits for it under a
 * deadline, and turns the files it left behind into a RunResult. Control runs in a fixed order:
 * private directory, settings, fork and exec, polling wait, then reading and parsing. One settings
 * list serves both ends, since it builds the child's environment and later tells where to look for
 * the output. The results are read into memory before the private directory is removed on return.
 */
#include "tests/support/program_runner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace test_support {

namespace {

namespace fs = std::filesystem;

// A fixed clock keeps dates in the output the same from run to run; a test can override it through
// its settings.
constexpr const char* kDefaultNow = "2026-03-07 21:45";

// A directory of its own for one run's screen, log, printer and output
// files, removed afterwards (kept with VELOR_KEEP_SITE).
class RunDirectory {
 public:
  RunDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp replaces the six X in place, so the pattern must be
    // a writable string.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/velor-run-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot make a run directory: " + std::string(std::strerror(errno)));
    }
    path_ = pattern;
  }
  ~RunDirectory() {
    if (std::getenv("VELOR_KEEP_SITE") != nullptr) {
      std::fprintf(stderr, "run files kept: %s\n", path_.c_str());
      return;
    }
    // With an error_code the removal reports failure without throwing, which matters in a
    // destructor that may run while another exception is on its way.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string File(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Nothing is returned when the path is no regular file or cannot be opened. An existing empty file
// gives an empty string, and callers rely on that difference.
std::optional<std::string> ReadWhole(const std::string& path) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return std::nullopt;
  std::ifstream file(path, std::ios::in | std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// NAME=value strings: the caller's environment without the suite's own
// settings, then the run's, then the test's.
std::vector<std::string> BuildEnvironment(const std::vector<EnvSetting>& settings) {
  std::vector<std::pair<std::string, std::optional<std::string>>> vars;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry(*e);
    size_t eq = entry.find('=');
    // Settings of the suite that happen to be set in the caller's shell are dropped here, so they
    // reach the program only when the run or the test names them.
    if (eq == std::string::npos || entry.compare(0, 6, "VELOR_") == 0) continue;
    vars.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
  }
  for (const EnvSetting& setting : settings) {
    bool found = false;
    // There is no early exit, so if the inherited environment names a variable twice, both entries
    // take the new value.
    for (auto& [name, value] : vars) {
      if (name == setting.name) {
        value = setting.value;
        found = true;
      }
    }
    if (!found) vars.emplace_back(setting.name, setting.value);
  }
  std::vector<std::string> environment;
  // An unset variable stays in the list without a value until here, so a later setting of the same
  // name can still bring it back.
  for (const auto& [name, value] : vars) {
    if (value) environment.push_back(name + "=" + *value);
  }
  return environment;
}

// The final value of a variable after the settings, if any.
std::optional<std::string> Lookup(const std::vector<EnvSetting>& settings,
                                  const std::string& name) {
  // The last setting of the name wins, as in BuildEnvironment. No value comes back both when the
  // name is missing and when its last setting unsets it.
  std::optional<std::string> value;
  for (const EnvSetting& setting : settings) {
    if (setting.name == name) value = setting.value;
  }
  return value;
}

}  // namespace

std::string RunResult::Describe() const {
  std::string out;
  // Tested first because a run killed at the deadline usually has its signal filled in as well.
  if (timed_out) {
    out += "timed out and killed\n";
  } else if (signal != 0) {
    out += "ended by signal " + std::to_string(signal) + "\n";
  } else {
    out += "exit status " + std::to_string(exit_status) + "\n";
  }
  if (!stderr_text.empty()) out += "standard error:\n" + stderr_text + "\n";
  for (const std::string& problem : problems) out += "problem: " + problem + "\n";
  if (has_screen) out += "final screen:\n" + screen.Dump();
  return out;
}

RunResult RunProgramWith(const std::string& executable_name, const Site& site,
                         const std::string& key_script, const RunOptions& options) {
  if (options.bin_dir.empty()) throw std::invalid_argument("no directory of executables given");
  RunDirectory run;
  std::string program = options.bin_dir + "/" + executable_name;
  std::string directory =
      options.working_directory.empty() ? site.path() : site.PathOf(options.working_directory);

  std::vector<EnvSetting> settings = {
      {"VELOR_KEYS", key_script},
      {"VELOR_SCREEN", run.File("screen.txt")},
      {"VELOR_SCREEN_LOG", run.File("screen.log")},
      {"VELOR_PRINTER", run.File("printer.prn")},
      {"VELOR_NOW", std::string(kDefaultNow)},
      {"VELOR_DRIVE_C", site.path()},
  };
  // The test's settings go after the defaults, since the later entry wins both in the environment
  // and in Lookup.
  settings.insert(settings.end(), options.env.begin(), options.env.end());
  std::vector<std::string> environment = BuildEnvironment(settings);

  // Everything the child needs is made before the fork.
  std::vector<char*> envp;
  // These pointers lead into the strings of environment, which must not change or move until the
  // fork has copied them. The same holds for words and argv.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::vector<std::string> words = {executable_name};
  words.insert(words.end(), options.arguments.begin(), options.arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::string out_path = run.File("stdout.txt");
  std::string err_path = run.File("stderr.txt");

  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
  if (pid == 0) {
    // Its own process group, so that a timeout ends the programs it started.
    setpgid(0, 0);
    int in = open("/dev/null", O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit skips the exit handlers and the flushing of stdio buffers that the child has copied
    // from the test process.
    if (in < 0 || out < 0 || err < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // Done after the dup2 calls, so the message lands in the captured standard error.
    if (chdir(directory.c_str()) != 0) {
      const char message[] = "cannot enter the working directory\n";
      (void)!write(2, message, sizeof message - 1);
      _exit(126);
    }
    // Returns only on failure; the lines below then report it with 127, the status shells use for
    // a command not found. A relative bin_dir is resolved from the directory just entered, not
    // from the caller's.
    execve(program.c_str(), argv.data(), envp.data());
    const char message[] = "cannot run the program: ";
    (void)!write(2, message, sizeof message - 1);
    (void)!write(2, program.c_str(), program.size());
    (void)!write(2, "\n", 1);
    _exit(127);
  }
  // Without the group, the kill at the deadline could miss the program's own children. The call
  // fails once the child has passed execve, but by then the child has set the group itself, so the
  // result is ignored.
  setpgid(pid, pid);  // either side may get there first

  RunResult result;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeout_seconds);
  int status = 0;
  for (;;) {
    // Gives 0 while the program is still running. It comes before the deadline test, so a program
    // that has just ended counts as finished and not as timed out.
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
    if (std::chrono::steady_clock::now() >= deadline) {
      // The negative number addresses the whole process group; the second call reaches the program
      // itself if the group could not be set up.
      kill(-pid, SIGKILL);
      kill(pid, SIGKILL);
      // Waits without WNOHANG, so the killed process is reaped and its status is there for the
      // code below.
      waitpid(pid, &status, 0);
      result.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // After a timeout exit_status stays -1, even if the program managed to exit just before the
  // kill.
  if (!result.timed_out && WIFEXITED(status)) {
    result.exit_status = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }

  result.stdout_text = ReadWhole(out_path).value_or("");
  result.stderr_text = ReadWhole(err_path).value_or("");

  // The files are read where the final settings put them.
  auto place = [&](const std::string& value) {
    return fs::path(value).is_absolute() ? value : (fs::path(directory) / value).string();
  };
  if (std::optional<std::string> path = Lookup(settings, "VELOR_SCREEN")) {
    // A missing file is no problem and just leaves has_screen false; only a file that does not
    // parse adds to problems.
    if (std::optional<std::string> text = ReadWhole(place(*path))) {
      std::string error;
      result.has_screen = ParseScreen(*text, &result.screen, &error);
      if (!result.has_screen) result.problems.push_back("VELOR_SCREEN: " + error);
    }
  }
  if (std::optional<std::string> path = Lookup(settings, "VELOR_SCREEN_LOG")) {
    if (std::optional<std::string> text = ReadWhole(place(*path))) {
      std::string error;
      if (!ParseScreenLog(*text, &result.screen_log, &error)) {
        result.problems.push_back("VELOR_SCREEN_LOG: " + error);
      }
    }
  }
  // Without a setting the bytes go to LPT1.PRN in the working directory;
  // a command destination leaves nothing to read.
  std::optional<std::string> printer = Lookup(settings, "VELOR_PRINTER");
  // An empty setting is treated like an unset one, so destination has at least one character for
  // the test below.
  std::string destination = printer && !printer->empty() ? *printer : "LPT1.PRN";
  if (destination[0] != '|') {
    if (std::optional<std::string> bytes = ReadWhole(place(destination))) {
      // The existence of the file is what counts: one that was created but left empty still sets
      // printed, with no bytes.
      result.printed = true;
      result.printer_bytes = std::move(*bytes);
      // Decodes the stored copy, because bytes has just been moved from.
      result.pages = DecodePrintout(result.printer_bytes);
    }
  }
  return result;
}

RunResult RunProgramIn(const std::string& bin_dir, const std::string& executable_name,
                       const Site& site, const std::string& key_script,
                       std::vector<EnvSetting> env) {
  // Everything not set here keeps its default: the site as working directory, no arguments and the
  // standard timeout.
  RunOptions options;
  options.bin_dir = bin_dir;
  options.env = std::move(env);
  return RunProgramWith(executable_name, site, key_script, options);
}

}  // namespace test_support
