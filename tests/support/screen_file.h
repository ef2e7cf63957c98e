// The screens a headless program writes (VELOR_SCREEN) and logs
// (VELOR_SCREEN_LOG), read back for tests: 25 text rows of 80 characters,
// "--", 25 foreground rows, "--", 25 background rows, "cursor ROW COL";
// in the log each screen follows a line "== wait N" or "== end".
#ifndef TESTS_SUPPORT_SCREEN_FILE_H_
#define TESTS_SUPPORT_SCREEN_FILE_H_

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

struct Screen {
  std::string header;             // "== wait N" or "== end" in a log; empty for the final screen
  int wait = 0;                   // the N of "== wait N", 0 otherwise
  std::vector<std::string> text;  // 25 rows of 80 characters, UTF-8
  std::vector<std::string> fg;    // 25 rows of 80 from "0123456789abcdefghijklmnopqrstuv"
  std::vector<std::string> bg;    // 25 rows of 80 from "0123456789abcdef"
  int cursor_row = 1;
  int cursor_col = 1;

  bool is_end() const { return header == "== end"; }
  // Rows and columns count from 1.
  const std::string& Row(int row) const { return text.at(row - 1); }
  // The UTF-8 text of width cells from row, col.
  std::string At(int row, int col, int width) const;
  // Colours 0-31 (16 and above blinking) and 0-15 of a cell.
  int Foreground(int row, int col) const;
  int Background(int row, int col) const;
  // The first row (from 1) holding text, or 0.
  int FindRow(std::string_view needle) const;
  bool Contains(std::string_view needle) const { return FindRow(needle) != 0; }
  // The rows without trailing blanks, one per line (for failure messages).
  std::string Dump() const;
};

// One screen file. Returns false and says why in *error when the text does
// not follow the format.
bool ParseScreen(std::string_view content, Screen* screen, std::string* error);
// A screen log: the screens in the order written.
bool ParseScreenLog(std::string_view content, std::vector<Screen>* screens, std::string* error);

}  // namespace test_support

#endif  // TESTS_SUPPORT_SCREEN_FILE_H_
