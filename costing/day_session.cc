/*
 * Combines two tax percentages into one divisor: 10 and 5 give 1.15.
 */
#include "costing/day_session.h"

#include "platform/runtime_error.h"

namespace costing {

double DaySession::TaxDivisor() const {
  return 1 + (parameters().SalesTaxPercent + run.SecondTaxPercent) / 100;
}

}  // namespace costing
