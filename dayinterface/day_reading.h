// Reading the day: every record of the day sales file from record 2 on, in
// record order, with the sale lines handed to the line intake, until the end
// of the file or the build's end rule.
#ifndef DAYINTERFACE_DAY_READING_H_
#define DAYINTERFACE_DAY_READING_H_

#include "dayinterface/day_session.h"

namespace dayinterface {

// NotCostedTotal, AdjustmentTotal, OtherSalesTotal and the sales by centre
// (all ten elements) set to 0, as posting begins.
void ResetDayTotals(DayRun& run);

// Shows "Acumulando ventas por CDC, favor de esperar..." and reads the
// records of the open day sales file, each sale line through
// ProcessSaleLine.
void ReadDay(DaySession& day);

}  // namespace dayinterface

#endif  // DAYINTERFACE_DAY_READING_H_
