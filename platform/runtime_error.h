// Run-time errors of the DOS platform and the hook through which a program's
// error handler decides whether a failing statement is tried again.
#ifndef PLATFORM_RUNTIME_ERROR_H_
#define PLATFORM_RUNTIME_ERROR_H_

#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <string>

namespace platform {

// DOS error numbers that the suite raises or acts on.
enum ErrorCode : int {
  kOverflow = 6,
  kDivisionByZero = 11,
  kPrinterTimeout = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kBadFileNumber = 52,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kBadRecordNumber = 63,
  kFileNotFound = 53,
  kBadFileName = 64,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,  // the file or record is locked by another user
  kPathFileAccess = 75,    // a file the host refuses to open or delete
  kPathNotFound = 76,
};

// A failed statement: the DOS error number and the place that failed.
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(int code, std::string what,
               std::source_location where = std::source_location::current());
  int code() const { return code_; }
  const std::source_location& where() const { return where_; }
  void set_where(const std::source_location& where) { where_ = where; }
  int line() const { return static_cast<int>(where_.line()); }

 private:
  int code_;
  std::source_location where_;
};

// Ends the program with an exit status; thrown by error handlers and frames.
struct ProgramExit {
  int status;
};

// The key script ran out while the program waited for a key (exit status 3).
struct KeysExhausted {};

// A program's error handler, set once at its start. Handle() returns when
// the statement is to be tried again and throws (ProgramExit) to end it.
class ErrorHandler {
 public:
  virtual ~ErrorHandler() = default;
  virtual void Handle(const RunTimeError& error) = 0;
};

// The handler in force for this process; nullptr means none (the failure
// then ends the program with the platform's own message).
void SetErrorHandler(ErrorHandler* handler);
ErrorHandler* CurrentErrorHandler();

// Runs one statement, trying it again for as long as the handler asks.
template <class Statement>
auto Attempt(const std::source_location& where, Statement&& statement)
    -> decltype(statement()) {
  for (;;) {
    try {
      return statement();
    } catch (RunTimeError& error) {
      error.set_where(where);
      ErrorHandler* handler = CurrentErrorHandler();
      if (handler == nullptr) throw;
      handler->Handle(error);
    }
  }
}

// a / b; a zero divisor raises error 11.
double Divide(double a, double b,
              std::source_location where = std::source_location::current());

// A value stored into a 2-byte integer field: rounded to the nearest whole
// number (halves to even, as the original run time did); outside
// -32768..32767 raises error 6.
int16_t ToInt16(double value,
                std::source_location where = std::source_location::current());

}  // namespace platform

#endif  // PLATFORM_RUNTIME_ERROR_H_
