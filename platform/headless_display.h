// The headless front end: the screen written to files instead of shown.
// VELOR_SCREEN receives the last screen; VELOR_SCREEN_LOG receives, appended,
// the screen at each wait (after "== wait N") and at the end (after
// "== end").
#ifndef PLATFORM_HEADLESS_DISPLAY_H_
#define PLATFORM_HEADLESS_DISPLAY_H_

#include <string>

#include "platform/console.h"
#include "platform/text_screen.h"

namespace platform {

// One screen in the file format: 25 rows of 80 characters (code page 437
// as Unicode, UTF-8), "--", 25 rows of foreground digits, "--", 25 rows of
// background digits, "cursor ROW COL"; every line ends in LF.
std::string FormatScreen(const TextScreen& screen);

class HeadlessDisplay : public Display {
 public:
  // An empty path writes no such file.
  HeadlessDisplay(std::string screen_path, std::string log_path);

  void Update(const TextScreen&, bool) override {}
  void OnWait(const TextScreen& screen) override;
  void OnEnd(const TextScreen& screen) override;
  void Suspend() override {}
  void Resume(const TextScreen&) override {}

  int waits() const { return waits_; }

 private:
  // Writes text to the file in one write; a failure is told once on
  // standard error and otherwise ignored, as the screens are only a record.
  void WriteFile(const std::string& path, const std::string& text, bool append);

  std::string screen_path_;
  std::string log_path_;
  int waits_ = 0;
  bool warned_ = false;
};

}  // namespace platform

#endif  // PLATFORM_HEADLESS_DISPLAY_H_
