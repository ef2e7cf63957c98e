// YYMMDD dates, month abbreviations, day numbers and the rounding of money.
// A component of the common library (library.h gathers them); it builds on
// ScreenColours and keeps its routines' module values in `state`.
#ifndef COMMON_DATES_H_
#define COMMON_DATES_H_

#include <string>
#include <string_view>

#include "common/screen_colours.h"

namespace common {

class Dates : public ScreenColours {
 public:
  using ScreenColours::ScreenColours;

  void ValidateDate();
  void ValidateDateMonthFirst();
  void GetMonthAbbreviation();
  void GetMonthAbbreviationFromNumber();
  void YearsBetween();
  void DayNumber1900s();
  void DayNumber2000s();
  void RoundCents();
  void RoundTenThousandths();

 protected:
  void GetMonthAbbreviationOf(int month);
  void DayNumberFrom(int century, double k);
};

}  // namespace common

#endif  // COMMON_DATES_H_
