// Frames and boxes, the screen header, and saving and restoring the
// screen. The frame routines place through PositionCursor in every edition.
// A component of the common library (library.h gathers them); it builds on
// SettingsFlags and keeps its routines' module values in `state`.
#ifndef COMMON_SCREEN_FRAMES_H_
#define COMMON_SCREEN_FRAMES_H_

#include <string>
#include <string_view>

#include "common/settings_file.h"

namespace common {

class ScreenFrames : public SettingsFlags {
 public:
  using SettingsFlags::SettingsFlags;

  void DrawFrame80();
  void DrawFrame79Tall();
  void DrawFrame79();
  void DrawFrame80Plain();
  void DrawHeaderBox();
  void DrawBlockFrame();
  void FillScreenBlue();
  void DrawRuleLine();
  void DrawFrame80B();
  void DrawFrame79TallB();
  void DrawFrame79B();
  void DrawFrame80PlainB();
  void DrawHeaderBoxB();
  void DrawBlockFrameB();
  void DrawRaisedBox();
  void DrawSunkenBox();
  void DrawScreenHeader();
  void DrawScreenHeaderTwoDigitYear();
  void DrawScreenHeaderB();
  void DrawScreenHeaderC();
  // The attribute is the PC's: foreground in bits 0-3, background 0-7 in
  // bits 4-6, blinking in bit 7. plain_copy only chose the copy loop on the
  // PC and changes nothing here.
  void SaveScreen(std::string& buffer, int plain_copy = 0);
  void RestoreScreen(const std::string& buffer, int plain_copy = 0);

 protected:
  // Shared bodies of the edition forms.
  void DrawOutline(int right, int bottom, int separator_row);
  void DrawBand(int first_row, int last_row, int col, int count);
  void DrawHeaderText(bool expand_year);
  void DrawBlockFrameShape();
  void DrawBoxWithEdges(int top_left_fg, int bottom_right_fg);
};

}  // namespace common

#endif  // COMMON_SCREEN_FRAMES_H_
