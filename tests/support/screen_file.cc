/*
 * Turns the text of one screen, or of a log of screens, back into Screen values and answers
 * questions about them. Both parsers split the content into lines and hand blocks of 78 lines to
 * ParseLines, which checks the format as it fills the Screen; a log has one header line before
 * each block. The split lines are views into the caller's content, but a Screen copies its rows
 * and so outlives that content.
 */
#include "tests/support/screen_file.h"

#include <cstdio>

#include "platform/cp437.h"

namespace test_support {

namespace {

constexpr int kRows = 25;
constexpr int kCols = 80;
// Line offsets within a block: text 0-24, "--" 25, foreground 26-50, "--" 51, background 52-76,
// cursor 77, so 78 lines.
constexpr int kLinesPerScreen = 3 * kRows + 3;
// A colour is the position of its digit, so "u" is 30; reordering either alphabet would change
// what Foreground and Background return.
constexpr std::string_view kForegrounds = "0123456789abcdefghijklmnopqrstuv";
constexpr std::string_view kBackgrounds = "0123456789abcdef";

// A final newline ends the last line and adds no empty one, so the line counts hold with or
// without it.
std::vector<std::string_view> SplitLines(std::string_view content) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The code points of a UTF-8 text, each as its own UTF-8 string.
std::vector<std::string> Characters(std::string_view text) {
  std::vector<std::string> characters;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t start = pos;
    platform::NextUtf8(text, &pos);
    characters.emplace_back(text.substr(start, pos - start));
  }
  return characters;
}

bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

// Both callers pass a first of at most lines.size(), so the count in the message cannot wrap below
// zero. On failure the Screen may be partly filled; header and wait are left to the caller.
bool ParseLines(const std::vector<std::string_view>& lines, size_t first, Screen* screen,
                std::string* error) {
  if (lines.size() < first + kLinesPerScreen) {
    return Fail(error, "a screen has " + std::to_string(kLinesPerScreen) + " lines, found " +
                           std::to_string(lines.size() - first));
  }
  auto line = [&](int i) { return lines[first + i]; };
  screen->text.clear();
  screen->fg.clear();
  screen->bg.clear();
  for (int r = 0; r < kRows; ++r) {
    std::string_view row = line(r);
    if (Characters(row).size() != kCols) {
      return Fail(error, "text row " + std::to_string(r + 1) + " is not 80 characters");
    }
    // A CR after 80 characters already fails the count above; this refuses one that is itself
    // among the 80.
    if (row.find('\r') != std::string_view::npos) return Fail(error, "a line ends in CR");
    screen->text.emplace_back(row);
  }
  if (line(kRows) != "--" || line(2 * kRows + 1) != "--") {
    return Fail(error, "the colour rows must follow a line \"--\"");
  }
  auto colours = [&](int offset, std::string_view alphabet, std::vector<std::string>* rows,
                     const char* what) {
    for (int r = 0; r < kRows; ++r) {
      std::string_view row = line(offset + r);
      if (row.size() != kCols || row.find_first_not_of(alphabet) != std::string_view::npos) {
        return Fail(error, std::string(what) + " row " + std::to_string(r + 1) +
                               " must be 80 characters from " + std::string(alphabet));
      }
      rows->emplace_back(row);
    }
    return true;
  };
  if (!colours(kRows + 1, kForegrounds, &screen->fg, "foreground")) return false;
  if (!colours(2 * kRows + 2, kBackgrounds, &screen->bg, "background")) return false;
  std::string cursor(line(3 * kRows + 2));
  int row = 0, col = 0;
  char extra = 0;
  // The %c must find nothing, so "cursor 1 1 " is refused, and rebuilding the line refuses what
  // sscanf lets through, such as "cursor 01 5".
  if (std::sscanf(cursor.c_str(), "cursor %d %d%c", &row, &col, &extra) != 2 ||
      cursor != "cursor " + std::to_string(row) + " " + std::to_string(col) || row < 1 ||
      row > kRows || col < 1 || col > kCols) {
    return Fail(error, "bad cursor line \"" + cursor + "\"");
  }
  screen->cursor_row = row;
  screen->cursor_col = col;
  return true;
}

}  // namespace

std::string Screen::At(int row, int col, int width) const {
  std::vector<std::string> characters = Characters(Row(row));
  std::string out;
  // A span is cut at the right edge, but one that starts left of column 1 comes out empty, as the
  // loop stops at once.
  for (int c = col; c < col + width && c >= 1 && c <= static_cast<int>(characters.size()); ++c) {
    out += characters[c - 1];
  }
  return out;
}

int Screen::Foreground(int row, int col) const {
  // Colour rows hold one byte per cell, so col - 1 indexes directly; a cell outside the grid
  // throws std::out_of_range.
  return static_cast<int>(kForegrounds.find(fg.at(row - 1).at(col - 1)));
}

int Screen::Background(int row, int col) const {
  return static_cast<int>(kBackgrounds.find(bg.at(row - 1).at(col - 1)));
}

int Screen::FindRow(std::string_view needle) const {
  for (size_t r = 0; r < text.size(); ++r) {
    if (text[r].find(needle) != std::string::npos) return static_cast<int>(r) + 1;
  }
  return 0;
}

std::string Screen::Dump() const {
  std::string out;
  if (!header.empty()) out += header + "\n";
  for (const std::string& row : text) {
    size_t end = row.find_last_not_of(' ');
    out += row.substr(0, end == std::string::npos ? 0 : end + 1);
    out += '\n';
  }
  out += "cursor " + std::to_string(cursor_row) + " " + std::to_string(cursor_col) + "\n";
  return out;
}

bool ParseScreen(std::string_view content, Screen* screen, std::string* error) {
  std::vector<std::string_view> lines = SplitLines(content);
  // ParseLines asks for at least 78 lines; this exact count also refuses lines after the cursor
  // line.
  if (lines.size() != kLinesPerScreen) {
    return Fail(error, "a screen file has " + std::to_string(kLinesPerScreen) + " lines, found " +
                           std::to_string(lines.size()));
  }
  screen->header.clear();
  screen->wait = 0;
  return ParseLines(lines, 0, screen, error);
}

bool ParseScreenLog(std::string_view content, std::vector<Screen>* screens, std::string* error) {
  std::vector<std::string_view> lines = SplitLines(content);
  screens->clear();
  // Headers stand 79 lines apart, at 0, 79, 158; an empty log has none and gives no screens. On a
  // fault the screens read before it stay in the vector.
  for (size_t i = 0; i < lines.size(); i += kLinesPerScreen + 1) {
    Screen screen;
    std::string header(lines[i]);
    int wait = 0;
    char extra = 0;
    // A wait passes only as a number of 1 or more in plain form: "== wait 0" and "== wait 01" are
    // refused.
    if (header == "== end") {
      wait = 0;
    } else if (std::sscanf(header.c_str(), "== wait %d%c", &wait, &extra) != 1 ||
               header != "== wait " + std::to_string(wait) || wait < 1) {
      return Fail(error, "line " + std::to_string(i + 1) + ": \"" + header +
                             "\" is neither \"== wait N\" nor \"== end\"");
    }
    screen.header = header;
    screen.wait = wait;
    std::string why;
    if (!ParseLines(lines, i + 1, &screen, &why)) {
      return Fail(error, "screen at line " + std::to_string(i + 1) + ": " + why);
    }
    screens->push_back(std::move(screen));
  }
  return true;
}

}  // namespace test_support
