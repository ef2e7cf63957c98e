// The one field input of the suite: keys one by one, echoed, Backspace to
// erase, ended by Enter, Esc, the command keys or a full field.
#include "common/field_input.h"

#include "common/editions.h"

namespace common {

namespace {

constexpr char kEnter = 13;
constexpr char kEsc = 27;
constexpr char kBackspace = 8;

// Type 1 (and any unknown type) takes digits and "-", type 2 also ".", type
// 3 anything. Each byte is checked alone, so a key that comes as byte 0 and
// its scan code is checked twice.
bool Accepts(int field_type, char c) {
  if (field_type == 3) return true;
  if (c >= '0' && c <= '9') return true;
  if (c == '-') return true;
  return field_type == 2 && c == '.';
}

}  // namespace

void FieldInput::ReadFieldKeys(bool command_keys, bool until_enter) {
  if (command_keys) env_.console().SetCommandKeys(true);
  ModuleState& s = state;
  s.FieldText.clear();
  s.FieldCount = 0;
  PositionCursor();
  for (;;) {
    char key = static_cast<char>(env_.console().WaitByte());
    s.LastKey = std::string(1, key);
    if (key == 1 || key == 2 || key == 3) return;
    if (key == kEnter) {
      if (until_enter) screen().NewLine();
      return;
    }
    if (key == kEsc) return;
    if (key == kBackspace) {
      if (s.FieldCount == 0) {
        s.FieldText.clear();
        continue;
      }
      screen().Locate(s.ScreenRow, s.ScreenCol + s.FieldCount - 1);
      screen().Write(" ");
      screen().Locate(s.ScreenRow, s.ScreenCol + s.FieldCount - 1);
      --s.FieldCount;
      s.FieldText.resize(s.FieldCount);
      continue;
    }
    if (s.FieldCount >= s.FieldLength || !Accepts(s.FieldType, key)) {
      screen().Write("\a");
      continue;
    }
    ++s.FieldCount;
    s.FieldText.push_back(key);
    screen().Write(s.LastKey);
    if (!until_enter && s.FieldCount == s.FieldLength) return;
  }
}

void FieldInput::InputField() {
  if (traits().field_input_b) return InputFieldB();
  ReadFieldKeys(true, false);
}

void FieldInput::InputFieldUntilEnter() {
  if (traits().field_input_b) return InputFieldUntilEnterB();
  ReadFieldKeys(true, true);
}

void FieldInput::InputFieldB() { ReadFieldKeys(false, false); }

void FieldInput::InputFieldUntilEnterB() { ReadFieldKeys(false, true); }

}  // namespace common
