// Lines for the person who runs a program, on standard error, each after
// the program's name. While the terminal front end shows the program's
// screen, standard error would write over it: lines are held then, and
// written once the terminal is handed back at the end of the run.
#ifndef PLATFORM_OPERATOR_MESSAGES_H_
#define PLATFORM_OPERATOR_MESSAGES_H_

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The name the lines start with (the program's file name, from argv[0]).
void SetProgramName(std::string_view argv0);
const std::string& ProgramName();

// "NAME: line" on standard error, or held (see above). A held line that
// repeats the one held before it is not held twice.
void TellOperator(std::string_view line);

// The terminal front end holds the lines from its start to its end.
void HoldOperatorMessages(bool hold);
// Writes what is held (at the end of the run, and before an exec); lines
// told later are held again while holding is on.
void ReleaseOperatorMessages();

// Unit tests: the written lines (with their name, without the line end) go
// to writer instead of standard error; an empty writer restores it.
void SetOperatorMessageWriter(std::function<void(const std::string&)> writer);

}  // namespace platform

#endif  // PLATFORM_OPERATOR_MESSAGES_H_
