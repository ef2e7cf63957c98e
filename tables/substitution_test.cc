#include "tables/substitution.h"

#include <gtest/gtest.h>

namespace tables {
namespace {

TEST(SubstitutionTest, ATimeIsFourDigitsOfAnHourAndAMinute) {
  for (const char* good : {"0000", "2359", "0600", "1500", "2300", "0059"}) {
    EXPECT_TRUE(IsCompactTime(good)) << good;
  }
  for (const char* bad :
       {"2400", "1260", "9", "-100", "930", "09300", "", "12 0", " 930", "2a00", "-000", "3000"}) {
    EXPECT_FALSE(IsCompactTime(bad)) << bad;
  }
}

TEST(SubstitutionTest, TheWindowIncludesBothEndsAndCanCrossMidnight) {
  struct Case {
    const char* time;
    const char* from;
    const char* to;
    bool inside;
  };
  const Case cases[] = {
      {"2200", "2200", "0600", true},
      {"2359", "2200", "0600", true},
      {"0000", "2200", "0600", true},
      {"0600", "2200", "0600", true},
      {"0601", "2200", "0600", false},
      {"2159", "2200", "0600", false},
      {"1500", "1500", "1500", true},
      {"1459", "1500", "1500", false},
      {"1501", "1500", "1500", false},
      {"0800", "0800", "1730", true},
      {"1731", "0800", "1730", false},
      // Times compare as text: a blank time lies below every digit, so a
      // window across midnight takes it in.
      {"    ", "2200", "0600", true},
      {"    ", "0800", "1730", false},
      // Bytes compare as unsigned values: a high byte is above every digit.
      {"\xff"
       "000",
       "2200", "0600", true},
      {"\xff"
       "000",
       "0800", "1730", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InSubstitutionWindow(c.time, c.from, c.to), c.inside)
        << c.time << " in " << c.from << "-" << c.to;
  }
}

}  // namespace
}  // namespace tables
