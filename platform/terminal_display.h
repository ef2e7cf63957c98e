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
#include "platform/text_screen.h"

namespace platform {

// The PC key for what curses read: is_key_code tells a curses key code
// (KEY_F(5), KEY_UP, ...) from a character. No value for keys the PC had
// no code for.
std::optional<Key> MapTerminalKey(bool is_key_code, uint32_t code);

// Takes the terminal (standard input and output) for the run. Only one may
// exist at a time. Raises SettingError when the terminal cannot be used.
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
  void OnEnd(const TextScreen& screen) override { Update(screen, true); }
  // endwin(); the next Resume() redraws everything.
  void Suspend() override;
  void Resume(const TextScreen& screen) override;

  static constexpr std::chrono::milliseconds kMinimumInterval{30};

 private:
  void Draw(const TextScreen& screen);
  void SetUpColours();
  // The curses attributes and colour pair of a cell's colours.
  void CellLook(int fg, int bg, unsigned* attrs, short* pair) const;

  void* terminal_ = nullptr;  // the curses SCREEN
  bool suspended_ = false;
  bool drawn_ = false;
  uint64_t drawn_generation_ = 0;
  int bells_seen_ = 0;
  enum class Colours { kNone, kEight, kSixteen } colours_ = Colours::kNone;
  std::chrono::steady_clock::time_point last_draw_;
};

// Keys from the terminal that a TerminalDisplay holds.
class TerminalKeySource : public KeySource {
 public:
  std::optional<Key> Poll() override;
  Key Wait() override;
  std::optional<std::string> RemainingScript() const override { return std::nullopt; }
  void SetRemainingScript(const std::string&) override {}

 private:
  // One read; no value when nothing came or the key has no PC code.
  std::optional<Key> Read(bool wait, bool* got_nothing);
};

}  // namespace platform

#endif  // PLATFORM_TERMINAL_DISPLAY_H_
