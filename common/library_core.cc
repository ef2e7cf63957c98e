/*
 * Passes text and colour calls on to the screen and page ejects to the printer, joins key bytes
 * into whole keys, and slows counted loops on a terminal.
 */
#include "common/library_core.h"

#include <algorithm>

#include "platform/cp437.h"

namespace common {

std::string LibraryCore::T(std::string_view utf8) { return platform::Cp437FromUtf8(utf8); }

void LibraryCore::Locate(int row, int col) { screen().Locate(row, col); }

void LibraryCore::Print(std::string_view bytes) { screen().Write(bytes); }

void LibraryCore::PrintLine(std::string_view bytes) { screen().WriteLine(bytes); }

void LibraryCore::SetColour(int fg, int bg) { screen().SetColour(fg, bg); }

std::string LibraryCore::WaitKey() {
  std::string key(1, static_cast<char>(env_.console().WaitByte()));
  if (key[0] == 0) key.push_back(static_cast<char>(env_.console().WaitByte()));
  return key;
}

std::string LibraryCore::PollKey() {
  auto byte = env_.console().PollByte();
  if (!byte) return {};
  std::string key(1, static_cast<char>(*byte));
  if (*byte == 0) {
    // If no scan code is waiting yet, the lone zero byte is returned; WaitKey would block for it.
    if (auto scan = env_.console().PollByte()) key.push_back(static_cast<char>(*scan));
  }
  return key;
}

void LibraryCore::PaceCountedStep(int step, int total) {
  if (env_.headless()) return;
  // Forty slices of 50 ms: about two seconds for the whole count.
  constexpr int kSlices = 40;
  // A total of 400 pauses at every 10th step, 40 x 50 ms. Below 40 the divisor stays 1, so 10
  // steps take half a second.
  int every = std::max(1, total / kSlices);
  if (step % every == 0) {
    env_.console().Refresh();
    env_.clock().SleepMilliseconds(2000 / kSlices);
  }
}

void LibraryCore::EjectPage() { env_.printer().EjectPage(); }

}  // namespace common
