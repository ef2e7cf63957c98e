#include "common/editions.h"

#include <algorithm>

#include "platform/cp437.h"

namespace common {

namespace {

constexpr EditionTraits kEditionA{};

constexpr EditionTraits kEditionAAlternative{
    .alternative_colours = true,
    .header = HeaderForm::kTwoDigitYear,
};

constexpr EditionTraits kEditionB{
    .place_through_cursor = true,
    .beep_b = true,
    .field_input_b = true,
    .status = StatusForm::kB,
    .header = HeaderForm::kB,
    .frames_b = true,
    .pause_check_b = true,
    .cancel_ejects_page = true,
    .wait_for_enter_b = true,
    .startup_screens_b = true,
};

// IGTQTX: the texts, field input and presets of edition A with the
// alternative colours, placed through the cursor, with the edition-B bell.
constexpr EditionTraits kEditionC{
    .place_through_cursor = true,
    .alternative_colours = true,
    .beep_b = true,
    .header = HeaderForm::kC,
};

// DCPQTX2: edition-B field input, bell, header and frames; edition-A colours,
// pause check and dates; its own short status line.
constexpr EditionTraits kMixedSet{
    .place_through_cursor = true,
    .beep_b = true,
    .field_input_b = true,
    .status = StatusForm::kShort,
    .header = HeaderForm::kB,
    .frames_b = true,
    .cancel_ejects_page = true,
};

}  // namespace

Library::Library(platform::Env& env, Edition edition) : env_(env), edition_(edition) {}

const EditionTraits& Library::traits() const {
  switch (edition_) {
    case Edition::kA:
      return kEditionA;
    case Edition::kAAlternativeColours:
      return kEditionAAlternative;
    case Edition::kB:
      return kEditionB;
    case Edition::kC:
      return kEditionC;
    case Edition::kMixed:
      return kMixedSet;
  }
  return kEditionA;
}

std::string Library::T(std::string_view utf8) { return platform::Cp437FromUtf8(utf8); }

void Library::Locate(int row, int col) { screen().Locate(row, col); }

void Library::Print(std::string_view bytes) { screen().Write(bytes); }

void Library::PrintLine(std::string_view bytes) { screen().WriteLine(bytes); }

void Library::PlaceAt(int row, int col) {
  if (traits().place_through_cursor) {
    state.ScreenRow = row;
    state.ScreenCol = col;
    PositionCursor();
  } else {
    screen().Locate(row, col);
  }
}

void Library::WriteAt(int row, int col, std::string_view bytes) {
  PlaceAt(row, col);
  screen().Write(bytes);
}

void Library::DrawAt(int row, int col, std::string_view bytes) {
  state.ScreenRow = row;
  state.ScreenCol = col;
  PositionCursor();
  screen().Write(bytes);
}

void Library::SetColour(int fg, int bg) { screen().SetColour(fg, bg); }

std::string Library::WaitKey() {
  std::string key(1, static_cast<char>(env_.console().WaitByte()));
  if (key[0] == 0) key.push_back(static_cast<char>(env_.console().WaitByte()));
  return key;
}

std::string Library::PollKey() {
  auto byte = env_.console().PollByte();
  if (!byte) return {};
  std::string key(1, static_cast<char>(*byte));
  if (*byte == 0) {
    if (auto scan = env_.console().PollByte()) key.push_back(static_cast<char>(*scan));
  }
  return key;
}

void Library::PaceCountedStep(int step, int total) {
  if (env_.headless()) return;
  // Forty slices of 50 ms: about two seconds for the whole count.
  constexpr int kSlices = 40;
  int every = std::max(1, total / kSlices);
  if (step % every == 0) {
    env_.console().Refresh();
    env_.clock().SleepMilliseconds(2000 / kSlices);
  }
}

}  // namespace common
