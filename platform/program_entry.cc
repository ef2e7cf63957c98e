// RunProgramMain (declared in program_main.h; a file named *_main.cc would
// be built as a program of its own).
#include <cstdio>
#include <exception>

#include "platform/program_main.h"
#include "platform/runtime_error.h"

namespace platform {

std::string PlatformErrorMessage(int code, const std::string& text, int line) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "ERROR %d: ", code);
  std::string message = buffer + text;
  if (line > 0) message += " (line " + std::to_string(line) + ")";
  return message;
}

int RunProgramMain(const std::function<void(Env&)>& body) {
  std::unique_ptr<Env> env;
  try {
    env = CreateSystemEnv();
  } catch (const SettingError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }

  int status = 0;
  std::string message;  // told after the terminal is given back
  try {
    body(*env);
    // The run's own end (a frame with an error handler has done this
    // through it already; then nothing is left to do).
    env->CompleteRun();
  } catch (const ProgramExit& exit) {
    status = exit.status;
    if (status == 0) {
      try {
        env->CompleteRun();
      } catch (const RunTimeError& error) {
        status = 2;
        message = PlatformErrorMessage(error.code(), error.what(), error.line());
      }
    }
  } catch (const KeysExhausted&) {
    status = 3;
    message = "key script used up";
  } catch (const RunTimeError& error) {
    status = 2;
    message = PlatformErrorMessage(error.code(), error.what(), error.line());
  } catch (const SettingError& error) {
    status = 2;
    message = error.what();
  } catch (const std::exception& error) {
    status = 2;
    message = std::string("internal error: ") + error.what();
  } catch (...) {
    status = 2;
    message = "internal error";
  }

  try {
    env->EndRun();
  } catch (const std::exception& error) {
    if (message.empty()) message = error.what();
  } catch (...) {
    // Nothing at the end may change how the run ended.
  }
  env.reset();
  if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
  return status;
}

}  // namespace platform
