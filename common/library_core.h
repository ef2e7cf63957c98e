// The core of the common library: the module values in `state`, the
// platform's services, the program's edition, text at the cursor and the
// form feed. The components (screen_colours.h ... startup.h) build on it in
// this order, each on the one before, and Library (library.h) gathers them.
#ifndef COMMON_LIBRARY_CORE_H_
#define COMMON_LIBRARY_CORE_H_

#include <functional>
#include <string>
#include <string_view>

#include "common/module_state.h"
#include "platform/env.h"

namespace common {

struct EditionTraits;
class CommonErrorHandler;

enum class Edition {
  kA,
  kAAlternativeColours,  // LCPQTXX
  kB,
  kC,      // IGTQTX
  kMixed,  // the set of DCPQTX2
};

// The values of the line editor module, shared with the including program.
struct LineEditorState {
  int ExitCode = 0;
  // The cursor position at which an edit ends by itself (as Enter); -1 is a
  // position the cursor never reaches.
  int AutoExitPosition = -1;
};

class LibraryCore {
 public:
  LibraryCore(platform::Env& env, Edition edition) : env_(env), edition_(edition) {}
  LibraryCore(const LibraryCore&) = delete;
  LibraryCore& operator=(const LibraryCore&) = delete;

  ModuleState state;
  LineEditorState line_editor;
  // The program's page-header routine, called by CountReportLine.
  std::function<void()> PageHeader;
  // The handler in force for the run (set by RunProgram; nullptr for the
  // programs without one).
  CommonErrorHandler* error_handler = nullptr;

  platform::Env& env() { return env_; }
  platform::TextScreen& screen() { return env_.screen(); }
  Edition edition() const { return edition_; }

  // UTF-8 literal to code page 437 bytes.
  static std::string T(std::string_view utf8);

  // Text output for programs: cursor placement without touching ScreenRow,
  // and bytes at the cursor in the current colour.
  void Locate(int row, int col);
  void Print(std::string_view bytes);
  void PrintLine(std::string_view bytes = {});

  // A form feed on the printer.
  void EjectPage();

 protected:
  // What the program's edition does differently (editions.cc).
  const EditionTraits& traits() const;
  void SetColour(int fg, int bg);
  // A whole key: one byte, or byte 0 and the scan code of an extended key.
  std::string WaitKey();
  // A whole key if one is waiting, else empty text (never waits).
  std::string PollKey();
  // Paces a counted delay so that it lasts about two seconds on a terminal;
  // headless runs only count.
  void PaceCountedStep(int step, int total);

  platform::Env& env_;
  Edition edition_;
};

}  // namespace common

#endif  // COMMON_LIBRARY_CORE_H_
