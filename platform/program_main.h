// The frame of a program's main on the real platform: the services made
// from the settings, the body run, and every way the body can end mapped to
// the exit status, with the last screens written and the terminal restored.
#ifndef PLATFORM_PROGRAM_MAIN_H_
#define PLATFORM_PROGRAM_MAIN_H_

#include <functional>
#include <string>
#include <string_view>

#include "platform/env.h"

namespace platform {

// Runs the program of main(argc, argv) and returns the exit status:
//   2  any command-line argument (the programs take none): the usage line
//      on standard error, before any setting is read or file touched;
//   0  the body returned;
//   n  the body threw ProgramExit{n} (its cause, when it has one, told on
//      standard error);
//   3  a key wait found the key script used up;
//   2  a setting is invalid (its message on standard error, before the
//      program starts), or a RunTimeError escaped with no handler to take
//      it.
// A run that ends with status 0 completes (Env::CompleteRun: everything
// written and durable, the run's journal removed; a failure there is status
// 2); any other end leaves the journal for the next start to put back.
// purpose says in a few words what the program does, for the usage line.
// However the body ends, Env::EndRun runs before the status is returned,
// and the lines for standard error come after the terminal is handed back.
// A program without a screen passes takes_terminal false and leaves the
// terminal alone (CreateSystemEnv).
int RunProgramMain(int argc, char** argv, std::string_view purpose,
                   const std::function<void(Env&)>& body, bool takes_terminal = true);

// "usage: NAME (no arguments): PURPOSE; works on the site in the working
// directory; see README"
std::string UsageLine(std::string_view program, std::string_view purpose, std::string_view readme);

// Where the README is: beside an installed program (under the prefix's
// documentation directory), else in the source tree it was built from.
std::string ReadmePath();

}  // namespace platform

#endif  // PLATFORM_PROGRAM_MAIN_H_
