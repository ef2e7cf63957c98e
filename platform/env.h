// The platform services of one program run, made from the settings of the
// environment (or fakes for unit tests).
#ifndef PLATFORM_ENV_H_
#define PLATFORM_ENV_H_

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/printer.h"
#include "platform/programs.h"
#include "platform/sort_kit.h"

namespace platform {

// An invalid setting (exit status 2 before the program starts).
class SettingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Env {
 public:
  Env(std::unique_ptr<Console> console, std::unique_ptr<PrinterPort> printer,
      std::unique_ptr<FileSystem> files, std::unique_ptr<ProgramStarter> programs,
      std::unique_ptr<Clock> clock, std::unique_ptr<SortKit> sort_kit);
  ~Env();

  Console& console() { return *console_; }
  TextScreen& screen() { return console_->screen(); }
  PrinterPort& printer() { return *printer_; }
  FileSystem& files() { return *files_; }
  ProgramStarter& programs() { return *programs_; }
  Clock& clock() { return *clock_; }
  SortKit& sort_kit() { return *sort_kit_; }

  // Headless runs (key script, screen files) count timed waits without
  // pausing; a terminal run paces them so that a person can read them.
  bool headless() const { return headless_; }
  void set_headless(bool headless) { headless_ = headless; }

  // Before a child starts or the program is replaced: the printer and the
  // held puts flushed (may raise), the terminal handed back.
  void PrepareForChild();
  void RecoverFromChild();

  // The run's own end (the body done, or just before the program replaces
  // itself): the printer flushed, every file written and durable, the run's
  // journal removed. Raises; a run that fails here counts as cut short.
  void CompleteRun(std::source_location where = std::source_location::current());

  // The end of the run, also just before an exec: the last screen to the
  // front end (headless: the "== end" screen and VELOR_SCREEN), the end
  // hook, the printer job closed, the terminal handed back. Only the first
  // call acts until RecoverFromChild (an exec that failed) takes the
  // terminal again.
  void EndRun();
  // Runs inside EndRun after the screen (the system env hands the unused
  // key script back to a parent program there).
  void set_end_hook(std::function<void()> hook) { end_hook_ = std::move(hook); }
  bool ended() const { return ended_; }

 private:
  std::unique_ptr<Console> console_;
  std::unique_ptr<PrinterPort> printer_;
  std::unique_ptr<FileSystem> files_;
  std::unique_ptr<ProgramStarter> programs_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<SortKit> sort_kit_;
  bool headless_ = true;
  std::function<void()> end_hook_;
  bool ended_ = false;
};

// The real services: the terminal or the headless front end (VELOR_KEYS,
// VELOR_SCREEN, VELOR_SCREEN_LOG), host files (VELOR_DRIVE_x), the printer
// (VELOR_PRINTER), the clock (VELOR_NOW). Throws SettingError. A program
// without a screen (takes_terminal false) runs headless also on a terminal,
// which it leaves as it was.
std::unique_ptr<Env> CreateSystemEnv(bool takes_terminal = true);

// Fakes throughout: FakeDisplay, FakeKeySource, FakeFileSystem,
// FakePrinterSink, FakeProgramStarter, FakeClock, and the file sort kit on
// the fake files. The fakes stay reachable through the accessors below.
struct FakeEnv {
  FakeEnv();
  std::unique_ptr<Env> env;
  FakeDisplay* display;
  FakeKeySource* keys;
  FakeFileSystem* files;
  FakePrinterSink* printer;  // the sink of the current job
  FakeProgramStarter* programs;
  FakeClock* clock;
  // All bytes printed in this run, over every job.
  std::string printed() const;
  std::shared_ptr<std::string> all_printed;
};

}  // namespace platform

#endif  // PLATFORM_ENV_H_
