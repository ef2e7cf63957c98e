// "VENTA DE GASOLINA": the fuel sales of the day per dispenser position and
// hour, two positions a page, with its own page count.
#ifndef FUEL_FUEL_HOUR_REPORT_H_
#define FUEL_FUEL_HOUR_REPORT_H_

#include "common/library.h"
#include "dayinterface/sales_date.h"
#include "fuel/fuel_hour_tables.h"

namespace fuel {

// Prints every position with sales and the page fill. The header date and
// CompanyName come from lib.state; the title date from sales_date.
void PrintFuelHourReport(common::Library& lib, const FuelHourTables& tables,
                         const dayinterface::SalesDateFound& sales_date);

}  // namespace fuel

#endif  // FUEL_FUEL_HOUR_REPORT_H_
