/*
 * Checks the date, month-name, day-number and rounding routines through the library's shared
 * state. Each test sets input fields, calls a routine that takes no arguments, and reads the
 * result fields back. The header tests also set a fake clock and look at the drawn screen. Tables
 * of cases build a new fixture per case, so no value left in the state by one case can satisfy the
 * next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/dates.h"
#include "common/library_test_fixture.h"
#include "platform/runtime_error.h"

namespace common {
namespace {

// The split parts are checked for rejected dates too, because ValidateDate fills them before
// comparing. In "99 101" the month is " 1", and a blank sorts below "0", so it fails against "01";
// "AB" fails as greater than "99".
TEST(ValidateDateTest, TextComparisonsOnly) {
  struct Case {
    const char* date;
    int flag;
    const char* year;
    const char* month;
    const char* day;
  };
  const Case cases[] = {
      {"991231", 0, "99", "12", "31"}, {"000101", 0, "00", "01", "01"},
      {"990231", 0, "99", "02", "31"}, {"050229", 0, "05", "02", "29"},
      {"991301", 1, "99", "13", "01"}, {"990100", 1, "99", "01", "00"},
      {"9912", 1, "99", "12", ""},     {"", 1, "", "", ""},
      {"990132", 1, "99", "01", "32"}, {"AB0101", 1, "AB", "01", "01"},
      {"99 101", 1, "99", " 1", "01"},
  };
  for (const Case& c : cases) {
    LibraryFixture f;
    f.lib.state.CheckDate = c.date;
    f.lib.ValidateDate();
    EXPECT_EQ(f.lib.state.ResultFlag, c.flag) << c.date;
    EXPECT_EQ(f.lib.state.DateYear, c.year) << c.date;
    EXPECT_EQ(f.lib.state.DateMonth, c.month) << c.date;
    EXPECT_EQ(f.lib.state.DateDay, c.day) << c.date;
  }
}

TEST(ValidateDateTest, MonthFirstForm) {
  LibraryFixture f;
  f.lib.state.CheckDate = "123199";
  f.lib.ValidateDateMonthFirst();
  EXPECT_EQ(f.lib.state.ResultFlag, 0);
  EXPECT_EQ(f.lib.state.DateYear, "99");
  EXPECT_EQ(f.lib.state.DateMonth, "12");
  EXPECT_EQ(f.lib.state.DateDay, "31");
  // Month 13 is refused only if the first two digits are read as the month; the year 99 and day 31
  // are both in range.
  f.lib.state.CheckDate = "133199";
  f.lib.ValidateDateMonthFirst();
  EXPECT_EQ(f.lib.state.ResultFlag, 1);
}

TEST(MonthAbbreviationTest, FromTheDateAndFromTheNumber) {
  struct Case {
    const char* date;
    int month;
    const char* abbreviation;
  };
  // April starts at position 3 * 4 - 2 = 10 of the month table, which gives "Abr". Month 13 starts
  // at 37, past the 36 characters, so the text is empty.
  const Case cases[] = {
      {"260401", 4, "Abr"}, {"261201", 12, "Dic"}, {"260101", 1, "Ene"},
      {"260801", 8, "Ago"}, {"261301", 13, ""},    {"269901", 99, ""},
  };
  for (const Case& c : cases) {
    LibraryFixture f;
    f.lib.state.CheckDate = c.date;
    f.lib.GetMonthAbbreviation();
    EXPECT_EQ(f.lib.state.MonthNumber, c.month);
    EXPECT_EQ(f.lib.state.DateMonth, c.abbreviation);
    // The first call left its answer in DateMonth; overwriting it proves that the second call
    // writes the name itself.
    f.lib.state.DateMonth = "zz";
    f.lib.state.MonthNumber = c.month;
    f.lib.GetMonthAbbreviationFromNumber();
    EXPECT_EQ(f.lib.state.DateMonth, c.abbreviation);
  }
}

// Zero needs its own error: the start would be -2, which Mid raises to 1, giving "Ene".
TEST(MonthAbbreviationTest, MonthZeroIsAnError) {
  LibraryFixture f;
  f.lib.state.MonthNumber = 0;
  try {
    f.lib.GetMonthAbbreviationFromNumber();
    FAIL() << "no error";
  } catch (const platform::RunTimeError& error) {
    EXPECT_EQ(error.code(), 5);
  }
}

TEST(HeaderDateTest, FromTheSystemDateOrTheFallback) {
  struct Case {
    const char* clock;  // MM-DD-YYYY
    const char* today;
    const char* day;
    const char* month;
    const char* year;
  };
  // For a month or day out of range, TodayDate still carries the clock's digits while the header
  // parts fall back together to 01, Jun and 93.
  const Case cases[] = {
      {"03-07-2026", "260307", "07", "Mar", "26"}, {"12-31-1999", "991231", "31", "Dic", "99"},
      {"00-07-2026", "260007", "01", "Jun", "93"}, {"13-07-2026", "261307", "01", "Jun", "93"},
      {"03-32-2026", "260332", "01", "Jun", "93"},
  };
  for (const Case& c : cases) {
    LibraryFixture f;
    f.fake.clock->date = c.clock;
    f.lib.BuildHeaderDate();
    EXPECT_EQ(f.lib.state.TodayDate, c.today) << c.clock;
    EXPECT_EQ(f.lib.state.HeaderDay, c.day) << c.clock;
    EXPECT_EQ(f.lib.state.HeaderMonth, c.month) << c.clock;
    EXPECT_EQ(f.lib.state.HeaderYear, c.year) << c.clock;
  }
}

TEST(HeaderDateTest, FallbackShownAsFirstOfJune1993) {
  LibraryFixture f;
  f.fake.clock->date = "13-07-2026";
  f.lib.BuildHeaderDate();
  f.lib.SetUpScreen();
  EXPECT_EQ(f.Text(2, 3, 11), "01-Jun-1993");
}

TEST(YearsBetweenTest, WholeYears) {
  struct Case {
    const char* today;
    const char* check;
    int years;
  };
  // The dates are subtracted as plain numbers: 260315 - 250316 = 9999, under one year of 10000,
  // while a day earlier gives exactly 10000.
  for (const Case& c :
       {Case{"260315", "250316", 0}, Case{"260315", "250315", 1}, Case{"260315", "160315", 10}}) {
    LibraryFixture f;
    f.lib.state.TodayDate = c.today;
    f.lib.state.CheckDate = c.check;
    f.lib.YearsBetween();
    EXPECT_EQ(f.lib.state.YearsResult, c.years) << c.check;
  }
}

TEST(DayNumberTest, BothCenturies) {
  struct Case {
    bool twentieth;
    const char* date;
    double number;
  };
  // Each routine counts from its own day 1, 1 January 1972 or 2000, so numbers from the two cannot
  // be mixed. For 720301 the parts are 0 + 61 - 2 + 1 + 1 = 61.
  const Case cases[] = {
      {true, "720101", 1},   {true, "730101", 367}, {true, "720301", 61},
      {false, "000301", 61}, {false, "000101", 1},  {false, "010101", 367},
  };
  for (const Case& c : cases) {
    LibraryFixture f;
    f.lib.state.SerialDate = c.date;
    if (c.twentieth) {
      f.lib.DayNumber1900s();
    } else {
      f.lib.DayNumber2000s();
    }
    EXPECT_EQ(f.lib.state.DayNumber, c.number) << c.date;
  }
}

TEST(RoundingTest, ThroughRoundValue) {
  struct Case {
    bool cents;
    double amount;
    double scaled;
  };
  // Results are whole cents or ten-thousandths, not amounts. The exact half 0.125 gives 12, not
  // 13.
  const Case cases[] = {
      {true, 0, 0},
      {true, 1.005, 100},
      {true, 2.5, 250},
      {true, -3.14159, -314},
      {true, 0.125, 12},
      {true, -0.125, -12},
      {true, 0.1251, 13},
      {true, 12.345678, 1235},
      {false, 3.14159, 31416},
      {false, -3.14159, -31416},
      {false, 0, 0},
  };
  for (const Case& c : cases) {
    LibraryFixture f;
    f.lib.state.RoundValue = c.amount;
    if (c.cents) {
      f.lib.RoundCents();
    } else {
      f.lib.RoundTenThousandths();
    }
    EXPECT_EQ(f.lib.state.RoundValue, c.scaled) << c.amount;
    // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign needs a check of its own.
    if (c.scaled == 0) {
      EXPECT_FALSE(std::signbit(f.lib.state.RoundValue)) << "negative zero";
    }
  }
}

// The component on its own, without the routines that build on it.
TEST(DatesComponentTest, ChecksAndNamesADateByItself) {
  platform::FakeEnv fake;
  Dates dates(*fake.env, Edition::kA);
  dates.state.CheckDate = "990231";
  dates.ValidateDate();
  EXPECT_EQ(dates.state.ResultFlag, 0);
  dates.GetMonthAbbreviation();
  EXPECT_EQ(dates.state.DateMonth, "Feb");
}

}  // namespace
}  // namespace common
