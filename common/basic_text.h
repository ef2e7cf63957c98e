// Small text helpers: 1-based substrings that yield empty text past the
// end, runs of one character, and the frame glyphs of code page 437.
#ifndef COMMON_BASIC_TEXT_H_
#define COMMON_BASIC_TEXT_H_

#include <string>
#include <string_view>

namespace common {

// Characters start to start + length - 1 (from 1) of text; what lies past the
// end is left out.
inline std::string Mid(std::string_view text, int start, int length) {
  if (start < 1) start = 1;
  if (length <= 0 || static_cast<size_t>(start) > text.size()) return {};
  return std::string(text.substr(start - 1, length));
}

inline std::string Repeat(char c, int n) { return n > 0 ? std::string(n, c) : std::string(); }

// Code page 437 bytes of the frames and blocks.
namespace glyph {
constexpr char kTopLeft = '\xDA';      // ┌
constexpr char kHorizontal = '\xC4';   // ─
constexpr char kTopRight = '\xBF';     // ┐
constexpr char kVertical = '\xB3';     // │
constexpr char kBottomLeft = '\xC0';   // └
constexpr char kBottomRight = '\xD9';  // ┘
constexpr char kTeeRight = '\xC3';     // ├
constexpr char kTeeLeft = '\xB4';      // ┤
constexpr char kFullBlock = '\xDB';    // █
constexpr char kUpperHalf = '\xDF';    // ▀
constexpr char kLowerHalf = '\xDC';    // ▄
constexpr char kLightShade = '\xB0';   // ░
}  // namespace glyph

}  // namespace common

#endif  // COMMON_BASIC_TEXT_H_
