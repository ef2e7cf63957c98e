// The fuel sales of a day by dispenser position and hour, as FHRQTX
// gathers and prints them: three tables of 24 positions x 24 hour slots,
// hour "00" in slot 24.
#ifndef FUEL_FUEL_HOUR_TABLES_H_
#define FUEL_FUEL_HOUR_TABLES_H_

#include <array>
#include <string>

namespace fuel {

inline constexpr int kPositions = 24;
inline constexpr int kHourSlots = 24;

struct FuelHourTables {
  // [p - 1][h - 1] for position p and hour slot h.
  std::array<std::array<double, kHourSlots>, kPositions> FuelAmountByPositionHour{};
  std::array<std::array<double, kHourSlots>, kPositions> FuelLitresByPositionHour{};
  std::array<std::array<float, kHourSlots>, kPositions> FuelCarsByPositionHour{};

  // Adds one fuel line (one car) to the cell of its position and hour.
  // Position and hour are taken to the nearest whole number as table
  // subscripts are; a line whose position is outside 1-24 or whose hour is
  // outside 0-24 has no cell and is left out: returns false.
  bool AddFuelLine(double position, double hour, double amount, double litres);
};

// The hour slot of an hour: 0 and 24 are slot 24, 1 to 23 their own.
int HourSlot(int hour);

// A time in minutes as the report shows it after the "##:" of its
// picture: the whole minutes, and the seconds as two digits, the whole
// part of 60 x (fraction + 0.005).
struct MinutesAndSeconds {
  double minutes = 0;
  std::string seconds;  // "00" to "60"
};
MinutesAndSeconds SplitMinutes(double minutes);

// The figures of an hour row from column 10: amount, litres, cars, amount
// per car, the hour's share of the position's amount and cars, and the
// minutes per car with their seconds.
std::string HourRowFigures(double amount, double litres, double cars, double position_amount,
                           double position_cars);

// The figures of a position's total line from column 10: amount, litres,
// cars, amount per car, and hours_with_sales x 60 / cars as minutes per
// car.
std::string PositionTotalFigures(double amount, double litres, double cars, int hours_with_sales);

}  // namespace fuel

#endif  // FUEL_FUEL_HOUR_TABLES_H_
