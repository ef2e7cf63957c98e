// The common error handler: a locked file or record is tried again, a
// printer fault is shown and tried again after a key, any other error is
// shown and ends the program (status 1) with all files closed. The variants
// differ in where and how they write.
#ifndef COMMON_ERROR_HANDLER_H_
#define COMMON_ERROR_HANDLER_H_

#include <cstdint>
#include <functional>
#include <string>

#include "common/library.h"
#include "platform/runtime_error.h"

namespace common {

enum class HandlerVariant {
  kStandard,     // HandleRuntimeError
  kDataMessage,  // HandleRuntimeErrorDataMessage
  kNoLine,       // HandleRuntimeErrorNoLine
  kPositioned,   // HandleRuntimeErrorPositioned
  kRow24,        // HandleRuntimeErrorRow24
  kRetail,       // the retail programs' handler: as kDataMessage
  kNone,         // no handler: a failure ends the program with the platform's message
};

class CommonErrorHandler : public platform::ErrorHandler {
 public:
  CommonErrorHandler(Library& library, HandlerVariant variant)
      : library_(library), variant_(variant) {}

  // Returns when the failed statement is to be tried again; throws
  // platform::ProgramExit{1} to end the program.
  void Handle(const platform::RunTimeError& error) override;

  // The end for an error that no statement can try again (one that escaped
  // the program's body): the variant's message, all files closed, status 1.
  [[noreturn]] void EndWithError(const platform::RunTimeError& error);
  // The variant's screen message of an error that ends the run.
  void ShowEndMessage(const platform::RunTimeError& error);

  // Runs first for every error that would end the program (not for locks and
  // printer faults). True means the program has dealt with it and the
  // statement is tried again; to continue elsewhere the hook throws an
  // exception of the program's own. The retail programs' file-not-found
  // case is built on it.
  std::function<bool(const platform::RunTimeError&)> on_error;

  HandlerVariant variant() const { return variant_; }

 private:
  void ShowLocked();
  void TellLockWait(const platform::RunTimeError& error);
  // The messages of the variants for an error that ends the program.
  void HandleRuntimeError(const platform::RunTimeError& error);
  void HandleRuntimeErrorDataMessage(const platform::RunTimeError& error);
  void HandleRuntimeErrorNoLine(const platform::RunTimeError& error);
  void HandleRuntimeErrorPositioned(const platform::RunTimeError& error);
  void HandleRuntimeErrorRow24(const platform::RunTimeError& error);

  Library& library_;
  HandlerVariant variant_;
  // The wait for a lock that is being told (headless runs).
  struct LockWait {
    std::string subject;
    int64_t started = 0;
    int64_t last_attempt = 0;
    int64_t last_told = 0;
  } lock_wait_;
  // Set while the program ends after an error: a failure of the closing of
  // its files is not handled again.
  bool ending_ = false;
};

}  // namespace common

#endif  // COMMON_ERROR_HANDLER_H_
