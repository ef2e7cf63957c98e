/*
 * Checks the cell lookup, the rounding of times and the exact text of the report figures. Tables
 * are built fresh within each test or case, so no test depends on another, and the expected
 * strings fix column widths as well as values.
 */
#include "fuel/fuel_hour_tables.h"

#include <gtest/gtest.h>

namespace fuel {
namespace {

TEST(SplitMinutesTest, WholeMinutesAndSecondsOfTheFraction) {
  struct Case {
    double minutes;
    double whole;
    const char* seconds;
  } cases[] = {
      {20, 20, "00"}, {15, 15, "00"},       {60.0 / 7, 8, "34"},  // 60 x (0.5714 + 0.005) = 34.58
      {0, 0, "00"},   {60.0 / 40, 1, "30"}, {60.0 / 9, 6, "40"},  // 6.6667: 60 x 0.6717 = 40.3
      {1.1, 1, "06"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes);
    MinutesAndSeconds split = SplitMinutes(c.minutes);
    EXPECT_EQ(split.minutes, c.whole);
    EXPECT_EQ(split.seconds, c.seconds);
  }
}

TEST(FuelHourTablesTest, HourZeroAndTwentyFourShareTheLastSlot) {
  FuelHourTables tables;
  EXPECT_TRUE(tables.AddFuelLine(7, 0, 100, 10));
  EXPECT_TRUE(tables.AddFuelLine(7, 24, 50, 5));
  EXPECT_TRUE(tables.AddFuelLine(7, 14, 200, 20));
  // Index 6 is position 7 and index 23 is slot 24, where the lines of hour 0 and hour 24 add up:
  // 100 + 50.
  EXPECT_EQ(tables.FuelAmountByPositionHour[6][23], 150);
  EXPECT_EQ(tables.FuelLitresByPositionHour[6][23], 15);
  EXPECT_EQ(tables.FuelCarsByPositionHour[6][23], 2);
  EXPECT_EQ(tables.FuelAmountByPositionHour[6][13], 200);
  EXPECT_EQ(tables.FuelCarsByPositionHour[6][13], 1);
}

// The range applies after rounding: 0.6 becomes position 1 and 24.4 becomes 24, while 24.6 becomes
// 25 and has no cell.
TEST(FuelHourTablesTest, LinesWithoutACellAreLeftOut) {
  struct Case {
    double position, hour;
    bool taken;
  } cases[] = {
      {0, 10, false}, {25, 10, false}, {-3, 10, false}, {1, -1, false},  {1, 25, false},
      {1, 0, true},   {24, 23, true},  {0.6, 5, true},  {24.4, 5, true}, {24.6, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << " " << c.hour);
    FuelHourTables tables;
    EXPECT_EQ(tables.AddFuelLine(c.position, c.hour, 10, 1), c.taken);
    double total = 0;
    // Summing the whole table also catches a refused line that was added to some cell.
    for (const auto& row : tables.FuelAmountByPositionHour) {
      for (double amount : row) total += amount;
    }
    EXPECT_EQ(total, c.taken ? 10 : 0);
  }
}

TEST(HourRowFiguresTest, AmountLitresCarsSharesAndTimePerCar) {
  // Three cars of 600.00 and 60 litres in all, of a position that sold
  // 1,200.00 to 12 cars.
  EXPECT_EQ(HourRowFigures(600, 60, 3, 1200, 12),
            "       600.00     60.000       3  200.00  50.00%  25.00%  20:00");
  // An hour without sales prints zeros and no time.
  EXPECT_EQ(HourRowFigures(0, 0, 0, 1200, 12),
            "         0.00      0.000       0    0.00   0.00%   0.00%   0:00");
  // The amount per car, 176,366.79, exceeds its picture and prints in full behind a percent sign.
  // 60 / 7 is 8.571 minutes, shown as 8:34.
  EXPECT_EQ(HourRowFigures(1234567.5, 10, 7, 1234567.5, 7),
            " 1,234,567.50     10.000       7  %176366.79 100.00% 100.00%   8:34");
}

TEST(PositionTotalFiguresTest, TimeOfTheHoursWithSalesPerCar) {
  // Five hours are 300 minutes, shared by 20 cars: 15 each.
  EXPECT_EQ(PositionTotalFigures(2000, 150.5, 20, 5),
            "     2,000.00    150.500      20  100.00                  15:00");
  EXPECT_EQ(PositionTotalFigures(0, 0, 0, 0),
            "         0.00      0.000       0    0.00                   0:00");
}

}  // namespace
}  // namespace fuel
