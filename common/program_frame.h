// The frame of every program's main: the platform services, the library of
// the program's edition and its error handler, then the program's body.
//
//   int main(int argc, char** argv) {
//     return common::RunProgram(argc, argv,
//                               {common::Edition::kA, common::HandlerVariant::kStandard,
//                                "closes a day ..."},
//                               [](common::Library& lib) {
//                                 lib.env().printer().SetWidth(150);
//                                 ...
//                                 lib.ShowEndMessage();
//                               });
//   }
#ifndef COMMON_PROGRAM_FRAME_H_
#define COMMON_PROGRAM_FRAME_H_

#include <functional>

#include "common/error_handler.h"
#include "common/library.h"

namespace common {

struct ProgramSpec {
  Edition edition = Edition::kA;
  HandlerVariant handler = HandlerVariant::kStandard;
  // What the program does, in a few words, for its usage line.
  const char* purpose = "";
  // false: the program shows nothing and leaves the terminal as it was.
  bool has_screen = true;
};

// Runs the body and returns the exit status: 0 when the body returns (or
// ends through EndProgram), 1 when the error handler ends the program, 2
// for a run-time failure without a handler, an invalid setting or any
// command-line argument (the usage line instead of the run), 3 when a key
// wait finds the key script used up. A run-time error that escapes the
// body goes to the handler, which shows it and ends the program. A run that
// the handler ends, or a failure without one, is told on standard error
// (the program, the error and its meaning, what it involved, the place in
// the code) once the terminal is handed back.
int RunProgram(int argc, char** argv, const ProgramSpec& spec,
               const std::function<void(Library&)>& body);

// What RunProgram does inside the platform's frame, on given services: the
// library, the handler installed for the run (reachable through
// Library::error_handler), the body, and an escaped run-time error handed to
// the handler. It ends by returning (status 0) or by throwing ProgramExit,
// KeysExhausted or RunTimeError (without a handler) for the frame to map.
void RunProgramBody(platform::Env& env, const ProgramSpec& spec,
                    const std::function<void(Library&)>& body);

}  // namespace common

#endif  // COMMON_PROGRAM_FRAME_H_
