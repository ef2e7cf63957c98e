#include "platform/terminal_text.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <sstream>

#include "platform/cp437.h"

namespace platform {

namespace {

// Rows of 16 bytes, from 0x00; 0x20-0x7E are themselves.
constexpr char kStandIns[] =
    " oo****.#o#*****"   // 00
    "><|!PS_|^v><L-^v"   // 10
    " !\"#$%&'()*+,-./"  // 20
    "0123456789:;<=>?"   // 30
    "@ABCDEFGHIJKLMNO"   // 40
    "PQRSTUVWXYZ[\\]^_"  // 50
    "`abcdefghijklmno"   // 60
    "pqrstuvwxyz{|}~^"   // 70
    "CueaaaaceeeiiiAA"   // 80
    "EeAooouuyOUcLYPf"   // 90
    "aiounNao?--//!<>"   // A0
    ":%#|++++++|+++++"   // B0
    "++++-++++++++=++"   // C0
    "+++++++++++#####"   // D0
    "aBGpSsutFOOd8fen"   // E0
    "=+><||/~o..vn2# ";  // F0
static_assert(sizeof kStandIns == 257);

bool IsUtf8Codeset() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr &&
         (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

}  // namespace

char Cp437StandIn(uint8_t b) { return kStandIns[b]; }

CharacterChoice ChooseCharacters(const std::function<bool(const char*)>& set_ctype,
                                 const std::function<bool()>& codeset_is_utf8) {
  // The empty name takes the locale from the environment. The order matters: codeset_is_utf8 looks
  // at the locale set_ctype has just set.
  if (set_ctype("") && codeset_is_utf8()) return {};
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (set_ctype(name) && codeset_is_utf8()) return {true, name};
  }
  // A failed try may have left another locale set, so the environment's is put back.
  set_ctype("");
  return {false, ""};
}

CharacterChoice SetUpTerminalCharacters() {
  return ChooseCharacters(
      [](const char* name) { return std::setlocale(LC_CTYPE, name) != nullptr; }, IsUtf8Codeset);
}

int TerminalColour(int pc_colour) {
  // Blue and red swap bits 0 and 2, and the bright bit stays: PC 12 (bright red) gives 1 + 8 = 9.
  static constexpr int kOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kOrder[pc_colour & 7] + (pc_colour & 8);
}

std::string ScreenCopy(const TextScreen& screen, int width, const CharacterChoice& characters,
                       const TerminalLook& look) {
  int cols = width < TextScreen::kCols ? width : TextScreen::kCols;
  std::string out;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    // Forces the first cell to set its colours, as the row before ended with a reset.
    int shown_fg = -1, shown_bg = -1;
    for (int col = 1; col <= cols; ++col) {
      const Cell& cell = screen.At(row, col);
      if (cell.fg != shown_fg || cell.bg != shown_bg) {
        shown_fg = cell.fg;
        shown_bg = cell.bg;
        int fg = cell.fg & 15, bg = cell.bg & 15;
        // Blink, bold and reverse are only switched on below, so the reset must come first.
        out += look.normal;
        if (cell.fg & 16) out += look.blink;
        if (look.colours >= 16) {
          out += look.foreground(TerminalColour(fg)) + look.background(TerminalColour(bg));
        } else if (look.colours >= 8) {
          if (fg & 8) out += look.bold;
          out += look.foreground(TerminalColour(fg & 7)) + look.background(TerminalColour(bg & 7));
        } else {
          if (fg & 8) out += look.bold;
          if (bg != 0) out += look.reverse;
        }
      }
      if (characters.utf8) {
        AppendUtf8(Cp437ToUnicode(cell.ch), &out);
      } else {
        out += Cp437StandIn(cell.ch);
      }
    }
    out += look.normal + "\n";
  }
  return out;
}

std::vector<std::string> TooSmallNotice(int cols, int rows) {
  std::ostringstream text;
  text << "The window is " << cols << " x " << rows << "; the program needs " << TextScreen::kCols
       << " x " << TextScreen::kRows << ". Make the window larger to go on.";
  std::vector<std::string> lines;
  std::istringstream words(text.str());
  std::string word, line;
  // With a width of 0 the cutting loop below would never end.
  int width = cols > 0 ? cols : 1;
  while (words >> word) {
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    // Cuts a word wider than the window: at width 5, "window" gives the line "windo" and "w"
    // starts the next.
    while (static_cast<int>(line.size()) > width) {
      lines.push_back(line.substr(0, width));
      line.erase(0, width);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace platform
