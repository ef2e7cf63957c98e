/*
 * Runs EditLine against a fake keyboard and screen, then checks the text, the exit code and the
 * screen cells it leaves. Keys are queued before the call, because EditLine reads until a key ends
 * the edit or the queue runs dry, which surfaces as platform::KeysExhausted. The tests that expect
 * this exception use it to look at the screen while the field is still being edited. Fixture
 * accessors take the row first, EditLine the column first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/library_test_fixture.h"
#include "platform/runtime_error.h"

namespace common {
namespace {

// A key for the editor: a typed character, or an extended key.
struct K {
  // When set, code is a scan code; otherwise it is the byte of a typed character.
  bool extended;
  uint8_t code;
};
K C(char c) { return {false, static_cast<uint8_t>(c)}; }
K X(uint8_t scan) { return {true, scan}; }

struct EditCase {
  const char* name;
  const char* text;
  int width;
  std::vector<K> keys;
  const char* result;
  int exit;
};

void Feed(LibraryFixture& f, const std::vector<K>& keys) {
  for (const K& k : keys) {
    if (k.extended) {
      f.Press(k.code);
    } else {
      f.fake.keys->Type(std::string(1, static_cast<char>(k.code)));
    }
  }
}

TEST(EditLineTest, EditsAndReportsTheExitKey) {
  using namespace platform;
  // Enter and Esc report their character codes (13, 27), the extended exit keys their scan codes
  // (F8 gives 66). In the overwrite case of width 4, Ins and Left put the cursor on the B of "AB";
  // x replaces B, y and z append, and w is dropped because "Axyz" is full.
  const EditCase cases[] = {
      {"enter keeps the text", "ABC       ", 10, {C('\r')}, "ABC", 13},
      {"esc", "ABC", 10, {C('x'), C('\x1b')}, "ABCx", 27},
      {"insert at the end", "ABC", 10, {C('d'), C('\r')}, "ABCd", 13},
      {"insert at home", "ABC", 10, {X(kScanHome), C('x'), C('\r')}, "xABC", 13},
      {"left twice", "ABC", 10, {X(kScanLeft), X(kScanLeft), C('x'), C('\r')}, "AxBC", 13},
      {"left stops at the start",
       "AB",
       10,
       {X(kScanLeft), X(kScanLeft), X(kScanLeft), C('x'), C('\r')},
       "xAB",
       13},
      {"right stops at the end",
       "AB",
       10,
       {X(kScanHome), X(kScanRight), X(kScanRight), X(kScanRight), C('x'), C('\r')},
       "ABx",
       13},
      {"end", "ABC", 10, {X(kScanHome), X(kScanEnd), C('x'), C('\r')}, "ABCx", 13},
      {"insert into a full text", "ABCDE", 5, {X(kScanHome), C('x'), C('\r')}, "ABCDE", 13},
      {"overwrite", "ABC", 10, {X(kScanIns), X(kScanHome), C('x'), C('y'), C('\r')}, "xyC", 13},
      {"overwrite past the end appends",
       "AB",
       4,
       {X(kScanIns), X(kScanLeft), C('x'), C('y'), C('z'), C('w'), C('\r')},
       "Axyz",
       13},
      {"overwrite at the end of a full text",
       "ABCDE",
       5,
       {X(kScanIns), C('x'), C('\r')},
       "ABCDE",
       13},
      {"ins twice inserts again",
       "ABC",
       10,
       {X(kScanIns), X(kScanIns), X(kScanHome), C('x'), C('\r')},
       "xABC",
       13},
      {"del in the middle", "ABC", 10, {X(kScanHome), X(kScanDel), C('\r')}, "BC", 13},
      {"del at the end", "ABC", 10, {X(kScanDel), C('\r')}, "ABC", 13},
      {"backspace at the end", "ABC", 10, {C('\b'), C('\r')}, "AB", 13},
      {"backspace at the start", "ABC", 10, {X(kScanHome), C('\b'), C('\r')}, "ABC", 13},
      {"control characters ignored", "AB", 10, {C('\t'), C('\x01'), C('\r')}, "AB", 13},
      {"other scan codes ignored", "AB", 10, {X(kScanPgUp), X(kScanF1), C('\r')}, "AB", 13},
      {"up", "ABC", 10, {C('d'), X(kScanUp)}, "ABCd", 72},
      {"down", "ABC", 10, {X(kScanDown)}, "ABC", 80},
      {"f8", "", 10, {X(kScanF8)}, "", 66},
      {"f9", "", 10, {X(kScanF9)}, "", 67},
      {"f10", "", 10, {X(kScanF10)}, "", 68},
      {"blanks only", "     ", 5, {C('\r')}, "", 13},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    LibraryFixture f;
    Feed(f, c.keys);
    // No case expects -1, so an exit code that is never set fails the check.
    int column = 5, row = 8, width = c.width, exit = -1;
    std::string text = c.text;
    f.lib.EditLine(column, row, width, text, exit);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(exit, c.exit);
    EXPECT_EQ(f.lib.line_editor.ExitCode, c.exit);
    // A leftover key would mean that the edit ended before the case's last key.
    EXPECT_EQ(f.KeysLeft(), 0u);
    // The field is shown again in white on black, padded to the width.
    std::string shown =
        std::string(c.result) + Blanks(c.width - static_cast<int>(strlen(c.result)));
    EXPECT_EQ(f.Text(8, 5, c.width), shown);
    EXPECT_EQ(f.At(8, 5).fg, 15);
    EXPECT_EQ(f.At(8, 5).bg, 0);
    EXPECT_FALSE(f.screen().cursor_visible());
  }
}

TEST(EditLineTest, WhileEditingBlackOnWhiteWithTheCursorAtTheEnd) {
  LibraryFixture f;
  int column = 5, row = 8, width = 10, exit = 0;
  std::string text = "ABC       ";
  EXPECT_THROW(f.lib.EditLine(column, row, width, text, exit), platform::KeysExhausted);
  EXPECT_EQ(f.Text(8, 5, 10), "ABC       ");
  EXPECT_EQ(f.At(8, 5).fg, 0);
  EXPECT_EQ(f.At(8, 5).bg, 15);
  // Column 14 is the last of the field (5 + 10 - 1); column 15 lies outside it.
  EXPECT_EQ(f.At(8, 14).bg, 15);
  EXPECT_EQ(f.At(8, 15).bg, 0);
  EXPECT_EQ(f.screen().row(), 8);
  // 5 + 3: trailing blanks do not count as text, so the cursor stands just after the C.
  EXPECT_EQ(f.screen().col(), 8);
  EXPECT_TRUE(f.screen().cursor_visible());
  EXPECT_EQ(f.screen().cursor_start(), 7);  // the low cursor of insert mode
}

TEST(EditLineTest, CursorShapeFollowsTheMode) {
  LibraryFixture f;
  f.Press(platform::kScanIns);
  int column = 1, row = 1, width = 5, exit = 0;
  std::string text = "AB";
  EXPECT_THROW(f.lib.EditLine(column, row, width, text, exit), platform::KeysExhausted);
  EXPECT_EQ(f.screen().cursor_start(), 0);
  EXPECT_EQ(f.screen().cursor_end(), 8);
  // Two presses return to the mode the call began with, so the insert cursor below shows that this
  // call started in insert mode although the previous one ended in overwrite.
  f.Press(platform::kScanIns);
  f.Press(platform::kScanIns);
  EXPECT_THROW(f.lib.EditLine(column, row, width, text, exit), platform::KeysExhausted);
  EXPECT_EQ(f.screen().cursor_start(), 7);
}

TEST(EditLineTest, AutoExitPosition) {
  {
    // The default is a position the cursor never reaches.
    LibraryFixture f;
    f.Type("abc");
    // Three characters fill the field, yet the call goes on waiting for a key: a full field does
    // not end the edit.
    int column = 1, row = 1, width = 3, exit = 0;
    std::string text;
    EXPECT_THROW(f.lib.EditLine(column, row, width, text, exit), platform::KeysExhausted);
  }
  {
    LibraryFixture f;
    f.lib.line_editor.AutoExitPosition = 2;
    f.Type("abc");
    int column = 1, row = 1, width = 3, exit = 0;
    std::string text;
    f.lib.EditLine(column, row, width, text, exit);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(exit, 13);
    // The exit comes when the cursor reaches position 2, so c stays unread.
    EXPECT_EQ(f.KeysLeft(), 1u);
  }
  {
    LibraryFixture f;
    // The cursor starts after "xyz", so position 0 is reached through Home.
    f.lib.line_editor.AutoExitPosition = 0;
    f.Press(platform::kScanHome);
    int column = 1, row = 1, width = 5, exit = 0;
    std::string text = "xyz";
    f.lib.EditLine(column, row, width, text, exit);
    EXPECT_EQ(exit, 13);
    EXPECT_EQ(text, "xyz");
  }
}

}  // namespace
}  // namespace common
