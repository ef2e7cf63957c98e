#include "platform/console.h"

#include "platform/runtime_error.h"

namespace platform {

Console::Console(std::unique_ptr<Display> display, std::unique_ptr<KeySource> keys)
    : display_(std::move(display)), keys_(std::move(keys)) {
  // The front end decides how often a change is shown (the terminal at most
  // every few tens of milliseconds).
  screen_.SetChangeListener([this] { Refresh(false); });
}

void Console::Queue(const Key& key) {
  if (key.extended && command_keys_ && key.code >= kScanF8 && key.code <= kScanF10) {
    pending_.push_back(static_cast<uint8_t>(key.code - kScanF8 + 1));
  } else if (key.extended) {
    pending_.push_back(0);
    pending_.push_back(key.code);
  } else {
    pending_.push_back(key.code);
  }
}

std::optional<uint8_t> Console::PollByte() {
  if (pending_.empty()) {
    if (wait_listener_) wait_listener_(false);
    // A poll shows what changed no more often than writes do: a poll for
    // every record would otherwise cost a terminal update per record. A
    // wait and the end still show the screen at once.
    Refresh(false);
    if (auto key = keys_->Poll()) Queue(*key);
  }
  if (pending_.empty()) return std::nullopt;
  uint8_t b = pending_.front();
  pending_.pop_front();
  return b;
}

uint8_t Console::WaitByte() {
  if (pending_.empty()) {
    if (wait_listener_) wait_listener_(true);
    Refresh(true);
    display_->OnWait(screen_);
    Queue(keys_->Wait());
  }
  uint8_t b = pending_.front();
  pending_.pop_front();
  return b;
}

void Console::BeginTimedWait() {
  if (wait_listener_) wait_listener_(true);
  Refresh(true);
  display_->OnWait(screen_);
}

void Console::Refresh(bool force) { display_->Update(screen_, force); }

void Console::End() {
  Refresh(true);
  display_->OnEnd(screen_);
}

std::optional<Key> FakeKeySource::Poll() {
  if (queue.empty()) return std::nullopt;
  Key key = queue.front();
  queue.pop_front();
  consumed.push_back(key);
  return key;
}

Key FakeKeySource::Wait() {
  if (queue.empty()) throw KeysExhausted{};
  return *Poll();
}

void FakeKeySource::Type(std::string_view bytes) {
  for (char c : bytes) queue.push_back(Key{false, static_cast<uint8_t>(c)});
}

void FakeKeySource::Press(uint8_t scan_code) { queue.push_back(Key{true, scan_code}); }

}  // namespace platform
