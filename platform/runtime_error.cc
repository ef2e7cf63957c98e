#include "platform/runtime_error.h"

#include <cmath>

namespace platform {

namespace {
ErrorHandler* current_handler = nullptr;
}  // namespace

RunTimeError::RunTimeError(int code, std::string what, std::source_location where)
    : std::runtime_error(std::move(what)), code_(code), where_(where) {}

void SetErrorHandler(ErrorHandler* handler) { current_handler = handler; }
ErrorHandler* CurrentErrorHandler() { return current_handler; }

double Divide(double a, double b, std::source_location where) {
  if (b == 0) throw RunTimeError(kDivisionByZero, "Division by zero", where);
  return a / b;
}

int16_t ToInt16(double value, std::source_location where) {
  double rounded = std::nearbyint(value);
  if (!(rounded >= -32768 && rounded <= 32767)) throw RunTimeError(kOverflow, "Overflow", where);
  return static_cast<int16_t>(rounded);
}

}  // namespace platform
