// Rounding of money to cents and of costs to ten-thousandths.
#ifndef COMMON_ROUNDING_H_
#define COMMON_ROUNDING_H_

#include <cmath>

namespace common {

// A real read from a record that is no number or an infinity (a damaged
// field) counts as 0 where it goes into a sum, so that one damaged value
// never reaches a total that is written back.
inline double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

// The amount in hundredths, rounded to a whole number. The rounding adds a
// little less than one half before truncating toward zero, so an exact half
// goes toward zero (0.125 gives 12, -0.125 gives -12) and only a part beyond
// the cents that exceeds one half by about 1.1e-8 cent rounds away from
// zero (0.1251 gives 13). Never returns a negative zero.
double RoundCentsScaled(double amount);

// The amount in ten-thousandths, rounded the same way (the margin below one
// half is about 1.3e-8 of the last unit).
double RoundTenThousandthsScaled(double amount);

// The rounded amounts themselves: RoundCentsScaled(x) / 100 and
// RoundTenThousandthsScaled(x) / 10000.
double R2(double x);
double R4(double x);

}  // namespace common

#endif  // COMMON_ROUNDING_H_
