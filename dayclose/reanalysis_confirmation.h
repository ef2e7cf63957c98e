// The introduction of the re-analysis run RANQTX and its confirmation: the
// run goes on only when the operator types "1".
#ifndef DAYCLOSE_REANALYSIS_CONFIRMATION_H_
#define DAYCLOSE_REANALYSIS_CONFIRMATION_H_

#include "common/library.h"
#include "dayinterface/day_session.h"
#include "dayinterface/day_steps.h"

namespace dayclose {

// The header date (blank when the system date fails the date check), the
// standard screen with the subtitle "Análisis de venta", the introduction
// box in white on red at rows 10-16, the prompt on row 23 and one
// character read at row 23, column 40. The run goes on when it is "1";
// anything else ends it with nothing read or written.
[[nodiscard]] dayinterface::StepOutcome ConfirmReanalysis(dayinterface::DaySession& day);

// The header date of the introduction: that of BuildHeaderDate, except
// that a system date that fails the date check leaves HeaderDay,
// HeaderMonth and HeaderYear blank (2, 3 and 2 blanks).
void BuildHeaderDateOrBlanks(common::Library& lib);

}  // namespace dayclose

#endif  // DAYCLOSE_REANALYSIS_CONFIRMATION_H_
