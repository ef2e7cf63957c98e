// The system date and time, in the forms that DOS gave them.
#ifndef PLATFORM_CLOCK_H_
#define PLATFORM_CLOCK_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // "MM-DD-YYYY".
  virtual std::string Date() = 0;
  // "HH:MM:SS".
  virtual std::string Time() = 0;
  // Pauses (the locked-record retry waits a little between attempts).
  virtual void SleepMilliseconds(int ms) = 0;
  // A count of milliseconds that only goes forward, for how long a wait
  // has lasted.
  virtual int64_t SteadyMilliseconds() = 0;
};

// True when text is digits in the shape "YYYY-MM-DD HH:MM" (the values
// themselves are not checked).
bool IsNowSetting(std::string_view text);

// The clock of VELOR_NOW ("YYYY-MM-DD HH:MM", standing still, its digits
// taken as written) or of the host when now is empty. Any other text
// raises SettingError.
class SystemClock : public Clock {
 public:
  explicit SystemClock(std::string now = "");
  std::string Date() override;
  std::string Time() override;
  void SleepMilliseconds(int ms) override;
  int64_t SteadyMilliseconds() override;

 private:
  std::string now_;
};

// A clock that stands at a given date and time and never sleeps.
class FakeClock : public Clock {
 public:
  std::string Date() override { return date; }
  std::string Time() override { return time; }
  void SleepMilliseconds(int ms) override { slept_ms += ms; }
  // Time passes only by sleeping.
  int64_t SteadyMilliseconds() override { return slept_ms; }
  std::string date = "03-07-2026";
  std::string time = "21:45:00";
  int64_t slept_ms = 0;
};

}  // namespace platform

#endif  // PLATFORM_CLOCK_H_
