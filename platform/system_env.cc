// The services of a real run, made from the settings of the environment.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/dos_names.h"
#include "platform/env.h"
#include "platform/headless_display.h"
#include "platform/key_script.h"
#include "platform/operator_messages.h"
#include "platform/posix_file_system.h"
#include "platform/run_journal.h"
#include "platform/system_programs.h"
#include "platform/terminal_display.h"

namespace platform {

namespace {

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// VELOR_PRINTER: a path, a device or "|command"; unset or empty is the
// file LPT1.PRN in the working directory.
std::string PrinterDestination() {
  std::string destination = Setting("VELOR_PRINTER");
  if (destination.empty()) return "LPT1.PRN";
  if (destination[0] == '|' && destination.find_first_not_of(" \t", 1) == std::string::npos) {
    throw SettingError("VELOR_PRINTER: \"|\" names no command");
  }
  return destination;
}

}  // namespace

std::unique_ptr<Env> CreateSystemEnv(bool takes_terminal) {
  // Every setting is read before the terminal is taken, so that a setting
  // error is told on a terminal in its normal state.
  const char* key_script = std::getenv("VELOR_KEYS");
  bool headless = !takes_terminal || key_script != nullptr || ::isatty(STDIN_FILENO) != 1 ||
                  ::isatty(STDOUT_FILENO) != 1;
  std::unique_ptr<KeySource> keys;
  if (headless) keys = std::make_unique<ScriptKeySource>(key_script != nullptr ? key_script : "");
  std::string destination = PrinterDestination();
  DosNames names = DosNames::FromEnvironment();
  auto clock = std::make_unique<SystemClock>(Setting("VELOR_NOW"));
  // What a run cut short changed is put back before anything is read.
  try {
    for (const std::string& message : RestoreCutRuns(names.working_directory())) {
      TellOperator(message);
    }
  } catch (const std::runtime_error& error) {
    throw SettingError(std::string("a run cut short could not be put back: ") + error.what());
  }
  auto files = std::make_unique<PosixFileSystem>(
      names, RunJournal::ForThisProcess(names.working_directory()));
  auto sort_kit = std::make_unique<FileSortKit>(*files);

  std::unique_ptr<Display> display;
  if (headless) {
    display =
        std::make_unique<HeadlessDisplay>(Setting("VELOR_SCREEN"), Setting("VELOR_SCREEN_LOG"));
  } else {
    auto terminal = std::make_unique<TerminalDisplay>();
    keys = std::make_unique<TerminalKeySource>(*terminal);
    display = std::move(terminal);
  }
  KeySource* key_source = keys.get();
  auto console = std::make_unique<Console>(std::move(display), std::move(keys));
  auto printer =
      std::make_unique<PrinterPort>([destination] { return OpenPrinterDestination(destination); });
  auto programs = std::make_unique<SystemProgramStarter>(*files, *key_source);
  SystemProgramStarter* starter = programs.get();

  auto env = std::make_unique<Env>(std::move(console), std::move(printer), std::move(files),
                                   std::move(programs), std::move(clock), std::move(sort_kit));
  Env* run = env.get();
  env->set_headless(headless);
  env->set_end_hook([key_source] { WriteKeysForParent(*key_source); });
  starter->set_hooks(ProgramHooks{
      .prepare_for_child = [run] { run->PrepareForChild(); },
      .recover_from_child = [run] { run->RecoverFromChild(); },
      .complete_run = [run] { run->CompleteRun(); },
      .end_run = [run] { run->EndRun(); },
  });
  return env;
}

}  // namespace platform
