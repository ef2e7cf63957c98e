// Starting the suite's programs on the host: a child waited for, or the
// replacement of the running program by exec.
#ifndef PLATFORM_SYSTEM_PROGRAMS_H_
#define PLATFORM_SYSTEM_PROGRAMS_H_

#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/programs.h"
#include "platform/runtime_error.h"

namespace platform {

// A headless parent names a temporary file in this variable of its child's
// environment; the child writes the unused rest of its key script there at
// its end (WriteKeysForParent), and the parent goes on from it. It is the
// suite's own business between two of its programs, not a setting.
inline constexpr char kKeysReturnVariable[] = "VELOR_KEYS_RETURN";

// Writes the unused rest of a headless key script to the file that
// VELOR_KEYS_RETURN names, when it is set.
void WriteKeysForParent(const KeySource& keys);

// What the program around the starter does at its moments.
struct ProgramHooks {
  // Before a child starts: the printer flushed, the terminal handed back.
  std::function<void()> prepare_for_child;
  // After the child ended: the terminal taken again, the screen redrawn.
  std::function<void()> recover_from_child;
  // Before an exec, first: the run's own end for its files (everything
  // written, the run's journal removed); may raise, and then nothing is
  // handed over.
  std::function<void()> complete_run;
  // Before an exec: the end of this run (its last screens written, the
  // printer job closed, the terminal handed back).
  std::function<void()> end_run;
};

// A program name maps like a file name, with no extension added; a plain
// name (no drive, no "\") is looked for in the working directory and then
// on PATH (matched without case); a name ending in ".BAT" runs under
// /bin/sh. Programs start without arguments. A headless run passes the
// unused rest of its key script on through VELOR_KEYS. Around a child the
// file system does its part (FileSystem::PrepareChild, AfterChild).
class SystemProgramStarter : public ProgramStarter {
 public:
  // files and keys must outlive the starter.
  SystemProgramStarter(FileSystem& files, KeySource& keys, ProgramHooks hooks = {});

  void set_hooks(ProgramHooks hooks) { hooks_ = std::move(hooks); }

  int RunChild(std::string_view dos_name,
               std::source_location where = std::source_location::current()) override;
  // Raises 53 without handing anything over when the program is missing,
  // may not be run, or names a "#!" interpreter that is missing (a batch
  // file: when there is no /bin/sh). An exec that fails after the hand-over
  // takes the terminal back (recover_from_child) before raising 53.
  void Replace(std::string_view dos_name,
               std::source_location where = std::source_location::current()) override;

  // The host path of the program that a DOS name stands for, or no value
  // when there is none that could be started.
  std::optional<std::string> FindProgram(std::string_view dos_name);

 private:
  // Error 53 for a name that FindProgram found nothing for.
  RunTimeError Missing(std::string_view dos_name, const std::source_location& where);

  FileSystem& files_;
  KeySource& keys_;
  ProgramHooks hooks_;
};

}  // namespace platform

#endif  // PLATFORM_SYSTEM_PROGRAMS_H_
