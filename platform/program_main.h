// The frame of a program's main on the real platform: the services made
// from the settings, the body run, and every way the body can end mapped to
// the exit status, with the last screens written and the terminal restored.
#ifndef PLATFORM_PROGRAM_MAIN_H_
#define PLATFORM_PROGRAM_MAIN_H_

#include <functional>
#include <string>

#include "platform/env.h"

namespace platform {

// Builds the Env (CreateSystemEnv), runs body and returns the exit status:
//   0  the body returned;
//   n  the body threw ProgramExit{n};
//   3  a key wait found the key script used up ("key script used up" on
//      standard error);
//   2  a setting is invalid (its message on standard error, before the
//      program starts), or a RunTimeError escaped with no handler to take
//      it (the platform's message, PlatformErrorMessage, on standard error).
// A run that ends with status 0 completes (Env::CompleteRun: everything
// written and durable, the run's journal removed; a failure there is status
// 2); any other end leaves the journal for the next start to put back.
// However the body ends, Env::EndRun runs before the status is returned.
int RunProgramMain(const std::function<void(Env&)>& body);

// "ERROR n: text", and the source line when the error carries one.
std::string PlatformErrorMessage(int code, const std::string& text, int line);

}  // namespace platform

#endif  // PLATFORM_PROGRAM_MAIN_H_
