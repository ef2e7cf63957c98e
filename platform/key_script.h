// The headless key script (VELOR_KEYS): UTF-8 text in which characters
// stand for their code page 437 bytes and names in braces ("{Enter}",
// "{F5}", "{{}") stand for keys.
#ifndef PLATFORM_KEY_SCRIPT_H_
#define PLATFORM_KEY_SCRIPT_H_

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace platform {

// The keys of a script. An unknown name, an unclosed brace or a character
// outside code page 437 raises SettingError.
std::vector<Key> ParseKeyScript(std::string_view script);

// The script text that gives these keys again (names for the named keys,
// "{{}" for a brace, UTF-8 for the rest).
std::string FormatKeyScript(const std::vector<Key>& keys);

// Keys from a script; Wait() on a used-up script throws KeysExhausted.
class ScriptKeySource : public KeySource {
 public:
  // Raises SettingError like ParseKeyScript.
  explicit ScriptKeySource(std::string_view script);

  std::optional<Key> Poll() override;
  Key Wait() override;
  std::optional<std::string> RemainingScript() const override;
  void SetRemainingScript(const std::string& script) override;

  // Keys taken so far.
  int consumed() const { return consumed_; }

 private:
  std::deque<Key> keys_;
  int consumed_ = 0;
};

}  // namespace platform

#endif  // PLATFORM_KEY_SCRIPT_H_
