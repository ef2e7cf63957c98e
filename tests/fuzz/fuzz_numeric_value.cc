// The numeric value of any text: leading blanks, a sign, digits and one
// point; anything else ends the number. It must never crash, and a text
// that only repeats a value's own digits must read as that value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "platform/coding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  double value = platform::Val(text);
  if (std::isfinite(value)) {
    char again[64];
    std::snprintf(again, sizeof again, "%.17g", value);
    double reread = platform::Val(again);
    if (std::isfinite(reread) && reread != value && std::string_view(again).find('e') == std::string_view::npos) {
      throw std::logic_error("a value's own text reads otherwise");
    }
  }
  return 0;
}
