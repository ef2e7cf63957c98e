/*
 * Runs the rounding functions over tables of amounts and compares the results exactly, without a
 * tolerance. The first two tests check the scaled whole numbers, the third the sign of zero
 * results, and the last the amounts after the division back. The inputs include values at, just
 * inside and just beyond an exact half, on both sides of zero.
 */
#include "common/rounding.h"

#include <cmath>

#include "gtest/gtest.h"

namespace common {
namespace {

struct Case {
  double amount;
  double scaled;
};

TEST(RoundingTest, RoundCentsScaled) {
  const Case cases[] = {
      {0, 0},
      {1.005, 100},  // stored a little below 1.005
      {1.015, 101},  // likewise
      {2.5, 250},
      {-3.14159, -314},
      {0.125, 12},  // an exact half goes toward zero
      {-0.125, -12},
      {0.1251, 13},
      {-0.1251, -13},
      {0.12500002, 13},     // beyond the half by more than the margin
      {0.12500000001, 12},  // within the margin
      {1234567.891, 123456789},
      {-0.006, -1},
  };
  for (const Case& c : cases) {
    double got = RoundCentsScaled(c.amount);
    EXPECT_EQ(got, c.scaled) << c.amount;
    EXPECT_EQ(got, std::trunc(got)) << c.amount;
  }
}

TEST(RoundingTest, RoundTenThousandthsScaled) {
  // 0.00005 scales to 0.5, and 0.5 plus a little less than 0.5 truncates to 0; 0.000051 scales to
  // 0.51 and reaches 1.
  const Case cases[] = {
      {3.14159, 31416}, {-3.14159, -31416}, {0, 0},           {0.00005, 0},
      {-0.00005, 0},    {0.000051, 1},      {1.23455, 12345}, {1.234551, 12346},
      {2.5, 25000},     {-0.12345, -1234},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundTenThousandthsScaled(c.amount), c.scaled) << c.amount;
  }
}

TEST(RoundingTest, ZeroResultsAreNeverNegative) {
  for (double amount : {0.0, -0.0, -0.001, -0.004999, 0.004}) {
    double cents = RoundCentsScaled(amount);
    EXPECT_EQ(cents, 0) << amount;
    // -0.0 compares equal to 0, so only the sign bit can tell the two apart.
    EXPECT_FALSE(std::signbit(cents)) << amount;
  }
  for (double amount : {0.0, -0.0, -0.00004, -0.00005}) {
    double units = RoundTenThousandthsScaled(amount);
    EXPECT_EQ(units, 0) << amount;
    EXPECT_FALSE(std::signbit(units)) << amount;
  }
  EXPECT_FALSE(std::signbit(R2(-0.001)));
  EXPECT_FALSE(std::signbit(R4(-0.00001)));
}

TEST(RoundingTest, RoundedAmounts) {
  EXPECT_EQ(R4(1.23455), 1.2345);
  EXPECT_EQ(R4(1.234551), 1.2346);
  EXPECT_EQ(R4(-1.23456), -1.2346);
  EXPECT_EQ(R4(3.14159), 3.1416);
  EXPECT_EQ(R4(0.00005), 0);
  EXPECT_EQ(R4(12.5), 12.5);
  EXPECT_EQ(R2(2.675), 2.67);  // stored a little below 2.675
  EXPECT_EQ(R2(0.125), 0.12);
  EXPECT_EQ(R2(0.1251), 0.13);
  EXPECT_EQ(R2(-3.14159), -3.14);
  EXPECT_EQ(R2(1234567.891), 1234567.89);
}

}  // namespace
}  // namespace common
