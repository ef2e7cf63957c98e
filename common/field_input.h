// Keyboard field input with its character filter.
// A component of the common library (library.h gathers them); it builds on
// ScreenFrames and keeps its routines' module values in `state`.
#ifndef COMMON_FIELD_INPUT_H_
#define COMMON_FIELD_INPUT_H_

#include <string>
#include <string_view>

#include "common/screen_frames.h"

namespace common {

class FieldInput : public ScreenFrames {
 public:
  using ScreenFrames::ScreenFrames;

  void InputField();
  void InputFieldUntilEnter();
  void InputFieldB();
  void InputFieldUntilEnterB();

 protected:
  void ReadFieldKeys(bool command_keys, bool until_enter);
};

}  // namespace common

#endif  // COMMON_FIELD_INPUT_H_
