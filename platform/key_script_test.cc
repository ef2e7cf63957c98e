/*
 * Checks the key script in both directions, from text to keys and back, and then the key source
 * that hands the keys out. Small helpers build plain and extended keys, so expected values can be
 * given as bytes or scan codes.
 */
#include "platform/key_script.h"

#include <string>
#include <vector>

#include "gtest/gtest.h"
#include "platform/env.h"
#include "platform/runtime_error.h"

namespace platform {
namespace {

Key Char(uint8_t b) { return Key{false, b}; }
Key Ext(uint8_t scan) { return Key{true, scan}; }

TEST(KeyScriptTest, NamesCharactersAndBraces) {
  struct Case {
    const char* script;
    std::vector<Key> keys;
  };
  // A closing brace outside a name is an ordinary character, so "{{}x}" gives three keys.
  // Characters outside ASCII become one byte each.
  const Case cases[] = {
      {"", {}},
      {"ab1", {Char('a'), Char('b'), Char('1')}},
      {"{Enter}{Esc}{Backspace}{Tab}", {Char(13), Char(27), Char(8), Char(9)}},
      {"{F1}{F5}{F10}", {Ext(59), Ext(63), Ext(68)}},
      {"{Up}{Down}{Left}{Right}", {Ext(72), Ext(80), Ext(75), Ext(77)}},
      {"{Home}{End}{PgUp}{PgDn}{Ins}{Del}", {Ext(71), Ext(79), Ext(73), Ext(81), Ext(82), Ext(83)}},
      {"{{}x}", {Char('{'), Char('x'), Char('}')}},
      {"a\nb", {Char('a'), Char(10), Char('b')}},
      {"Año█", {Char('A'), Char(0xA4), Char('o'), Char(0xDB)}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseKeyScript(c.script), c.keys) << c.script;
}

TEST(KeyScriptTest, UnknownNamesAndUnclosedBracesAreSettingErrors) {
  // Names are matched by exact case, so "{enter}" fails. "{{" fails too, because only the full
  // "{{}" names a brace.
  for (const char* script : {"{enter}", "{F11}", "{Bogus}", "{}", "{Enter", "abc{", "{{", "€"}) {
    EXPECT_THROW(ParseKeyScript(script), SettingError) << script;
  }
}

TEST(KeyScriptTest, FormatGivesBackAScriptOfTheSameKeys) {
  std::vector<Key> keys = {Char('1'), Char(13),   Ext(kScanF9), Char('{'), Char('}'),
                           Char(10),  Char(0xA4), Char(0xFF),   Char(27),  Ext(kScanPgDn)};
  std::string script = FormatKeyScript(keys);
  // Byte 10 has no name and stands for itself, while 0xFF returns as a no-break space.
  EXPECT_EQ(script, "1{Enter}{F9}{{}}\nñ\u00A0{Esc}{PgDn}");
  EXPECT_EQ(ParseKeyScript(script), keys);
}

TEST(ScriptKeySourceTest, PollAndWaitTakeKeysInOrderUntilTheScriptIsUsedUp) {
  ScriptKeySource keys("a{F2}");
  EXPECT_EQ(keys.Poll(), Char('a'));
  EXPECT_EQ(keys.Wait(), Ext(kScanF2));
  EXPECT_FALSE(keys.Poll().has_value());
  EXPECT_THROW(keys.Wait(), KeysExhausted);
  // A used-up script leaves an empty remainder, not an absent one.
  EXPECT_EQ(keys.RemainingScript(), "");
}

TEST(ScriptKeySourceTest, RemainderIsTheUnusedRestAndCanBeReplaced) {
  ScriptKeySource keys("12{Enter}{{}Ñ");
  keys.Wait();
  EXPECT_EQ(keys.RemainingScript(), "2{Enter}{{}Ñ");
  // The replacement discards the keys still waiting from the first script.
  keys.SetRemainingScript("{Esc}z");
  EXPECT_EQ(keys.Wait(), Char(27));
  EXPECT_EQ(keys.RemainingScript(), "z");
}

TEST(ScriptKeySourceTest, ABadScriptFailsAtTheStart) {
  EXPECT_THROW(ScriptKeySource("ok{Nope}"), SettingError);
}

}  // namespace
}  // namespace platform
