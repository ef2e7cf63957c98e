// The headless key script: any UTF-8 (or not) text gives keys or a setting
// error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/env.h"
#include "platform/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view script(reinterpret_cast<const char*>(data), size);
  try {
    std::vector<platform::Key> keys = platform::ParseKeyScript(script);
    (void)keys;
  } catch (const platform::SettingError&) {
  }
  return 0;
}
