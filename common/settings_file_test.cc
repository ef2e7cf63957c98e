/*
 * Checks how the two style characters become a character code, and how single flag bytes are
 * written and read back. The tests store a 104-byte record, or leave the file missing, call the
 * routine and compare the state or the stored bytes. Reading a flag puts its value into
 * SettingsFlagIndex itself, so the index has to be set again before the next call.
 */
#include <gtest/gtest.h>

#include "common/library_test_fixture.h"

namespace common {
namespace {

// Brings the style to exactly two characters, so "-" becomes "- ", then fills positions 3 to 104
// with '0' at multiples of 3 and '1' elsewhere.
std::string SettingsRecord(std::string_view style) {
  std::string record(style);
  record.resize(2, ' ');
  for (int position = 3; position <= 104; ++position) record.push_back(position % 3 ? '1' : '0');
  return record;
}

TEST(RuleStyleTest, FromTheFirstTwoCharacters) {
  struct Case {
    const char* style;
    int code;
  };
  // The numbers 0 and 1 stand for 205 and 223, and text without a number counts as 0. Other
  // numbers are the code itself: "45" gives 45, which is '-'.
  const Case cases[] = {
      {" 1", 223}, {"01", 223}, {"00", 205}, {"  ", 205}, {" 0", 205},
      {"AB", 205}, {"65", 65},  {"45", '-'}, {"-", 205},
  };
  for (const Case& c : cases) {
    LibraryFixture f;
    f.fake.files->Contents("CORCRT.GRL") = SettingsRecord(c.style);
    f.lib.ReadRuleStyle();
    EXPECT_EQ(f.lib.state.RuleCharCode, c.code) << '"' << c.style << '"';
  }
}

TEST(RuleStyleTest, MissingFileGivesTheDoubleRule) {
  LibraryFixture f;
  f.lib.ReadRuleStyle();
  EXPECT_EQ(f.lib.state.RuleCharCode, 205);
}

TEST(SettingsFlagTest, ClearChangesOneByteOnly) {
  LibraryFixture f;
  std::string before = SettingsRecord("01");
  before[96] = '1';
  f.fake.files->Contents("CORCRT.GRL") = before;
  f.lib.state.SettingsFlagIndex = 97;
  f.lib.ClearSettingsFlag();
  std::string after = f.fake.files->Contents("CORCRT.GRL");
  ASSERT_EQ(after.size(), 104u);
  for (int i = 0; i < 104; ++i) {
    if (i == 96) {
      EXPECT_EQ(after[i], '0');
    } else {
      EXPECT_EQ(after[i], before[i]) << "byte " << i + 1;
    }
  }
}

TEST(SettingsFlagTest, SetThenReadSeesTheWrite) {
  LibraryFixture f;
  f.fake.files->Contents("CORCRT.GRL") = SettingsRecord("00");
  f.lib.state.SettingsFlagIndex = 100;
  f.lib.ClearSettingsFlag();
  f.lib.state.SettingsFlagIndex = 100;
  f.lib.ReadSettingsFlag();
  EXPECT_EQ(f.lib.state.SettingsFlagIndex, 0);
  // The read left 0 in the index, and a write at index 0 is skipped, so without this line no '1'
  // would be stored.
  f.lib.state.SettingsFlagIndex = 100;
  f.lib.SetSettingsFlag();
  f.lib.state.SettingsFlagIndex = 100;
  f.lib.ReadSettingsFlag();
  // The index is overwritten by the value.
  EXPECT_EQ(f.lib.state.SettingsFlagIndex, 1);
  EXPECT_EQ(f.fake.files->Contents("CORCRT.GRL")[99], '1');
}

TEST(SettingsFlagTest, NonDigitReadsAsZero) {
  LibraryFixture f;
  std::string record = SettingsRecord("00");
  record[9] = 'x';
  f.fake.files->Contents("CORCRT.GRL") = record;
  f.lib.state.SettingsFlagIndex = 10;
  f.lib.ReadSettingsFlag();
  EXPECT_EQ(f.lib.state.SettingsFlagIndex, 0);
}

TEST(SettingsFlagTest, MissingFileGetsAFullRecord) {
  LibraryFixture f;
  f.lib.state.SettingsFlagIndex = 101;
  f.lib.ClearSettingsFlag();
  std::string record = f.fake.files->Contents("CORCRT.GRL");
  ASSERT_EQ(record.size(), 104u);
  EXPECT_EQ(record[100], '0');
  // The missing record reads as zero bytes and goes back whole, so the style bytes stay zero.
  EXPECT_EQ(record[0], '\0');
}

}  // namespace
}  // namespace common
