// The terminal front end on ncursesw: the screen model shown with code page
// 437 mapped to Unicode, 16 colours and blink, and the keys read from the
// terminal with the PC's codes.
#ifndef PLATFORM_TERMINAL_DISPLAY_H_
#define PLATFORM_TERMINAL_DISPLAY_H_

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/terminal_text.h"
#include "platform/text_screen.h"

namespace platform {

// The PC key for what curses read: is_key_code tells a curses key code
// (KEY_F(5), KEY_UP, ...) from a character. No value for keys the PC had
// no code for.
std::optional<Key> MapTerminalKey(bool is_key_code, uint32_t code);

// Takes the terminal (standard input and output) for the run. Only one may
// exist at a time. Raises SettingError when the terminal cannot be used.
//
// The screen is drawn the same under any locale (a UTF-8 character type is
// taken for the terminal when the locale's is not one; plain stand-ins
// when none is installed, which is said at the end). While the window is
// smaller than 80 x 25 it shows a notice instead of the screen and keys
// are not taken; a resize is drawn at once. The last screen of the run
// stays on the terminal after the end, the shell's prompt below it, and
// the lines for standard error come after it.
class TerminalDisplay : public Display {
 public:
  TerminalDisplay();
  ~TerminalDisplay() override;
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  // Draws when the screen changed since the last drawing: at once when
  // forced, otherwise at most every kMinimumInterval.
  void Update(const TextScreen& screen, bool force) override;
  void OnWait(const TextScreen& screen) override { Update(screen, true); }
  // Keeps the last screen, to leave it on the terminal when it is handed
  // back.
  void OnEnd(const TextScreen& screen) override;
  // endwin(); the next Resume() redraws everything. After OnEnd, the last
  // screen is written where the terminal shows it once curses is gone.
  void Suspend() override;
  void Resume(const TextScreen& screen) override;

  // The window changed size (KEY_RESIZE or SIGWINCH): drawn again at once.
  void Resized();
  // The window is smaller than the screen: the notice is shown instead.
  bool too_small() const { return too_small_; }

  static constexpr std::chrono::milliseconds kMinimumInterval{30};

 private:
  void Draw(const TextScreen& screen);
  void DrawTooSmall();
  void LeaveLastScreen();
  void SetUpColours();
  // The curses attributes and colour pair of a cell's colours.
  void CellLook(int fg, int bg, unsigned* attrs, short* pair) const;

  void* terminal_ = nullptr;  // the curses SCREEN
  CharacterChoice characters_;
  bool suspended_ = false;
  bool drawn_ = false;
  bool too_small_ = false;
  uint64_t drawn_generation_ = 0;
  int bells_seen_ = 0;
  enum class Colours { kNone, kEight, kSixteen } colours_ = Colours::kNone;
  std::chrono::steady_clock::time_point last_draw_;
  const TextScreen* screen_ = nullptr;  // the one drawn last
  std::optional<TextScreen> last_screen_;
};

// Keys from the terminal that a TerminalDisplay holds; display must outlive
// it.
class TerminalKeySource : public KeySource {
 public:
  explicit TerminalKeySource(TerminalDisplay& display) : display_(display) {}
  std::optional<Key> Poll() override;
  Key Wait() override;
  std::optional<std::string> RemainingScript() const override { return std::nullopt; }
  void SetRemainingScript(const std::string&) override {}

 private:
  // One read; no value when nothing came or the key has no PC code.
  std::optional<Key> Read(bool wait, bool* got_nothing);

  TerminalDisplay& display_;
};

}  // namespace platform

#endif  // PLATFORM_TERMINAL_DISPLAY_H_
