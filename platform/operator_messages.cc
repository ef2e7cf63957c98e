/*
 * Puts the program's name before each line and either writes it at once or keeps it for later. The
 * name, the holding flag, the held lines and the writer live in one shared state.
 */
#include "platform/operator_messages.h"

#include <cstdio>
#include <vector>

namespace platform {

namespace {

struct Messages {
  std::string program = "velor";
  bool holding = false;
  std::vector<std::string> held;
  std::function<void(const std::string&)> writer;
};

Messages& State() {
  // Never deleted, so lines can still be told while static objects are being destroyed.
  static Messages* messages = new Messages;
  return *messages;
}

void Write(const std::string& line) {
  Messages& m = State();
  if (m.writer) {
    m.writer(line);
    return;
  }
  std::string text = line + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

void SetProgramName(std::string_view argv0) {
  size_t slash = argv0.rfind('/');
  if (slash != std::string_view::npos) argv0.remove_prefix(slash + 1);
  // A path ending in a slash leaves no name, and the earlier one stays.
  if (!argv0.empty()) State().program = argv0;
}

const std::string& ProgramName() { return State().program; }

void TellOperator(std::string_view line) {
  Messages& m = State();
  std::string text = m.program + ": " + std::string(line);
  if (!m.holding) {
    Write(text);
  } else if (m.held.empty() || m.held.back() != text) {
    m.held.push_back(std::move(text));
  }
}

// Ending the hold writes nothing by itself; held lines wait for the release.
void HoldOperatorMessages(bool hold) { State().holding = hold; }

void ReleaseOperatorMessages() {
  Messages& m = State();
  std::vector<std::string> held;
  // Emptied before writing, so a writer that tells a new line cannot disturb the loop.
  held.swap(m.held);
  for (const std::string& line : held) Write(line);
}

void SetOperatorMessageWriter(std::function<void(const std::string&)> writer) {
  State().writer = std::move(writer);
}

}  // namespace platform
