/*
 * Keeps the grid of cells, the cursor and the current colours, and turns written bytes into cells.
 * Filling column 80 only marks a wrap as pending: the next printed byte or line end moves down,
 * while Locate and Clear cancel it.
 */
#include "platform/text_screen.h"

#include <algorithm>

namespace platform {

TextScreen::TextScreen() { Clear(); Locate(1, 1); }

void TextScreen::Clear() {
  for (auto& line : cells_) line.fill(Cell{' ', static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)});
  row_ = col_ = 1;
  wrap_pending_ = false;
  ++generation_;
  if (on_change_) on_change_();
}

void TextScreen::Locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  wrap_pending_ = false;
  ++generation_;
}

void TextScreen::SetColour(int fg, int bg) {
  SetForeground(fg);
  SetBackground(bg);
}

// The mask wraps rather than clamps: 33 becomes 1.
void TextScreen::SetForeground(int fg) { fg_ = fg & 31; }
void TextScreen::SetBackground(int bg) { bg_ = bg & 15; }

void TextScreen::SetCursorShape(int start, int end) {
  cursor_start_ = start;
  cursor_end_ = end;
  ++generation_;
}

void TextScreen::Write(std::string_view bytes) {
  for (char c : bytes) {
    uint8_t b = static_cast<uint8_t>(c);
    if (b == 7) {
      ++bells_;
      continue;
    }
    // Wrapping this late lets a byte fill the last cell of row 25 without scrolling the screen.
    if (wrap_pending_) NewLine();
    cells_[row_ - 1][col_ - 1] = Cell{b, static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)};
    if (col_ == kCols) {
      wrap_pending_ = true;
    } else {
      ++col_;
    }
  }
  ++generation_;
  // The listener runs once for the whole text, when cells and cursor are final.
  if (on_change_) on_change_();
}

void TextScreen::NewLine() {
  wrap_pending_ = false;
  col_ = 1;
  if (row_ == kRows) {
    Scroll();
  } else {
    ++row_;
  }
  ++generation_;
}

void TextScreen::Scroll() {
  // Going from the top down copies each row before it is overwritten.
  for (int r = 0; r + 1 < kRows; ++r) cells_[r] = cells_[r + 1];
  cells_[kRows - 1].fill(Cell{' ', static_cast<uint8_t>(fg_), static_cast<uint8_t>(bg_)});
}

std::string TextScreen::Text(int row, int col, int width) const {
  std::string out;
  for (int c = col; c < col + width && c <= kCols; ++c) out.push_back(static_cast<char>(At(row, c).ch));
  return out;
}

}  // namespace platform
