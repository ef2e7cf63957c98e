// "ANALISIS DE LA VENTA" by location: the food and beverage rows of the day
// interface's analysis per location and in total, then its own closing
// block down to the amount collected and the adjustments. No day history
// record is written.
#ifndef VARIANTS_LOCATION_ANALYSIS_H_
#define VARIANTS_LOCATION_ANALYSIS_H_

#include "dayinterface/day_session.h"

namespace variants {

// The analysis with PageNumber as set by the report chain; every line after
// the column heads is counted in LineCount for the page fill.
void PrintSalesAnalysisByLocation(dayinterface::DaySession& day);

}  // namespace variants

#endif  // VARIANTS_LOCATION_ANALYSIS_H_
