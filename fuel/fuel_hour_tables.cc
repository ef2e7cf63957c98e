/*
 * Sorts fuel lines into cells by rounded position and hour, and turns the sums of a cell or a
 * position into the fixed-width text of the printed report. The formatting functions keep no
 * state, and treat zero cars as zero minutes and a zero amount per car.
 */
#include "fuel/fuel_hour_tables.h"

#include <cmath>

#include "common/number_format.h"

namespace fuel {

namespace {

constexpr char kRowPicture[] = "##,###,###.## ######.###   #####  ###.## ###.##% ###.##%  ##:";
// Blank where the row picture has the two shares, so both end in the same column.
constexpr char kTotalPicture[] = "##,###,###.## ######.###   #####  ###.##                  ##:";

// A table subscript: the nearest whole number, halves to even.
int Subscript(double value) { return static_cast<int>(std::nearbyint(value)); }

double PerCar(double value, double cars) { return cars == 0 ? 0 : value / cars; }

}  // namespace

int HourSlot(int hour) { return hour == 0 ? kHourSlots : hour; }

bool FuelHourTables::AddFuelLine(double position, double hour, double amount, double litres) {
  // Must precede the rounding, because converting an infinite value or NaN to int is undefined.
  if (!std::isfinite(position) || !std::isfinite(hour)) return false;
  int p = Subscript(position);
  int h = Subscript(hour);
  if (p < 1 || p > kPositions || h < 0 || h > 24) return false;
  int slot = HourSlot(h);
  FuelAmountByPositionHour[p - 1][slot - 1] += amount;
  FuelLitresByPositionHour[p - 1][slot - 1] += litres;
  FuelCarsByPositionHour[p - 1][slot - 1] += 1;
  return true;
}

MinutesAndSeconds SplitMinutes(double minutes) {
  MinutesAndSeconds split;
  split.minutes = std::floor(minutes);
  // A fraction from about 0.995 up gives 60, with no carry into the minutes: 2.996 becomes 2 and
  // "60".
  int seconds = static_cast<int>(std::floor(60 * (minutes - split.minutes + 0.005)));
  split.seconds = (seconds < 10 ? "0" : "") + std::to_string(seconds);
  return split;
}

std::string HourRowFigures(double amount, double litres, double cars, double position_amount,
                           double position_cars) {
  MinutesAndSeconds time = SplitMinutes(cars == 0 ? 0 : 60 / cars);
  // The caller must pass a nonzero position_amount; the report skips positions whose total is
  // zero.
  double amount_share = amount * 100 / position_amount;
  double car_share = position_cars == 0 ? 0 : cars * 100 / position_cars;
  return common::FormatPicture(kRowPicture, {amount, litres, cars, PerCar(amount, cars),
                                             amount_share, car_share, time.minutes}) +
         time.seconds;
}

std::string PositionTotalFigures(double amount, double litres, double cars, int hours_with_sales) {
  MinutesAndSeconds time = SplitMinutes(cars == 0 ? 0 : hours_with_sales * 60 / cars);
  return common::FormatPicture(kTotalPicture,
                               {amount, litres, cars, PerCar(amount, cars), time.minutes}) +
         time.seconds;
}

}  // namespace fuel
