// The system date and time, in the forms that DOS gave them.
#ifndef PLATFORM_CLOCK_H_
#define PLATFORM_CLOCK_H_

#include <string>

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
};

// The clock of VELOR_NOW ("YYYY-MM-DD HH:MM", standing still, its digits
// taken as written) or of the host when now is empty.
class SystemClock : public Clock {
 public:
  explicit SystemClock(std::string now = "");
  std::string Date() override;
  std::string Time() override;
  void SleepMilliseconds(int ms) override;

 private:
  std::string now_;
};

// A clock that stands at a given date and time and never sleeps.
class FakeClock : public Clock {
 public:
  std::string Date() override { return date; }
  std::string Time() override { return time; }
  void SleepMilliseconds(int ms) override { slept_ms += ms; }
  std::string date = "03-07-2026";
  std::string time = "21:45:00";
  int slept_ms = 0;
};

}  // namespace platform

#endif  // PLATFORM_CLOCK_H_
