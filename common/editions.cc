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

const EditionTraits& LibraryCore::traits() const {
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

}  // namespace common
