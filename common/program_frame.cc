#include "common/program_frame.h"

#include <optional>

#include "platform/runtime_error.h"

namespace common {

namespace {

// The handler belongs to one run; it is taken down however the run ends.
class InstalledHandler {
 public:
  ~InstalledHandler() {
    if (handler_) platform::SetErrorHandler(nullptr);
  }
  CommonErrorHandler* Install(Library& library, HandlerVariant variant) {
    handler_.emplace(library, variant);
    platform::SetErrorHandler(&*handler_);
    library.error_handler = &*handler_;
    return &*handler_;
  }

 private:
  std::optional<CommonErrorHandler> handler_;
};

}  // namespace

void RunProgramBody(platform::Env& env, const ProgramSpec& spec,
                    const std::function<void(Library&)>& body) {
  Library library(env, spec.edition);
  InstalledHandler installed;
  CommonErrorHandler* handler = nullptr;
  if (spec.handler != HandlerVariant::kNone) handler = installed.Install(library, spec.handler);
  // The run's own end: what is still held reaches the files and the run's
  // journal goes, through the handler (a failure there ends the run as
  // cut short).
  auto complete = [&] {
    platform::Attempt(std::source_location::current(), [&] { env.CompleteRun(); });
  };
  try {
    body(library);
    complete();
  } catch (const platform::ProgramExit& exit) {
    if (exit.status != 0) throw;
    complete();
    throw;
  } catch (const platform::RunTimeError& error) {
    // No statement is left to try again: the error is shown and ends the run.
    if (handler == nullptr) throw;
    handler->EndWithError(error);
  }
}

// The program starter hands the screen, the printer and the rest of the key
// script over (and takes them back after a child), and only once it knows
// the program exists, so that error 53 is shown on this program's screen.
void Library::ReplaceProgram(std::string_view dos_name, std::source_location where) {
  env_.files().CloseAll();
  platform::Attempt(where, [&] { env_.programs().Replace(dos_name, where); });
}

int Library::RunChildProgram(std::string_view dos_name, std::source_location where) {
  return platform::Attempt(where, [&] { return env_.programs().RunChild(dos_name, where); });
}

}  // namespace common
