// Run-time errors of the DOS platform and the hook through which a program's
// error handler decides whether a failing statement is tried again.
#ifndef PLATFORM_RUNTIME_ERROR_H_
#define PLATFORM_RUNTIME_ERROR_H_

#include <cstdint>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// DOS error numbers that the suite raises or acts on.
enum ErrorCode : int {
  kOverflow = 6,
  kSubscriptOutOfRange = 9,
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

// The meaning of a DOS error number in words ("file not found"); empty
// for a number the suite does not raise.
std::string ErrorMeaning(int code);

// A failed statement: the DOS error number and the place that failed, and
// for the person running the program what it involved: a file, a program
// or the printer, by its DOS name and host path, the record, and the
// host's reason.
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(int code, std::string what,
               std::source_location where = std::source_location::current());
  int code() const { return code_; }
  const std::source_location& where() const { return where_; }
  void set_where(const std::source_location& where) { where_ = where; }
  int line() const { return static_cast<int>(where_.line()); }

  // kind is "file", "program" or "printer". The first call wins: the
  // innermost layer knows the most.
  RunTimeError& Involving(std::string_view kind, std::string_view dos_name,
                          std::string_view host_path) &;
  RunTimeError& AtRecord(int64_t record) &;
  // The host's reason ("the directory /data/d does not exist"); the first
  // one given is kept.
  RunTimeError& Because(std::string_view reason) &;
  // The same on a new error: throw RunTimeError(...).Because("...").
  RunTimeError&& Involving(std::string_view kind, std::string_view dos_name,
                           std::string_view host_path) && {
    return std::move(Involving(kind, dos_name, host_path));
  }
  RunTimeError&& Because(std::string_view reason) && { return std::move(Because(reason)); }

  const std::string& kind() const { return kind_; }
  const std::string& dos_name() const { return dos_name_; }
  const std::string& host_path() const { return host_path_; }
  int64_t record() const { return record_; }
  const std::string& reason() const { return reason_; }

  // "file C:CORKDX.DWK (/site/CORKDX.DWK), record 12"; empty when the
  // error involves nothing named.
  std::string Subject() const;
  // One line for standard error:
  //   error 53 (file not found): program \CORPOS\PSMENU, host path
  //   /site/CORPOS/PSMENU: no such program; at dayclose/x.cc line 12
  std::string Describe() const;

 private:
  int code_;
  std::source_location where_;
  std::string kind_;
  std::string dos_name_;
  std::string host_path_;
  int64_t record_ = 0;
  std::string reason_;
};

// Ends the program with an exit status; thrown by error handlers and frames.
// An error handler that ends the run gives the error, which the frame tells
// on standard error once the terminal is handed back.
struct ProgramExit {
  int status;
  std::optional<RunTimeError> cause = std::nullopt;
};

// The key script ran out while the program waited for a key (exit status 3);
// cause: the error whose message the error handler was showing, if any.
struct KeysExhausted {
  std::optional<RunTimeError> cause = std::nullopt;
};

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
// describe(error) adds what the statement involved before the handler sees
// the error (it runs only on failure, so a hot statement pays nothing).
template <class Statement, class Describe>
auto Attempt(const std::source_location& where, Statement&& statement, Describe&& describe)
    -> decltype(statement()) {
  for (;;) {
    try {
      return statement();
    } catch (RunTimeError& error) {
      error.set_where(where);
      describe(error);
      ErrorHandler* handler = CurrentErrorHandler();
      if (handler == nullptr) throw;
      handler->Handle(error);
    }
  }
}

template <class Statement>
auto Attempt(const std::source_location& where, Statement&& statement) -> decltype(statement()) {
  return Attempt(where, std::forward<Statement>(statement), [](RunTimeError&) {});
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
