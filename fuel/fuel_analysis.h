// "ANALISIS DE LA VENTA" of the fuel station: per consumption centre the
// fuels ("GASOLINAS") and sundries ("VARIOS"), then the station's totals
// from the food-and-beverage sales down to the global total, and the page
// fill.
#ifndef FUEL_FUEL_ANALYSIS_H_
#define FUEL_FUEL_ANALYSIS_H_

#include "dayinterface/day_session.h"

namespace fuel {

// On a new page, after the listing; PageNumber stays the listing's last.
void PrintFuelAnalysis(dayinterface::DaySession& day);

}  // namespace fuel

#endif  // FUEL_FUEL_ANALYSIS_H_
