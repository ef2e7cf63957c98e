// The code of the run-time error that a statement raises, for tests that
// check which DOS error a platform call ends in. Tests only.
#ifndef PLATFORM_TEST_ERROR_H_
#define PLATFORM_TEST_ERROR_H_

#include <functional>

#include "platform/runtime_error.h"

namespace platform {

// The DOS error number that statement raises, or 0 when it raises none.
inline int ErrorOf(const std::function<void()>& statement) {
  try {
    statement();
  } catch (const RunTimeError& error) {
    return error.code();
  }
  return 0;
}

}  // namespace platform

#endif  // PLATFORM_TEST_ERROR_H_
