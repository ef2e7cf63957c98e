#include "platform/terminal_display.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <errno.h>
#include <stdio.h>
#include <unistd.h>

#include <clocale>

#include "platform/cp437.h"
#include "platform/env.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

// The PC's colour order (blue before red) to the curses one.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short Colour16(int pc_colour) {
  return static_cast<short>(kCursesColour[pc_colour & 7] + ((pc_colour & 8) ? 8 : 0));
}

}  // namespace

std::optional<Key> MapTerminalKey(bool is_key_code, uint32_t code) {
  if (is_key_code) {
    int key = static_cast<int>(code);
    if (key >= KEY_F(1) && key <= KEY_F(10)) {
      return Key{true, static_cast<uint8_t>(kScanF1 + (key - KEY_F(1)))};
    }
    switch (key) {
      case KEY_UP:
        return Key{true, kScanUp};
      case KEY_DOWN:
        return Key{true, kScanDown};
      case KEY_LEFT:
        return Key{true, kScanLeft};
      case KEY_RIGHT:
        return Key{true, kScanRight};
      case KEY_HOME:
        return Key{true, kScanHome};
      case KEY_END:
        return Key{true, kScanEnd};
      case KEY_PPAGE:
        return Key{true, kScanPgUp};
      case KEY_NPAGE:
        return Key{true, kScanPgDn};
      case KEY_IC:
        return Key{true, kScanIns};
      case KEY_DC:
        return Key{true, kScanDel};
      case KEY_BACKSPACE:
        return Key{false, 8};
      case KEY_ENTER:
        return Key{false, 13};
      default:
        return std::nullopt;
    }
  }
  if (code == 127) return Key{false, 8};
  if (code == '\n') return Key{false, 13};
  std::optional<uint8_t> b = UnicodeToCp437(static_cast<char32_t>(code));
  if (!b || *b == 0) return std::nullopt;
  return Key{false, *b};
}

TerminalDisplay::TerminalDisplay() {
  // The terminal's character set comes from the locale; numbers keep the
  // C form, since reports and files are written with snprintf.
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  // A lone Esc is a key of its own here, not the start of a sequence to
  // wait long for.
  set_escdelay(25);
  SCREEN* terminal = newterm(nullptr, stdout, stdin);
  if (terminal == nullptr) {
    const char* term = std::getenv("TERM");
    throw SettingError(std::string("cannot use the terminal (TERM=") + (term ? term : "") + ")");
  }
  terminal_ = terminal;
  set_term(terminal);
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  SetUpColours();
}

TerminalDisplay::~TerminalDisplay() {
  if (!suspended_) endwin();
  std::fflush(stdout);
  delscreen(static_cast<SCREEN*>(terminal_));
}

void TerminalDisplay::SetUpColours() {
  if (!has_colors() || start_color() == ERR) return;
  if (COLORS >= 16 && COLOR_PAIRS > 256) {
    colours_ = Colours::kSixteen;
    for (int bg = 0; bg < 16; ++bg) {
      for (int fg = 0; fg < 16; ++fg)
        init_pair(static_cast<short>(1 + bg * 16 + fg), Colour16(fg), Colour16(bg));
    }
    return;
  }
  // Eight colours, bright ones through bold. Pair 0 is white on black and
  // cannot be changed, so pair numbers run bg * 8 + (fg ^ 7).
  colours_ = Colours::kEight;
  for (int pair = 1; pair < 64 && pair < COLOR_PAIRS; ++pair) {
    init_pair(static_cast<short>(pair), static_cast<short>((pair % 8) ^ 7),
              static_cast<short>(pair / 8));
  }
}

void TerminalDisplay::CellLook(int fg, int bg, unsigned* attrs, short* pair) const {
  attr_t a = A_NORMAL;
  if (fg & 16) a |= A_BLINK;
  fg &= 15;
  bg &= 15;
  switch (colours_) {
    case Colours::kSixteen:
      *pair = static_cast<short>(1 + bg * 16 + fg);
      break;
    case Colours::kEight:
      // See SetUpColours for the numbering; a bright background has no
      // colour of its own here.
      if (fg & 8) a |= A_BOLD;
      *pair = static_cast<short>(kCursesColour[bg & 7] * 8 + (kCursesColour[fg & 7] ^ 7));
      if (*pair >= COLOR_PAIRS) *pair = 0;
      break;
    case Colours::kNone:
      if (fg & 8) a |= A_BOLD;
      if (bg != 0) a |= A_REVERSE;
      *pair = 0;
      break;
  }
  *attrs = static_cast<unsigned>(a);
}

void TerminalDisplay::Draw(const TextScreen& screen) {
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      const Cell& cell = screen.At(row, col);
      wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
      unsigned attrs;
      short pair;
      CellLook(cell.fg, cell.bg, &attrs, &pair);
      cchar_t shown;
      setcchar(&shown, text, static_cast<attr_t>(attrs), pair, nullptr);
      // The last cell of the last row returns ERR (the cursor cannot move
      // on), but it is drawn.
      mvadd_wch(row - 1, col - 1, &shown);
    }
  }
  if (screen.cursor_visible()) {
    // A cursor that starts at the top scan lines is the PC's block cursor.
    curs_set(screen.cursor_start() <= 1 ? 2 : 1);
  } else {
    curs_set(0);
  }
  move(screen.row() - 1, screen.col() - 1);
  refresh();
  drawn_ = true;
  drawn_generation_ = screen.generation();
  last_draw_ = std::chrono::steady_clock::now();
}

void TerminalDisplay::Update(const TextScreen& screen, bool force) {
  if (suspended_) return;
  for (; bells_seen_ < screen.bells(); ++bells_seen_) beep();
  if (drawn_ && screen.generation() == drawn_generation_) return;
  if (!force && drawn_ && std::chrono::steady_clock::now() - last_draw_ < kMinimumInterval) return;
  Draw(screen);
}

void TerminalDisplay::Suspend() {
  if (suspended_) return;
  endwin();
  std::fflush(stdout);
  suspended_ = true;
}

void TerminalDisplay::Resume(const TextScreen& screen) {
  suspended_ = false;
  // A child wrote over the terminal: everything is drawn again.
  clearok(curscr, TRUE);
  bells_seen_ = screen.bells();
  Draw(screen);
}

std::optional<Key> TerminalKeySource::Read(bool wait, bool* got_nothing) {
  nodelay(stdscr, wait ? FALSE : TRUE);
  wint_t ch = 0;
  int result = wget_wch(stdscr, &ch);
  *got_nothing = result == ERR;
  if (result == ERR) return std::nullopt;
  if (result == KEY_CODE_YES && ch == KEY_RESIZE) {
    // What fits is kept; the terminal is drawn again from it.
    clearok(curscr, TRUE);
    refresh();
    return std::nullopt;
  }
  return MapTerminalKey(result == KEY_CODE_YES, static_cast<uint32_t>(ch));
}

std::optional<Key> TerminalKeySource::Poll() {
  // Keys without a PC code are passed over.
  for (;;) {
    bool got_nothing = false;
    std::optional<Key> key = Read(false, &got_nothing);
    if (key || got_nothing) return key;
  }
}

Key TerminalKeySource::Wait() {
  for (;;) {
    bool got_nothing = false;
    errno = 0;
    if (std::optional<Key> key = Read(true, &got_nothing)) return *key;
    // ERR while waiting is a read cut short by a signal, or a terminal
    // that has gone away: then no key will ever come.
    if (got_nothing && errno != EINTR && ::isatty(STDIN_FILENO) != 1) throw KeysExhausted{};
  }
}

}  // namespace platform
