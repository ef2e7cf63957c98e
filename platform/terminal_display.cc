#include "platform/terminal_display.h"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/cp437.h"
#include "platform/env.h"
#include "platform/operator_messages.h"
#include "platform/runtime_error.h"

namespace platform {

namespace {

// The PC's colour order (blue before red) to the curses one.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

short Colour16(int pc_colour) { return static_cast<short>(TerminalColour(pc_colour & 15)); }

// A change of the window's size, seen by a handler that goes before the
// one curses set up (which it still calls), so that a program busy between
// two key reads redraws at its next screen update.
volatile sig_atomic_t window_changed = 0;
struct sigaction curses_window_handler;

void OnWindowChange(int signal, siginfo_t* info, void* context) {
  window_changed = 1;
  const struct sigaction& next = curses_window_handler;
  if (next.sa_flags & SA_SIGINFO) {
    if (next.sa_sigaction != nullptr) next.sa_sigaction(signal, info, context);
  } else if (next.sa_handler != SIG_DFL && next.sa_handler != SIG_IGN) {
    next.sa_handler(signal);
  }
}

// A terminfo capability, or empty text when the terminal has none.
std::string Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return "";
  return value;
}

TerminalLook LookFromTerminfo() {
  TerminalLook look;
  look.colours = tigetnum("colors");
  std::string setaf = Capability("setaf"), setab = Capability("setab");
  if (setaf.empty() || setab.empty()) look.colours = 0;
  look.foreground = [setaf](int colour) {
    const char* text = tiparm(setaf.c_str(), colour);
    return std::string(text != nullptr ? text : "");
  };
  look.background = [setab](int colour) {
    const char* text = tiparm(setab.c_str(), colour);
    return std::string(text != nullptr ? text : "");
  };
  look.normal = Capability("sgr0");
  look.bold = Capability("bold");
  look.blink = Capability("blink");
  look.reverse = Capability("rev");
  return look;
}

// Curses takes the new size of the window.
void TakeWindowSize() {
  struct winsize size = {};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      is_term_resized(size.ws_row, size.ws_col)) {
    // Curses also queues a KEY_RESIZE for it, which draws once more.
    resizeterm(size.ws_row, size.ws_col);
  }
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
  // Only the character type of the locale matters to the terminal; numbers
  // and messages keep the C forms of a headless run.
  characters_ = SetUpTerminalCharacters();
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

  // Like curses' own handler, ours lets a blocked key read return, so that
  // a wait for a key sees KEY_RESIZE.
  ::sigaction(SIGWINCH, nullptr, &curses_window_handler);
  struct sigaction ours = {};
  ours.sa_sigaction = OnWindowChange;
  ours.sa_flags = SA_SIGINFO | (curses_window_handler.sa_flags & SA_RESTART);
  sigemptyset(&ours.sa_mask);
  ::sigaction(SIGWINCH, &ours, nullptr);

  // Standard error shares the terminal: lines for it wait for the end.
  HoldOperatorMessages(true);
  if (!characters_.utf8) {
    TellOperator(
        "no UTF-8 character type is installed, so the terminal showed plain stand-ins for "
        "the frame lines, the shading and the accented letters");
  }
}

TerminalDisplay::~TerminalDisplay() {
  if (!suspended_) endwin();
  std::fflush(stdout);
  ::sigaction(SIGWINCH, &curses_window_handler, nullptr);
  delscreen(static_cast<SCREEN*>(terminal_));
  HoldOperatorMessages(false);
  ReleaseOperatorMessages();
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

void TerminalDisplay::DrawTooSmall() {
  erase();
  std::vector<std::string> lines = TooSmallNotice(COLS, LINES);
  for (int i = 0; i < static_cast<int>(lines.size()) && i < LINES; ++i) {
    mvaddnstr(i, 0, lines[i].c_str(), COLS);
  }
  curs_set(0);
  refresh();
}

void TerminalDisplay::Draw(const TextScreen& screen) {
  screen_ = &screen;
  drawn_ = true;
  drawn_generation_ = screen.generation();
  last_draw_ = std::chrono::steady_clock::now();
  bool was_too_small = too_small_;
  too_small_ = LINES < TextScreen::kRows || COLS < TextScreen::kCols;
  if (too_small_) {
    DrawTooSmall();
    return;
  }
  if (was_too_small) erase();
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      const Cell& cell = screen.At(row, col);
      char32_t glyph =
          characters_.utf8 ? Cp437ToUnicode(cell.ch) : static_cast<char32_t>(Cp437StandIn(cell.ch));
      wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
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
}

void TerminalDisplay::Update(const TextScreen& screen, bool force) {
  if (suspended_) return;
  if (window_changed) {
    screen_ = &screen;
    Resized();
  }
  for (; bells_seen_ < screen.bells(); ++bells_seen_) beep();
  if (drawn_ && screen.generation() == drawn_generation_) return;
  if (!force && drawn_ && std::chrono::steady_clock::now() - last_draw_ < kMinimumInterval) return;
  Draw(screen);
}

void TerminalDisplay::Resized() {
  window_changed = 0;
  if (suspended_) return;
  TakeWindowSize();
  clearok(curscr, TRUE);
  if (screen_ != nullptr) Draw(*screen_);
}

void TerminalDisplay::OnEnd(const TextScreen& screen) {
  Update(screen, true);
  last_screen_ = screen;
  last_screen_->SetChangeListener(nullptr);
}

void TerminalDisplay::Suspend() {
  if (suspended_) return;
  endwin();
  std::fflush(stdout);
  suspended_ = true;
  LeaveLastScreen();
}

// Curses drew on the terminal's alternate screen, which endwin() has just
// put away: the last screen is written again on the normal one, as it was
// shown, so that it stays above the shell's prompt as on the PC. A
// terminal without an alternate screen still shows it; the prompt only has
// to come below it.
void TerminalDisplay::LeaveLastScreen() {
  if (!last_screen_) return;
  TextScreen screen = std::move(*last_screen_);
  last_screen_.reset();
  if (Capability("rmcup").empty()) {
    if (LINES <= TextScreen::kRows) std::fputs("\n", stdout);
  } else {
    std::string copy = ScreenCopy(screen, COLS, characters_, LookFromTerminfo());
    std::fwrite(copy.data(), 1, copy.size(), stdout);
  }
  std::fflush(stdout);
}

void TerminalDisplay::Resume(const TextScreen& screen) {
  suspended_ = false;
  // A child wrote over the terminal, perhaps in a window of another size:
  // everything is drawn again.
  TakeWindowSize();
  window_changed = 0;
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
    display_.Resized();
    return std::nullopt;
  }
  // Nobody can see what a key would answer while the notice is shown.
  if (display_.too_small()) return std::nullopt;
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
