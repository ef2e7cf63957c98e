// The 80 x 25 text screen: cells of a code page 437 byte and a colour, a
// cursor and the current colour. The model is the truth; front ends only
// show it.
#ifndef PLATFORM_TEXT_SCREEN_H_
#define PLATFORM_TEXT_SCREEN_H_

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct Cell {
  uint8_t ch = ' ';
  uint8_t fg = 7;  // 0-31; 16 and above blink
  uint8_t bg = 0;  // 0-15
  bool operator==(const Cell&) const = default;
};

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  TextScreen();

  // Blanks in the current colours everywhere; cursor to 1, 1.
  void Clear();
  // Rows and columns count from 1; values outside the screen are clamped.
  void Locate(int row, int col);
  void SetColour(int fg, int bg);
  void SetForeground(int fg);
  void SetBackground(int bg);
  void SetCursorVisible(bool visible) { cursor_visible_ = visible; }
  // Scan lines of the cursor shape (0-8 full block, 7-8 low cursor).
  void SetCursorShape(int start, int end);

  // Writes bytes at the cursor in the current colour. Byte 7 sounds the
  // bell and writes nothing; a byte past column 80 goes on at column 1 of
  // the next row; leaving row 25 scrolls.
  void Write(std::string_view bytes);
  // Line end: column 1 of the next row, scrolling below row 25.
  void NewLine();
  void WriteLine(std::string_view bytes) {
    Write(bytes);
    NewLine();
  }

  const Cell& At(int row, int col) const { return cells_[row - 1][col - 1]; }
  // The text of a row (code page 437 bytes), columns col to col + width - 1.
  std::string Text(int row, int col = 1, int width = kCols) const;
  int row() const { return row_; }
  int col() const { return col_; }
  int fg() const { return fg_; }
  int bg() const { return bg_; }
  bool cursor_visible() const { return cursor_visible_; }
  int cursor_start() const { return cursor_start_; }
  int cursor_end() const { return cursor_end_; }
  // Bells sounded so far; front ends ring the ones they have not seen.
  int bells() const { return bells_; }
  // Grows with every change, so a front end knows when to redraw.
  uint64_t generation() const { return generation_; }
  // Called after each write and clear, so that a front end can show a
  // screen that changes while the program neither polls nor waits.
  void SetChangeListener(std::function<void()> listener) { on_change_ = std::move(listener); }

 private:
  void Scroll();

  std::array<std::array<Cell, kCols>, kRows> cells_;
  int row_ = 1;
  int col_ = 1;
  bool wrap_pending_ = false;  // the last byte went into column 80
  int fg_ = 7;
  int bg_ = 0;
  bool cursor_visible_ = true;
  int cursor_start_ = 7;
  int cursor_end_ = 8;
  int bells_ = 0;
  uint64_t generation_ = 0;
  std::function<void()> on_change_;
};

}  // namespace platform

#endif  // PLATFORM_TEXT_SCREEN_H_
