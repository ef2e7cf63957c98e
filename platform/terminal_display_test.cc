/*
 * Runs MapTerminalKey over a table of curses key codes and plain characters and compares each
 * answer with the expected PC key. The mapping depends on its two arguments alone, so no terminal
 * is opened.
 */
#include "platform/terminal_display.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "gtest/gtest.h"

namespace platform {
namespace {

TEST(MapTerminalKeyTest, CursesKeysGiveThePcCodes) {
  struct Case {
    bool is_key_code;
    uint32_t code;
    std::optional<Key> key;
  };
  // The rows sit at the edges of the mapping: F10 is the last function key with a code and F11
  // gives no value, 127 and KEY_BACKSPACE both become 8, and the euro sign has no place in code
  // page 437.
  const Case cases[] = {
      {true, static_cast<uint32_t>(KEY_F(1)), Key{true, kScanF1}},
      {true, static_cast<uint32_t>(KEY_F(5)), Key{true, kScanF5}},
      {true, static_cast<uint32_t>(KEY_F(10)), Key{true, kScanF10}},
      {true, static_cast<uint32_t>(KEY_F(11)), std::nullopt},
      {true, KEY_UP, Key{true, kScanUp}},
      {true, KEY_DOWN, Key{true, kScanDown}},
      {true, KEY_LEFT, Key{true, kScanLeft}},
      {true, KEY_RIGHT, Key{true, kScanRight}},
      {true, KEY_HOME, Key{true, kScanHome}},
      {true, KEY_END, Key{true, kScanEnd}},
      {true, KEY_PPAGE, Key{true, kScanPgUp}},
      {true, KEY_NPAGE, Key{true, kScanPgDn}},
      {true, KEY_IC, Key{true, kScanIns}},
      {true, KEY_DC, Key{true, kScanDel}},
      {true, KEY_BACKSPACE, Key{false, 8}},
      {true, KEY_MOUSE, std::nullopt},
      {false, 127, Key{false, 8}},
      {false, '\n', Key{false, 13}},
      {false, '\r', Key{false, 13}},
      {false, 27, Key{false, 27}},
      {false, 'q', Key{false, 'q'}},
      {false, U'ñ', Key{false, 0xA4}},
      {false, U'€', std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapTerminalKey(c.is_key_code, c.code), c.key) << c.is_key_code << " " << c.code;
  }
}

}  // namespace
}  // namespace platform
