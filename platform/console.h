// The PC screen and keyboard: the screen model, the front end that shows it
// and the source of keys, glued together.
#ifndef PLATFORM_CONSOLE_H_
#define PLATFORM_CONSOLE_H_

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text_screen.h"

namespace platform {

// Scan codes of the extended keys, delivered as byte 0 and then the code.
enum ScanCode : uint8_t {
  kScanF1 = 59, kScanF2, kScanF3, kScanF4, kScanF5, kScanF6, kScanF7, kScanF8, kScanF9, kScanF10,
  kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75, kScanRight = 77, kScanEnd = 79,
  kScanDown = 80, kScanPgDn = 81, kScanIns = 82, kScanDel = 83,
};

// One key press: an ordinary character or an extended key.
struct Key {
  bool extended = false;
  uint8_t code = 0;  // the code page 437 byte, or the scan code
  bool operator==(const Key&) const = default;
};

// Shows the screen model: the terminal, the headless screen files, a fake.
class Display {
 public:
  virtual ~Display() = default;
  // Brings the shown screen up to date (a front end may skip updates that
  // come more often than every few tens of milliseconds unless forced).
  virtual void Update(const TextScreen& screen, bool force) = 0;
  // The program is about to wait for a key (or starts a timed wait).
  virtual void OnWait(const TextScreen& screen) = 0;
  // The program ends (or replaces itself): the last screen.
  virtual void OnEnd(const TextScreen& screen) = 0;
  // Hands the terminal back before a child starts or an exec; takes it again.
  virtual void Suspend() = 0;
  virtual void Resume(const TextScreen& screen) = 0;
};

// Where keys come from: the terminal, the headless key script, a fake.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key if one is waiting; never blocks.
  virtual std::optional<Key> Poll() = 0;
  // Blocks for the next key; throws KeysExhausted when a script is used up.
  virtual Key Wait() = 0;
  // What a child or a replacing program should get as its key script
  // (headless: the unused rest of the script; otherwise nothing).
  virtual std::optional<std::string> RemainingScript() const = 0;
  // A child consumed part of the script: continue with what it left.
  virtual void SetRemainingScript(const std::string& script) = 0;
};

class Console {
 public:
  Console(std::unique_ptr<Display> display, std::unique_ptr<KeySource> keys);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  TextScreen& screen() { return screen_; }
  const TextScreen& screen() const { return screen_; }
  Display& display() { return *display_; }
  KeySource& keys() { return *keys_; }

  // Told before the keyboard is asked: blocking for a wait (a read that
  // blocks, the start of a timed wait), not for a poll.
  void SetWaitListener(std::function<void(bool blocking)> listener) {
    wait_listener_ = std::move(listener);
  }

  // F8, F9 and F10 deliver the bytes 1, 2 and 3 once this is on.
  void SetCommandKeys(bool on) { command_keys_ = on; }
  bool command_keys() const { return command_keys_; }

  // Keyboard reads by byte, as the PC delivered them: an extended key is
  // byte 0 followed by its scan code.
  std::optional<uint8_t> PollByte();
  uint8_t WaitByte();

  // The start of a timed wait of the common library (logged headless).
  void BeginTimedWait();
  // Shows what changed (throttled unless forced).
  void Refresh(bool force = false);
  void End();

 private:
  void Queue(const Key& key);

  TextScreen screen_;
  std::unique_ptr<Display> display_;
  std::unique_ptr<KeySource> keys_;
  bool command_keys_ = false;
  std::deque<uint8_t> pending_;
  std::function<void(bool)> wait_listener_;
};

// A front end that shows nothing and records the waits (for unit tests).
class FakeDisplay : public Display {
 public:
  void Update(const TextScreen&, bool force) override { ++(force ? forced_updates : updates); }
  void OnWait(const TextScreen&) override { ++waits; }
  void OnEnd(const TextScreen&) override { ++ends; }
  void Suspend() override { ++suspends; }
  void Resume(const TextScreen&) override {}
  int updates = 0;         // unforced: the front end may skip them
  int forced_updates = 0;  // at waits and the end
  int waits = 0;
  int ends = 0;
  int suspends = 0;
};

// Keys from a queue that a test fills; Wait() on an empty queue throws
// KeysExhausted like a used-up script.
class FakeKeySource : public KeySource {
 public:
  std::optional<Key> Poll() override;
  Key Wait() override;
  std::optional<std::string> RemainingScript() const override { return std::nullopt; }
  void SetRemainingScript(const std::string&) override {}

  void Type(std::string_view bytes);  // ordinary characters
  void Press(uint8_t scan_code);      // an extended key
  std::deque<Key> queue;
  std::vector<Key> consumed;
};

}  // namespace platform

#endif  // PLATFORM_CONSOLE_H_
