/*
 * Supplies date and time as text, either cut from a fixed setting or read from the system's local
 * time. The constructor checks the setting once, so Date and Time can cut it at fixed positions.
 * Sleeping and the steady count run on real time in both cases.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/env.h"

namespace platform {

// Tests the shape alone: each d stands for a digit and other characters must match exactly, so a
// month 13 passes.
bool IsNowSetting(std::string_view text) {
  constexpr std::string_view kShape = "dddd-dd-dd dd:dd";
  if (text.size() != kShape.size()) return false;
  for (size_t i = 0; i < kShape.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return false;
  }
  return true;
}

SystemClock::SystemClock(std::string now) : now_(std::move(now)) {
  if (!now_.empty() && !IsNowSetting(now_)) {
    throw SettingError("VELOR_NOW: \"" + now_ +
                       "\" is not a date and time written as YYYY-MM-DD HH:MM");
  }
}

// VELOR_NOW is "YYYY-MM-DD HH:MM"; its digits are taken as written.
std::string SystemClock::Date() {
  if (!now_.empty()) {
    // A setting of 2031-04-09 18:05 gives 04-09-2031, the same layout as the strftime call below.
    return now_.substr(5, 2) + "-" + now_.substr(8, 2) + "-" + now_.substr(0, 4);
  }
  std::time_t t = std::time(nullptr);
  std::tm local;
  localtime_r(&t, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

std::string SystemClock::Time() {
  if (!now_.empty()) {
    return now_.substr(11, 2) + ":" + now_.substr(14, 2) + ":00";
  }
  std::time_t t = std::time(nullptr);
  std::tm local;
  localtime_r(&t, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

void SystemClock::SleepMilliseconds(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Only the difference between two calls has a meaning, and changing the system's time does not
// disturb it.
int64_t SystemClock::SteadyMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace platform
