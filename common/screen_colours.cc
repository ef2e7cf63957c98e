// Cursor placement, colours and the shaded area.
#include "common/screen_colours.h"

#include <algorithm>
#include <cmath>

#include "common/basic_text.h"
#include "common/editions.h"
#include "platform/coding.h"

namespace common {

using namespace glyph;

// The direct branch leaves ScreenRow, ScreenCol and the cursor's visibility as they were, so what
// the state holds after a WriteAt depends on the edition.
void ScreenColours::PlaceAt(int row, int col) {
  if (traits().place_through_cursor) {
    state.ScreenRow = row;
    state.ScreenCol = col;
    PositionCursor();
  } else {
    screen().Locate(row, col);
  }
}

void ScreenColours::WriteAt(int row, int col, std::string_view bytes) {
  PlaceAt(row, col);
  screen().Write(bytes);
}

void ScreenColours::DrawAt(int row, int col, std::string_view bytes) {
  state.ScreenRow = row;
  state.ScreenCol = col;
  PositionCursor();
  screen().Write(bytes);
}


void ScreenColours::PositionCursor() {
  screen().Locate(state.ScreenRow, state.ScreenCol);
  screen().SetCursorVisible(true);
}

void ScreenColours::ClearScreen() { screen().Clear(); }

void ScreenColours::SetBrightText() { SetForeground(15); }

void ScreenColours::SetNormalText() { SetForeground(7); }

void ScreenColours::SetForeground(int fg) { screen().SetForeground(fg); }

// Half the free width, rounded down, goes to the left: 15 characters in 79 leave 64, so the text
// starts at column 33; an odd rest of 63 gives 32. Blanks in the text count as part of its length.
void ScreenColours::ComputeCenterColumn() {
  int free = state.CenterWidth - static_cast<int>(state.CenterText.size());
  // A text wider than the width would start left of column 1.
  state.CenterColumn = std::max(1, static_cast<int>(std::floor(free / 2.0)) + 1);
  // The position goes back to 1, 1 as a side effect, so callers place the cursor again before they
  // write.
  state.ScreenRow = 1;
  state.ScreenCol = 1;
}

void ScreenColours::ShadeArea() {
  // LoopRow is shared state and ends one past the last row; a ShadeTop greater than ShadeBottom
  // draws nothing.
  for (state.LoopRow = state.ShadeTop; state.LoopRow <= state.ShadeBottom; ++state.LoopRow) {
    WriteAt(state.LoopRow, state.ShadeLeft, Repeat(kLightShade, state.ShadeWidth));
  }
}

// --- Colour presets ---------------------------------------------------------

void ScreenColours::ColourWhiteOnRed() { SetColour(traits().alternative_colours ? 14 : 15, 4); }
void ScreenColours::ColourWhiteOnBlue() { SetColour(traits().alternative_colours ? 14 : 15, 1); }
void ScreenColours::ColourWhiteOnGrey() { SetColour(traits().alternative_colours ? 1 : 15, 7); }
void ScreenColours::ColourYellowOnBlack() { SetColour(14, 0); }
void ScreenColours::ColourBlackOnGrey() { SetColour(0, 7); }
void ScreenColours::ColourNormal() { SetColour(7, 0); }
void ScreenColours::ColourBlueOnRed() { SetColour(1, 4); }
void ScreenColours::ColourBlueOnBlue() { SetColour(1, 1); }
// Foregrounds from 16 up blink: 30 is colour 14 plus 16.
void ScreenColours::ColourBlinkYellowOnRed() { SetColour(30, 4); }
void ScreenColours::ColourBlinkYellowOnBlue() { SetColour(30, 1); }
void ScreenColours::ColourBlinkYellowOnBlack() { SetColour(30, 0); }
void ScreenColours::ColourRedOnBlue() { SetColour(4, 1); }
void ScreenColours::ColourRedOnGrey() { SetColour(4, 7); }
void ScreenColours::ColourRedOnRed() { SetColour(4, 4); }
void ScreenColours::ColourYellowOnRed() { SetColour(14, 4); }
void ScreenColours::ColourYellowOnBlue() { SetColour(14, 1); }
void ScreenColours::ColourBlueOnGrey() { SetColour(1, 7); }

void ScreenColours::ApplySchemeColour(int k) {
  // Each pair takes four digits, two for the foreground and two for the background, counted from
  // 1: pair 2 reads digits 5-6 and 7-8. An empty scheme yields 0 for both.
  int fg = static_cast<int>(platform::Val(Mid(state.ColourScheme, 4 * k - 3, 2)));
  int bg = static_cast<int>(platform::Val(Mid(state.ColourScheme, 4 * k - 1, 2)));
  SetColour(fg, bg);
}

void ScreenColours::ApplySchemeBackground() {
  int bg = static_cast<int>(platform::Val(Mid(state.ColourScheme, 3, 2)));
  SetColour(bg, bg);
}

}  // namespace common
