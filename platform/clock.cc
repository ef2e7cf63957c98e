#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace platform {

SystemClock::SystemClock(std::string now) : now_(std::move(now)) {}

// VELOR_NOW is "YYYY-MM-DD HH:MM"; its characters are taken as written.
std::string SystemClock::Date() {
  if (!now_.empty()) {
    std::string padded = now_;
    padded.resize(16, '0');
    return padded.substr(5, 2) + "-" + padded.substr(8, 2) + "-" + padded.substr(0, 4);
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
    std::string padded = now_;
    padded.resize(16, '0');
    return padded.substr(11, 2) + ":" + padded.substr(14, 2) + ":00";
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

}  // namespace platform
