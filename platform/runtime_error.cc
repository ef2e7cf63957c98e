/*
 * Builds the one-line text of a run-time error, holds the process's error handler and raises the
 * two arithmetic errors. An error starts with a code and a place; the layers it passes through add
 * details, and a detail once set stays. Describe joins them at the end.
 */
#include "platform/runtime_error.h"

#include <cmath>
#include <cstdio>

#include "platform/cp437.h"

namespace platform {

namespace {
// Not owned: nothing here deletes it, so a handler must outlive its time in force.
ErrorHandler* current_handler = nullptr;
}  // namespace

std::string ErrorMeaning(int code) {
  switch (code) {
    case kOverflow:
      return "overflow";
    case kSubscriptOutOfRange:
      return "subscript out of range";
    case kDivisionByZero:
      return "division by zero";
    case kPrinterTimeout:
      return "device timeout";
    case kDeviceFault:
      return "device fault";
    case kOutOfPaper:
      return "out of paper";
    case kBadFileNumber:
      return "bad file number";
    case kFileNotFound:
      return "file not found";
    case kDeviceIoError:
      return "device I/O error";
    case kDiskFull:
      return "disk full";
    case kBadRecordNumber:
      return "bad record number";
    case kBadFileName:
      return "bad file name";
    case kDeviceUnavailable:
      return "device unavailable";
    case kPermissionDenied:
      return "permission denied";
    case kPathFileAccess:
      return "path/file access error";
    case kPathNotFound:
      return "path not found";
    default:
      // Describe takes the empty string as its cue to use the error's own what() text.
      return "";
  }
}

RunTimeError::RunTimeError(int code, std::string what, std::source_location where)
    : std::runtime_error(std::move(what)), code_(code), where_(where) {}

RunTimeError& RunTimeError::Involving(std::string_view kind, std::string_view dos_name,
                                      std::string_view host_path) & {
  // kind_ guards all three fields, so they come from the same call and never mix two layers'
  // names.
  if (kind_.empty()) {
    kind_ = kind;
    dos_name_ = dos_name;
    host_path_ = host_path;
  }
  return *this;
}

RunTimeError& RunTimeError::AtRecord(int64_t record) & {
  // 0 means no record is set yet, so passing 0 leaves the place open for a later call.
  if (record_ == 0) record_ = record;
  return *this;
}

RunTimeError& RunTimeError::Because(std::string_view reason) & {
  if (reason_.empty()) reason_ = reason;
  return *this;
}

namespace {

// A DOS name as it can be read in a message: code page 437 as UTF-8,
// control bytes (a name read from a damaged record) as \xNN.
std::string Readable(std::string_view name) {
  std::string out;
  for (char c : name) {
    // Unsigned first: where char is signed, bytes from 0x80 up would be negative and pass for
    // control bytes.
    uint8_t b = static_cast<uint8_t>(c);
    if (b < 0x20 || b == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
      out += escaped;
    } else {
      AppendUtf8(Cp437ToUnicode(b), &out);
    }
  }
  return out;
}

}  // namespace

std::string RunTimeError::Subject() const {
  std::string out = kind_;
  out += dos_name_.empty() ? " with a blank name" : " " + Readable(dos_name_);
  // Compares the raw DOS name, not its readable form; an identical path is not shown twice.
  if (!host_path_.empty() && host_path_ != dos_name_) out += " (" + host_path_ + ")";
  if (record_ > 0) out += ", record " + std::to_string(record_);
  return out;
}

std::string RunTimeError::Describe() const {
  std::string meaning = ErrorMeaning(code_);
  if (meaning.empty()) meaning = what();
  std::string out = "error " + std::to_string(code_) + " (" + meaning + ")";
  if (!kind_.empty()) out += ": " + Subject();
  if (!reason_.empty()) out += ": " + reason_;
  if (where_.line() > 0) {
    out += "; at " + std::string(where_.file_name()) + ":" + std::to_string(where_.line());
  }
  return out;
}

void SetErrorHandler(ErrorHandler* handler) { current_handler = handler; }
ErrorHandler* CurrentErrorHandler() { return current_handler; }

double Divide(double a, double b, std::source_location where) {
  // Negative zero compares equal to 0 and raises too; a NaN divisor does not, and gives NaN.
  if (b == 0) throw RunTimeError(kDivisionByZero, "Division by zero", where);
  return a / b;
}

int16_t ToInt16(double value, std::source_location where) {
  // Rounding comes before the range test: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768
  // and raises.
  double rounded = std::nearbyint(value);
  // Written as a negated range so that NaN, which fails both comparisons, raises instead of
  // reaching the cast.
  if (!(rounded >= -32768 && rounded <= 32767)) throw RunTimeError(kOverflow, "Overflow", where);
  return static_cast<int16_t>(rounded);
}

}  // namespace platform
