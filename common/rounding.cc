#include "common/rounding.h"

#include <cmath>

namespace common {

namespace {

double RoundScaled(double amount, double scale, double almost_half) {
  double scaled = amount > 0 ? std::trunc(amount * scale + almost_half)
                             : std::trunc(amount * scale - almost_half);
  // Zero and small negatives truncate to -0; callers compare and print the
  // result, so hand back a plain zero.
  if (scaled == 0) return 0.0;
  return scaled;
}

}  // namespace

double RoundCentsScaled(double amount) { return RoundScaled(amount, 100.0, 0.4999999888241291); }

double RoundTenThousandthsScaled(double amount) {
  return RoundScaled(amount, 10000.0, 0.4999999873689376);
}

double R2(double x) { return RoundCentsScaled(x) / 100.0; }

double R4(double x) { return RoundTenThousandthsScaled(x) / 10000.0; }

}  // namespace common
