// Frames, boxes, the standard header and the screen save and restore.
#include "common/screen_frames.h"

#include <algorithm>
#include <cmath>

#include "common/basic_text.h"
#include "common/editions.h"
#include "platform/coding.h"

namespace common {

using namespace glyph;
// --- Frames -----------------------------------------------------------------

// Corners and rules of a frame from (1, 1) to (bottom, right), with a
// separator row when separator_row is not 0.
void ScreenFrames::DrawOutline(int right, int bottom, int separator_row) {
  int inner = right - 2;
  DrawAt(1, 1, kTopLeft + Repeat(kHorizontal, inner) + kTopRight);
  for (state.LoopRow = 2; state.LoopRow <= bottom - 1; ++state.LoopRow) {
    DrawAt(state.LoopRow, 1, std::string(1, kVertical));
    DrawAt(state.LoopRow, right, std::string(1, kVertical));
  }
  DrawAt(bottom, 1, kBottomLeft + Repeat(kHorizontal, inner) + kBottomRight);
  // Drawn last, so that the tees replace the side characters already standing at both ends of that
  // row.
  if (separator_row != 0) {
    DrawAt(separator_row, 1, kTeeRight + Repeat(kHorizontal, inner) + kTeeLeft);
  }
}

// Fills columns col to col + count - 1 in the current colour; 78 from column 2 end at 79, just
// inside an 80 wide frame. The loop runs on LoopRow, so a caller can't be looping on it too.
void ScreenFrames::DrawBand(int first_row, int last_row, int col, int count) {
  for (state.LoopRow = first_row; state.LoopRow <= last_row; ++state.LoopRow) {
    DrawAt(state.LoopRow, col, Repeat(kFullBlock, count));
  }
}

void ScreenFrames::DrawFrame80() {
  if (traits().frames_b) return DrawFrame80B();
  ColourYellowOnBlack();
  DrawOutline(80, 22, 4);
  ColourBlueOnBlue();
  DrawBand(2, 3, 2, 78);
  SetBrightText();
}

// Only the foreground is set here, so the frame stands on whatever background was current; the
// same holds for the other B frames.
void ScreenFrames::DrawFrame80B() {
  SetForeground(15);
  DrawOutline(80, 22, 4);
  SetForeground(7);
  DrawBand(2, 3, 2, 78);
  SetBrightText();
}

void ScreenFrames::DrawFrame79Tall() {
  if (traits().frames_b) return DrawFrame79TallB();
  ColourYellowOnBlack();
  DrawOutline(79, 21, 5);
  ColourBlueOnBlue();
  DrawBand(2, 4, 3, 75);
  SetBrightText();
}

void ScreenFrames::DrawFrame79TallB() {
  SetForeground(15);
  DrawOutline(79, 21, 5);
  SetForeground(7);
  DrawBand(2, 4, 3, 75);
  SetBrightText();
}

void ScreenFrames::DrawFrame79() {
  if (traits().frames_b) return DrawFrame79B();
  ColourYellowOnBlack();
  DrawOutline(79, 21, 4);
  ColourBlueOnBlue();
  DrawBand(2, 3, 3, 75);
  // Ends at 7 on 0, unlike DrawFrame80, which leaves 15 on 1 for text on the band.
  ColourNormal();
}

void ScreenFrames::DrawFrame79B() {
  SetForeground(15);
  DrawOutline(79, 21, 4);
  SetForeground(7);
  DrawBand(2, 3, 3, 75);
  SetNormalText();
}

void ScreenFrames::DrawFrame80Plain() {
  if (traits().frames_b) return DrawFrame80PlainB();
  ColourYellowOnBlack();
  DrawOutline(80, 22, 0);
  SetBrightText();
}

void ScreenFrames::DrawFrame80PlainB() {
  SetForeground(15);
  DrawOutline(80, 22, 0);
  SetBrightText();
}

void ScreenFrames::DrawHeaderBox() {
  if (traits().frames_b) return DrawHeaderBoxB();
  ColourYellowOnBlack();
  DrawOutline(80, 6, 4);
  ColourBlueOnBlue();
  DrawBand(2, 3, 2, 78);
  ColourWhiteOnBlue();
  DrawAt(5, 2, Repeat(kLightShade, 78));
}

void ScreenFrames::DrawHeaderBoxB() {
  SetForeground(15);
  DrawOutline(80, 6, 4);
  SetForeground(7);
  DrawBand(2, 3, 2, 78);
  SetForeground(15);
  DrawAt(5, 2, Repeat(kLightShade, 78));
}

// Takes its colour from the caller. The top row closes with full blocks at columns 1 and 80, the
// bottom row is half blocks all the way.
void ScreenFrames::DrawBlockFrameShape() {
  DrawAt(1, 1, kFullBlock + Repeat(kUpperHalf, 78) + kFullBlock);
  for (state.LoopRow = 2; state.LoopRow <= 21; ++state.LoopRow) {
    DrawAt(state.LoopRow, 1, std::string(1, kFullBlock));
    DrawAt(state.LoopRow, 80, std::string(1, kFullBlock));
  }
  DrawAt(22, 1, Repeat(kUpperHalf, 80));
}

void ScreenFrames::DrawBlockFrame() {
  if (traits().frames_b) return DrawBlockFrameB();
  ColourBlueOnBlue();
  DrawBlockFrameShape();
}

void ScreenFrames::DrawBlockFrameB() { DrawBlockFrameShape(); }

void ScreenFrames::FillScreenBlue() {
  ColourBlueOnBlue();
  for (state.LoopRow = 1; state.LoopRow <= 23; ++state.LoopRow) {
    DrawAt(state.LoopRow, 1, Repeat(kFullBlock, 80));
  }
  ColourNormal();
}

// Reads ScreenRow for the row but overwrites ScreenCol with 2.
void ScreenFrames::DrawRuleLine() { DrawAt(state.ScreenRow, 2, Repeat(kLowerHalf, 77)); }

// A single-line box around a blank inside in white on grey. The top row (with
// both its corners) and the left side take one colour, the right side and the
// bottom row the other.
void ScreenFrames::DrawBoxWithEdges(int top_left_fg, int bottom_right_fg) {
  int top = state.BoxTop;
  int left = state.BoxLeft;
  // BoxHeight and BoxWidth measure the inside: a top of 10 with height 2 puts the bottom edge at
  // 13. A height of 0 leaves the two edges on adjoining rows.
  int bottom = top + state.BoxHeight + 1;
  int right = left + state.BoxWidth + 1;
  SetColour(top_left_fg, 7);
  DrawAt(top, left, kTopLeft + Repeat(kHorizontal, state.BoxWidth) + kTopRight);
  for (state.LoopRow = top + 1; state.LoopRow < bottom; ++state.LoopRow) {
    SetColour(top_left_fg, 7);
    DrawAt(state.LoopRow, left, std::string(1, kVertical));
    SetColour(15, 7);
    // Written without placing the cursor, which stands just after the left side; nothing may move
    // it between the two writes.
    screen().Write(Repeat(' ', state.BoxWidth));
    SetColour(bottom_right_fg, 7);
    DrawAt(state.LoopRow, right, std::string(1, kVertical));
  }
  // The bottom-left corner closes the left edge and takes its colour.
  SetColour(top_left_fg, 7);
  DrawAt(bottom, left, std::string(1, kBottomLeft));
  SetColour(bottom_right_fg, 7);
  screen().Write(Repeat(kHorizontal, state.BoxWidth) + kBottomRight);
}

void ScreenFrames::DrawRaisedBox() { DrawBoxWithEdges(15, 0); }

void ScreenFrames::DrawSunkenBox() { DrawBoxWithEdges(0, 15); }

// --- Header -----------------------------------------------------------------

void ScreenFrames::DrawHeaderText(bool expand_year) {
  std::string& year = state.HeaderYear;
  // year refers to the state field, so the four digits stay there and a second draw finds nothing
  // to expand. The comparison is of text: "79" becomes 2079 and "80" becomes 1980.
  if (expand_year && year.size() == 2) year = (year < "80" ? "20" : "19") + year;
  WriteAt(2, 3, state.HeaderDay + "-" + state.HeaderMonth + "-" + year);
  state.CenterText = state.ScreenTitle;
  state.CenterWidth = 79;
  // CenterColumn is shared by both texts, so each must be written before the next is centred.
  ComputeCenterColumn();
  WriteAt(2, state.CenterColumn, state.ScreenTitle);
  WriteAt(3, 3, state.ScreenSubtitle);
  state.CenterText = state.CompanyName;
  state.CenterWidth = 79;
  ComputeCenterColumn();
  WriteAt(3, state.CenterColumn, state.CompanyName);
  ColourNormal();
}

void ScreenFrames::DrawScreenHeader() {
  switch (traits().header) {
    case HeaderForm::kTwoDigitYear:
      return DrawScreenHeaderTwoDigitYear();
    case HeaderForm::kB:
      return DrawScreenHeaderB();
    case HeaderForm::kC:
      return DrawScreenHeaderC();
    case HeaderForm::kA:
      break;
  }
  ColourWhiteOnBlue();
  DrawHeaderText(true);
}

void ScreenFrames::DrawScreenHeaderTwoDigitYear() {
  // The year is printed as it stands and HeaderYear keeps its length.
  ColourYellowOnBlue();
  DrawHeaderText(false);
}

void ScreenFrames::DrawScreenHeaderB() {
  ColourBlackOnGrey();
  DrawHeaderText(true);
}

void ScreenFrames::DrawScreenHeaderC() {
  ColourYellowOnBlue();
  DrawHeaderText(false);
}

// --- Screen save and restore ------------------------------------------------

void ScreenFrames::SaveScreen(std::string& buffer, int) {
  // Two bytes for each of 25 x 80 cells; the loops write by index, so the size must match the
  // screen's rows and columns.
  buffer.assign(4000, '\0');
  size_t i = 0;
  for (int row = 1; row <= platform::TextScreen::kRows; ++row) {
    for (int col = 1; col <= platform::TextScreen::kCols; ++col) {
      const platform::Cell& cell = screen().At(row, col);
      // Bits 0-3 hold the foreground, 4-6 the background and 7 the blink of foregrounds from 16
      // up: 30 on 4 gives 14 + 64 + 128 = 206.
      int attribute = (cell.fg & 15) | ((cell.bg & 7) << 4) | (cell.fg >= 16 ? 0x80 : 0);
      buffer[i++] = static_cast<char>(cell.ch);
      buffer[i++] = static_cast<char>(attribute);
    }
  }
}

void ScreenFrames::RestoreScreen(const std::string& buffer, int) {
  platform::TextScreen& s = screen();
  // Writing the cells moves the cursor and changes the colour, so both are kept here and put back
  // at the end.
  int row = s.row(), col = s.col(), fg = s.fg(), bg = s.bg();
  size_t i = 0;
  for (int r = 1; r <= platform::TextScreen::kRows; ++r) {
    // A buffer that is too short ends the restore at its last full pair; the cells beyond keep
    // what they show, and an empty buffer changes nothing.
    for (int c = 1; c <= platform::TextScreen::kCols && i + 1 < buffer.size(); ++c, i += 2) {
      char ch = buffer[i];
      uint8_t attribute = static_cast<uint8_t>(buffer[i + 1]);
      // Reverses the packing in SaveScreen: 206 gives 14 + 16 = 30 on 4.
      s.SetColour((attribute & 15) | ((attribute & 0x80) ? 16 : 0), (attribute >> 4) & 7);
      s.Locate(r, c);
      // A saved screen holds no byte 7 (writing it only sounds the bell).
      s.Write(std::string_view(ch == 7 ? " " : &ch, 1));
    }
  }
  s.SetColour(fg, bg);
  s.Locate(row, col);
}

}  // namespace common
