// YYMMDD date texts, month abbreviations, day numbers and the rounding of
// money to 2 and 4 decimals.
#include "common/dates.h"

#include <cmath>

#include "common/basic_text.h"
#include "common/rounding.h"
#include "platform/coding.h"
#include "platform/runtime_error.h"

namespace common {

namespace {

constexpr char kMonthTable[] = "EneFebMarAbrMayJunJulAgoSepOctNovDic";

// The parts are compared as texts by character codes, so "9912" (no day) and
// an empty text are invalid and 990231 is valid: the day is only compared
// with 01 and 31.
int CheckDateParts(const std::string& year, const std::string& month, const std::string& day) {
  if (year < "00" || year > "99") return 1;
  if (month < "01" || month > "12") return 1;
  if (day < "01" || day > "31") return 1;
  return 0;
}

}  // namespace

void Dates::ValidateDate() {
  state.DateYear = Mid(state.CheckDate, 1, 2);
  state.DateMonth = Mid(state.CheckDate, 3, 2);
  state.DateDay = Mid(state.CheckDate, 5, 2);
  state.ResultFlag = CheckDateParts(state.DateYear, state.DateMonth, state.DateDay);
}

void Dates::ValidateDateMonthFirst() {
  state.DateYear = Mid(state.CheckDate, 5, 2);
  state.DateMonth = Mid(state.CheckDate, 1, 2);
  state.DateDay = Mid(state.CheckDate, 3, 2);
  state.ResultFlag = CheckDateParts(state.DateYear, state.DateMonth, state.DateDay);
}

void Dates::GetMonthAbbreviation() {
  state.DateMonth = Mid(state.CheckDate, 3, 2);
  state.MonthNumber = static_cast<int>(platform::Val(state.DateMonth));
  GetMonthAbbreviationOf(state.MonthNumber);
}

void Dates::GetMonthAbbreviationFromNumber() { GetMonthAbbreviationOf(state.MonthNumber); }

// Month 13 and above run past the table and give empty text; a month of 0
// or less is an illegal function call (error 5).
void Dates::GetMonthAbbreviationOf(int month) {
  if (month <= 0) throw platform::RunTimeError(5, "Illegal function call");
  state.DateMonth = Mid(kMonthTable, 3 * month - 2, 3);
}

void Dates::YearsBetween() {
  double difference = platform::Val(state.TodayDate) - platform::Val(state.CheckDate);
  state.YearsResult = static_cast<int>(std::floor(difference / 10000));
}

// Every year divisible by 4 counts as a leap year; the products are formed
// in 4-byte reals, whose rounding decides the whole parts.
void Dates::DayNumberFrom(int century, double k) {
  int year = century + static_cast<int>(platform::Val(Mid(state.SerialDate, 1, 2)));
  int month = static_cast<int>(platform::Val(Mid(state.SerialDate, 3, 2)));
  int day = static_cast<int>(platform::Val(Mid(state.SerialDate, 5, 2)));
  int a = month > 2 ? 1 : 0;
  int b = (month > 2 && year % 4 == 0) ? 1 : 0;
  float year_days = static_cast<float>(year) * 365.25f;
  float month_days = 30.55f * static_cast<float>(month);
  state.DayNumber = std::floor(static_cast<double>(year_days) - k) +
                    std::floor(static_cast<double>(month_days) - 29.95) - 2 * a + day + b;
}

void Dates::DayNumber1900s() { DayNumberFrom(1900, 720272.25); }

void Dates::DayNumber2000s() { DayNumberFrom(2000, 730499.25); }

void Dates::RoundCents() { state.RoundValue = RoundCentsScaled(state.RoundValue); }

void Dates::RoundTenThousandths() {
  state.RoundValue = RoundTenThousandthsScaled(state.RoundValue);
}

}  // namespace common
