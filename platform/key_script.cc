#include "platform/key_script.h"

#include <iterator>

#include "platform/cp437.h"
#include "platform/env.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

// The names of the script; the first name of a key is the one written back.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", {false, 13}},        {"Esc", {false, 27}},        {"Backspace", {false, 8}},
    {"Tab", {false, 9}},           {"{", {false, '{'}},         {"F1", {true, kScanF1}},
    {"F2", {true, kScanF2}},       {"F3", {true, kScanF3}},     {"F4", {true, kScanF4}},
    {"F5", {true, kScanF5}},       {"F6", {true, kScanF6}},     {"F7", {true, kScanF7}},
    {"F8", {true, kScanF8}},       {"F9", {true, kScanF9}},     {"F10", {true, kScanF10}},
    {"Up", {true, kScanUp}},       {"Down", {true, kScanDown}}, {"Left", {true, kScanLeft}},
    {"Right", {true, kScanRight}}, {"Home", {true, kScanHome}}, {"End", {true, kScanEnd}},
    {"PgUp", {true, kScanPgUp}},   {"PgDn", {true, kScanPgDn}}, {"Ins", {true, kScanIns}},
    {"Del", {true, kScanDel}},
};

const NamedKey* FindName(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return &named;
  }
  return nullptr;
}

const NamedKey* FindKey(const Key& key) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return &named;
  }
  return nullptr;
}

}  // namespace

std::vector<Key> ParseKeyScript(std::string_view script) {
  std::vector<Key> keys;
  size_t pos = 0;
  while (pos < script.size()) {
    if (script[pos] == '{') {
      // "{{}" is the one name that holds a brace.
      size_t end = script.substr(pos, 3) == "{{}" ? pos + 2 : script.find('}', pos + 1);
      if (end == std::string_view::npos) {
        throw SettingError("VELOR_KEYS: a brace is not closed: \"" +
                           std::string(script.substr(pos)) + "\"");
      }
      std::string_view name = script.substr(pos + 1, end - pos - 1);
      const NamedKey* named = FindName(name);
      if (named == nullptr) {
        throw SettingError("VELOR_KEYS: unknown key name {" + std::string(name) + "}");
      }
      keys.push_back(named->key);
      pos = end + 1;
      continue;
    }
    size_t start = pos;
    char32_t c = NextUtf8(script, &pos);
    std::optional<uint8_t> b = UnicodeToCp437(c);
    if (!b) {
      throw SettingError("VELOR_KEYS: \"" + std::string(script.substr(start, pos - start)) +
                         "\" is not a character of code page 437");
    }
    keys.push_back(Key{false, *b});
  }
  return keys;
}

std::string FormatKeyScript(const std::vector<Key>& keys) {
  std::string script;
  for (const Key& key : keys) {
    if (const NamedKey* named = FindKey(key)) {
      script += '{';
      script += named->name;
      script += '}';
    } else if (key.extended) {
      // A scan code without a name cannot come from a script; it is dropped
      // rather than handed on as some other key.
    } else if (key.code < 0x20 || key.code == 0x7F) {
      // Control bytes stand for themselves (their glyphs would do as well).
      script.push_back(static_cast<char>(key.code));
    } else {
      AppendUtf8(Cp437ToUnicode(key.code), &script);
    }
  }
  return script;
}

ScriptKeySource::ScriptKeySource(std::string_view script) {
  std::vector<Key> keys = ParseKeyScript(script);
  keys_.assign(keys.begin(), keys.end());
}

std::optional<Key> ScriptKeySource::Poll() {
  if (keys_.empty()) return std::nullopt;
  Key key = keys_.front();
  keys_.pop_front();
  ++consumed_;
  return key;
}

Key ScriptKeySource::Wait() {
  if (keys_.empty()) throw KeysExhausted{};
  return *Poll();
}

std::optional<std::string> ScriptKeySource::RemainingScript() const {
  return FormatKeyScript(std::vector<Key>(keys_.begin(), keys_.end()));
}

void ScriptKeySource::SetRemainingScript(const std::string& script) {
  std::vector<Key> keys;
  try {
    keys = ParseKeyScript(script);
  } catch (const SettingError&) {
    // A remainder that does not parse came from no program of the suite;
    // the script goes on as it was.
    return;
  }
  keys_.assign(keys.begin(), keys.end());
}

}  // namespace platform
