#include "common/program_frame.h"
#include "platform/program_main.h"

namespace common {

int RunProgram(const ProgramSpec& spec, const std::function<void(Library&)>& body) {
  return platform::RunProgramMain([&](platform::Env& env) { RunProgramBody(env, spec, body); });
}

}  // namespace common
