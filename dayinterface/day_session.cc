/*
 * Computes the tax divisor from both percentages.
 */
#include "dayinterface/day_session.h"

#include "platform/runtime_error.h"

namespace dayinterface {

double DaySession::TaxDivisor() const {
  // Percentages of 10 and 5 give 1.15.
  return 1 + (parameters().SalesTaxPercent + run.SecondTaxPercent) / 100;
}

}  // namespace dayinterface
