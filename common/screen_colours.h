// Cursor placement and colours: PositionCursor, the text and colour
// presets, the foregrounds and the colour scheme.
// A component of the common library (library.h gathers them); it builds on
// LibraryCore and keeps its routines' module values in `state`.
#ifndef COMMON_SCREEN_COLOURS_H_
#define COMMON_SCREEN_COLOURS_H_

#include <string>
#include <string_view>

#include "common/library_core.h"

namespace common {

class ScreenColours : public LibraryCore {
 public:
  using LibraryCore::LibraryCore;

  void PositionCursor();
  void ClearScreen();
  void SetBrightText();
  void SetNormalText();
  void ComputeCenterColumn();
  void ShadeArea();
  void ColourWhiteOnRed();   // alternative colours: 14, 4
  void ColourWhiteOnBlue();  // alternative colours: 14, 1
  void ColourYellowOnBlack();
  void ColourBlackOnGrey();
  void ColourNormal();
  void ColourBlueOnRed();
  void ColourBlueOnBlue();
  void ColourWhiteOnGrey();  // alternative colours: 1, 7
  void ColourBlinkYellowOnRed();
  void ColourBlinkYellowOnBlue();
  void ColourBlinkYellowOnBlack();
  void ColourRedOnBlue();
  void ColourRedOnGrey();
  void ColourRedOnRed();
  // The pairs of the alternative colours under their own names.
  void ColourYellowOnRed();
  void ColourYellowOnBlue();
  void ColourBlueOnGrey();
  // Foreground only; the background stays.
  void SetForeground(int fg);
  void SetForeground01() { SetForeground(1); }
  void SetForeground02() { SetForeground(2); }
  void SetForeground03() { SetForeground(3); }
  void SetForeground04() { SetForeground(4); }
  void SetForeground05() { SetForeground(5); }
  void SetForeground06() { SetForeground(6); }
  void SetForeground07() { SetForeground(7); }
  void SetForeground08() { SetForeground(8); }
  void SetForeground09() { SetForeground(9); }
  void SetForeground10() { SetForeground(10); }
  void SetForeground11() { SetForeground(11); }
  void SetForeground12() { SetForeground(12); }
  void SetForeground13() { SetForeground(13); }
  void SetForeground14() { SetForeground(14); }
  void SetForeground15() { SetForeground(15); }
  void SetForeground16() { SetForeground(16); }
  void SetForeground17() { SetForeground(17); }
  void SetForeground18() { SetForeground(18); }
  void SetForeground19() { SetForeground(19); }
  void SetForeground20() { SetForeground(20); }
  void SetForeground21() { SetForeground(21); }
  void SetForeground22() { SetForeground(22); }
  void SetForeground23() { SetForeground(23); }
  void SetForeground24() { SetForeground(24); }
  void SetForeground25() { SetForeground(25); }
  void SetForeground26() { SetForeground(26); }
  void SetForeground27() { SetForeground(27); }
  void SetForeground28() { SetForeground(28); }
  void SetForeground29() { SetForeground(29); }
  void SetForeground30() { SetForeground(30); }
  void SetForeground31() { SetForeground(31); }
  // Colour pair k of ColourScheme; the background of pair 1 for both.
  void ApplySchemeColour1() { ApplySchemeColour(1); }
  void ApplySchemeColour2() { ApplySchemeColour(2); }
  void ApplySchemeColour3() { ApplySchemeColour(3); }
  void ApplySchemeColour4() { ApplySchemeColour(4); }
  void ApplySchemeColour5() { ApplySchemeColour(5); }
  void ApplySchemeColour6() { ApplySchemeColour(6); }
  void ApplySchemeBackground();

 protected:
  // Places the cursor for text: through ScreenRow, ScreenCol and
  // PositionCursor in the editions that do so, directly otherwise.
  void PlaceAt(int row, int col);
  void WriteAt(int row, int col, std::string_view bytes);
  // The frame routines place through PositionCursor in every edition.
  void DrawAt(int row, int col, std::string_view bytes);
  void ApplySchemeColour(int k);
};

}  // namespace common

#endif  // COMMON_SCREEN_COLOURS_H_
