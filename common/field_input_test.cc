/*
 * Types keys into the fake queue, runs the field input and compares the text, last key, count,
 * echo, bells and cursor it leaves. Each input needs the position, length and type set in the
 * library state beforehand. Input that is still waiting when the queue is empty ends in
 * KeysExhausted, which some tests use to look at a field halfway.
 */
#include <gtest/gtest.h>

#include "common/library_test_fixture.h"
#include "platform/runtime_error.h"

namespace common {
namespace {

// The edition is fixed when the library is built, so a derived fixture passes it to the
// constructor. SetField fills the state of `f` only; tests that loop build their own library and
// set it by hand.
class FieldInputTest : public testing::Test {
 protected:
  explicit FieldInputTest(Edition edition = Edition::kA) : f(edition) {}
  void SetField(int length, int type, int row = 10, int col = 20) {
    f.lib.state.ScreenRow = row;
    f.lib.state.ScreenCol = col;
    f.lib.state.FieldLength = length;
    f.lib.state.FieldType = type;
  }
  LibraryFixture f;
};

TEST_F(FieldInputTest, LengthOneReturnsOnFirstAcceptedKey) {
  SetField(1, 3);
  f.Type("xy");
  f.lib.InputField();
  EXPECT_EQ(f.lib.state.FieldText, "x");
  EXPECT_EQ(f.lib.state.LastKey, "x");
  EXPECT_EQ(f.lib.state.FieldCount, 1);
  EXPECT_EQ(f.Text(10, 20, 1), "x");
  // The full field ends the input at once, so "y" stays in the queue for the next reader.
  EXPECT_EQ(f.KeysLeft(), 1u);
}

TEST_F(FieldInputTest, EnterAndEscEndWithTheTextSoFar) {
  for (const char* end : {"\r", "\x1b"}) {
    LibraryFixture g;
    g.lib.state.ScreenRow = 5;
    g.lib.state.ScreenCol = 5;
    g.lib.state.FieldLength = 4;
    g.lib.state.FieldType = 3;
    g.Type(std::string("ab") + end);
    g.lib.InputField();
    EXPECT_EQ(g.lib.state.FieldText, "ab");
    EXPECT_EQ(g.lib.state.LastKey, end);
    EXPECT_EQ(g.lib.state.FieldCount, 2);
  }
  // Enter in an empty field of length one ends it with empty text; LastKey tells this apart from a
  // typed character.
  SetField(1, 3);
  f.Type("\r");
  f.lib.InputField();
  EXPECT_EQ(f.lib.state.FieldText, "");
  EXPECT_EQ(f.lib.state.LastKey, "\r");
}

TEST_F(FieldInputTest, IntegerFieldRefusesLettersWithTheBell) {
  SetField(5, 1);
  f.Type("12a34");
  // Four characters in a field of five: it waits for a fifth, Enter or Esc.
  EXPECT_THROW(f.lib.InputField(), platform::KeysExhausted);
  EXPECT_EQ(f.lib.state.FieldText, "1234");
  EXPECT_EQ(f.lib.state.FieldCount, 4);
  EXPECT_EQ(f.screen().bells(), 1);
  EXPECT_EQ(f.Text(10, 20, 5), "1234 ");
}

TEST_F(FieldInputTest, FiltersByType) {
  struct Case {
    int type;
    const char* typed;
    const char* accepted;
    int bells;
  };
  // The filter looks at single characters, not at the number as a whole: type 2 accepts "1-2.3.4"
  // and rings only for "x". For type 1, "-1.2x" loses "." and "x", two bells.
  const Case cases[] = {
      {1, "-1.2x", "-12", 2},   {2, "1-2.3.4x", "1-2.3.4", 1},
      {3, "a.-Z ", "a.-Z ", 0}, {0, "a5.", "5", 2},  // any other type acts as 1
      {4, "a5.", "5", 2},
  };
  for (const Case& c : cases) {
    LibraryFixture g;
    g.lib.state.ScreenRow = 3;
    g.lib.state.ScreenCol = 3;
    // Longer than any text typed here, so Enter ends each input and not a full field.
    g.lib.state.FieldLength = 10;
    g.lib.state.FieldType = c.type;
    g.Type(std::string(c.typed) + "\r");
    g.lib.InputField();
    EXPECT_EQ(g.lib.state.FieldText, c.accepted) << c.type;
    EXPECT_EQ(g.screen().bells(), c.bells) << c.type;
  }
}

TEST_F(FieldInputTest, BackspaceOnEmptyFieldDoesNothing) {
  SetField(5, 3);
  f.Type("\b\b\r");
  f.lib.InputField();
  EXPECT_EQ(f.lib.state.FieldText, "");
  EXPECT_EQ(f.lib.state.FieldCount, 0);
  // Starts two cells left of the field, to show that Backspace did not erase there.
  EXPECT_EQ(f.Text(10, 18, 6), Blanks(6));
  EXPECT_EQ(f.screen().bells(), 0);
}

TEST_F(FieldInputTest, BackspaceErasesTheLastCharacter) {
  SetField(5, 3);
  f.Type("abc\b");
  EXPECT_THROW(f.lib.InputField(), platform::KeysExhausted);
  EXPECT_EQ(f.lib.state.FieldText, "ab");
  EXPECT_EQ(f.lib.state.FieldCount, 2);
  EXPECT_EQ(f.Text(10, 20, 3), "ab ");
  EXPECT_EQ(f.screen().row(), 10);
  // Two characters remain from column 20, so the next one belongs in column 22.
  EXPECT_EQ(f.screen().col(), 22);
  f.Type("d\r");
  f.lib.InputField();  // a new input starts empty
  EXPECT_EQ(f.lib.state.FieldText, "d");
}

TEST_F(FieldInputTest, BackspaceThenRetypeEchoesInPlace) {
  SetField(3, 3);
  // "b" is erased and "c" takes its cell; "d" then fills the third place and ends the input
  // without Enter.
  f.Type("ab\bcd");
  f.lib.InputField();
  EXPECT_EQ(f.lib.state.FieldText, "acd");
  EXPECT_EQ(f.Text(10, 20, 3), "acd");
}

TEST_F(FieldInputTest, CommandKeyEndsMidField) {
  SetField(6, 1);
  f.Type("12");
  // F9 is pressed before InputField turns the command keys on, so its code is chosen when the key
  // is read.
  f.Press(platform::kScanF9);
  f.lib.InputField();
  EXPECT_EQ(f.lib.state.LastKey, "\x02");
  EXPECT_EQ(f.lib.state.FieldText, "12");
  EXPECT_TRUE(f.fake.env->console().command_keys());
  const std::pair<uint8_t, char> others[] = {{platform::kScanF8, '\x01'},
                                             {platform::kScanF10, '\x03'}};
  for (auto [scan, code] : others) {
    f.Press(scan);
    f.lib.InputField();
    EXPECT_EQ(f.lib.state.LastKey, std::string(1, code));
    EXPECT_EQ(f.lib.state.FieldText, "");
  }
}

TEST_F(FieldInputTest, ExtendedKeyIsTwoCharacters) {
  SetField(5, 1);
  f.Press(platform::kScanHome);
  f.Type("\r");
  f.lib.InputField();
  // Home arrives as byte 0 and "G"; a type 1 field refuses both, with a bell for each.
  EXPECT_EQ(f.screen().bells(), 2);
  EXPECT_EQ(f.lib.state.FieldText, "");

  SetField(5, 3);
  f.Press(platform::kScanHome);
  f.Type("\r");
  f.lib.InputField();
  // The length is given because the text begins with a zero byte, where a plain literal would end.
  EXPECT_EQ(f.lib.state.FieldText, std::string("\0G", 2));
  EXPECT_EQ(f.lib.state.FieldCount, 2);
}

TEST_F(FieldInputTest, LengthZeroRefusesEverything) {
  SetField(0, 3);
  f.Type("ab\r");
  // The count 0 already equals the length, so every character is refused and only an ending key
  // gets out.
  f.lib.InputField();
  EXPECT_EQ(f.lib.state.FieldText, "");
  EXPECT_EQ(f.screen().bells(), 2);
}

TEST_F(FieldInputTest, UntilEnterRefusesAFullFieldAndEndsTheLine) {
  SetField(2, 3);
  f.Type("abc\r");
  f.lib.InputFieldUntilEnter();
  EXPECT_EQ(f.lib.state.FieldText, "ab");
  EXPECT_EQ(f.lib.state.LastKey, "\r");
  EXPECT_EQ(f.screen().bells(), 1);
  // Enter moves the cursor from row 10 to the start of row 11.
  EXPECT_EQ(f.screen().row(), 11);
  EXPECT_EQ(f.screen().col(), 1);

  SetField(2, 3);
  f.Type("a\x1b");
  f.lib.InputFieldUntilEnter();
  EXPECT_EQ(f.lib.state.LastKey, "\x1b");
  EXPECT_EQ(f.screen().row(), 10);  // no line end after Esc
}

class FieldInputBTest : public FieldInputTest {
 protected:
  FieldInputBTest() : FieldInputTest(Edition::kB) {}
};

TEST_F(FieldInputBTest, NoCommandKeys) {
  SetField(5, 3);
  f.Press(platform::kScanF9);
  f.Type("\r");
  f.lib.InputField();  // edition B takes the B form
  // Without command keys F9 stays an extended key, and type 3 accepts both of its bytes as text.
  EXPECT_EQ(f.lib.state.FieldText, std::string("\0C", 2));
  EXPECT_FALSE(f.fake.env->console().command_keys());
}

}  // namespace
}  // namespace common
