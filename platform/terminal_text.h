// What the terminal front end writes besides the curses drawing, kept
// apart so that it can be tested without a terminal: the characters it
// can rely on under the locale in force, plain stand-ins when no UTF-8
// character type exists, the copy of the last screen that stays on the
// terminal after the end, and the notice of a window too small.
#ifndef PLATFORM_TERMINAL_TEXT_H_
#define PLATFORM_TERMINAL_TEXT_H_

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/text_screen.h"

namespace platform {

// A plain ASCII character that stands in for a code page 437 byte: the
// byte itself for printable ASCII, '+', '-', '=' and '|' for the frame
// lines, '#' and the like for shades and blocks, the bare letter for an
// accented one.
char Cp437StandIn(uint8_t b);

// How characters reach the terminal.
struct CharacterChoice {
  bool utf8 = true;   // false: the stand-ins
  std::string ctype;  // the LC_CTYPE taken when the locale's was not UTF-8
};

// Keeps the locale's character type when it is UTF-8 (codeset() says so
// after set_ctype("")); otherwise takes the first UTF-8 one of a short list
// that set_ctype accepts; with none, the locale's and the stand-ins.
CharacterChoice ChooseCharacters(const std::function<bool(const char*)>& set_ctype,
                                 const std::function<bool()>& codeset_is_utf8);

// The same on the process: setlocale(LC_CTYPE, ...).
CharacterChoice SetUpTerminalCharacters();

// The terminal colour (0-15, in the terminal's order: red before blue) of
// a PC colour (0-15, blue first).
int TerminalColour(int pc_colour);

// The terminal's ways of changing the look of text, from its terminfo
// entry; an empty text is a capability the terminal lacks.
struct TerminalLook {
  int colours = 0;                             // how many the terminal has
  std::function<std::string(int)> foreground;  // setaf of a terminal colour
  std::function<std::string(int)> background;  // setab
  std::string normal;                          // sgr0
  std::string bold;
  std::string blink;
  std::string reverse;
};

// The screen as text for the terminal: each row cut to width columns, each
// cell in its colours (bright foregrounds in bold on an 8-colour
// terminal), each row ending in the normal look and a line end, so that the
// next line starts below the screen.
std::string ScreenCopy(const TextScreen& screen, int width, const CharacterChoice& characters,
                       const TerminalLook& look);

// The notice shown instead of the screen while the window is smaller than
// 80 x 25, in lines of at most cols characters.
std::vector<std::string> TooSmallNotice(int cols, int rows);

}  // namespace platform

#endif  // PLATFORM_TERMINAL_TEXT_H_
