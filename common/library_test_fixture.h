// A library on fake services for the unit tests of this folder.
#ifndef COMMON_LIBRARY_TEST_FIXTURE_H_
#define COMMON_LIBRARY_TEST_FIXTURE_H_

#include <string>
#include <string_view>

#include "common/library.h"
#include "platform/cp437.h"
#include "platform/env.h"

namespace common {

struct LibraryFixture {
  explicit LibraryFixture(Edition edition = Edition::kA) : lib(*fake.env, edition) {}

  platform::TextScreen& screen() { return fake.env->screen(); }
  // The screen text as UTF-8, width cells from (row, col).
  std::string Text(int row, int col = 1, int width = 80) {
    return platform::Cp437ToUtf8(screen().Text(row, col, width));
  }
  const platform::Cell& At(int row, int col) { return screen().At(row, col); }
  // Typed characters, given in UTF-8.
  void Type(std::string_view utf8) { fake.keys->Type(platform::Cp437FromUtf8(utf8)); }
  void Press(uint8_t scan_code) { fake.keys->Press(scan_code); }
  size_t KeysLeft() const { return fake.keys->queue.size(); }

  platform::FakeEnv fake;
  Library lib;
};

inline std::string Blanks(int n) { return std::string(n, ' '); }

}  // namespace common

#endif  // COMMON_LIBRARY_TEST_FIXTURE_H_
