// RunProgramMain (declared in program_main.h; a file named *_main.cc would
// be built as a program of its own).
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/operator_messages.h"
#include "platform/program_main.h"
#include "platform/runtime_error.h"

namespace platform {

std::string UsageLine(std::string_view program, std::string_view purpose, std::string_view readme) {
  std::string line = "usage: " + std::string(program) + " (no arguments)";
  if (!purpose.empty()) line += ": " + std::string(purpose);
  line += "; works on the site in the working directory; see " + std::string(readme);
  return line;
}

std::string ReadmePath() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    std::filesystem::path installed = program.parent_path() / VELOR_DOC_DIR_FROM_BIN / "README.md";
    if (std::filesystem::is_regular_file(installed, error)) {
      return installed.lexically_normal().string();
    }
  }
  return VELOR_SOURCE_README;
}

int RunProgramMain(int argc, char** argv, std::string_view purpose,
                   const std::function<void(Env&)>& body, bool takes_terminal) {
  SetProgramName(argc > 0 && argv[0] != nullptr ? argv[0] : "");
  if (argc > 1) {
    // Nothing is read or touched: an argument is never a setting.
    std::fprintf(stderr, "%s\n", UsageLine(ProgramName(), purpose, ReadmePath()).c_str());
    return 2;
  }

  std::unique_ptr<Env> env;
  try {
    env = CreateSystemEnv(takes_terminal);
  } catch (const SettingError& error) {
    TellOperator(error.what());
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
    if (exit.cause) message = exit.cause->Describe();
    if (status == 0) {
      try {
        env->CompleteRun();
      } catch (const RunTimeError& error) {
        status = 2;
        message = error.Describe();
      }
    }
  } catch (const KeysExhausted& exhausted) {
    status = 3;
    message = "key script used up";
    if (exhausted.cause) message = exhausted.cause->Describe() + "; then the " + message;
  } catch (const RunTimeError& error) {
    status = 2;
    message = error.Describe();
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
  // The terminal front end goes with the Env and hands over what it held.
  env.reset();
  if (!message.empty()) TellOperator(message);
  return status;
}

}  // namespace platform
