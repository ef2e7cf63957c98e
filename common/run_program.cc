/*
 * Hands RunProgramBody to the platform's main wrapper as a callback, passing on the program's
 * purpose and screen flag.
 */
#include "common/program_frame.h"
#include "platform/program_main.h"

namespace common {

int RunProgram(int argc, char** argv, const ProgramSpec& spec,
               const std::function<void(Library&)>& body) {
  return platform::RunProgramMain(
      argc, argv, spec.purpose, [&](platform::Env& env) { RunProgramBody(env, spec, body); },
      spec.has_screen);
}

}  // namespace common
