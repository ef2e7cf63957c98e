// FWPQTX: the day interface of the fuel station. Fuels (class "A") and
// sundries (class "B") of "ORDER1.QUE" go into the day and month quantities
// of their concepts by consumption centre for the recipe explosion; a
// dispenser line ("F") counts its litres. Prints the error list, "VENTAS
// POR CDC" and "ANALISIS DE LA VENTA".
#ifndef FUEL_FWPQTX_H_
#define FUEL_FWPQTX_H_

#include "common/library.h"
#include "dayinterface/day_interface_rules.h"

namespace fuel {

// Where the fuel-station interface differs from the day interface by
// consumption centre.
dayinterface::DayInterfaceRules FwpqtxRules();

void RunFwpqtx(common::Library& lib);

}  // namespace fuel

#endif  // FUEL_FWPQTX_H_
