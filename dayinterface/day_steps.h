// The steps of a day interface's run that every build's driver takes, and
// the one rule by which a step ends the run: it returns an outcome and the
// driver acts on it (ActOn). Run-time errors stay exceptions for the error
// handler.
#ifndef DAYINTERFACE_DAY_STEPS_H_
#define DAYINTERFACE_DAY_STEPS_H_

#include "dayinterface/day_session.h"
#include "dayinterface/plu_index.h"

namespace dayinterface {

inline constexpr char kPointOfSaleMenu[] = "\\CORPOS\\PSMENU";

// How a step leaves the run.
enum class StepOutcome {
  kGoOn,
  // Ends the program (status 0) with all files closed: a cancel, a print
  // cancel, a failed sort (its message on the screen).
  kEndRun,
  // A day already processed: all files closed, the bell, and the program
  // replaced by the point-of-sale menu.
  kToPointOfSaleMenu,
};

// Returns for kGoOn; every other outcome ends the program as it says.
void ActOn(DaySession& day, StepOutcome outcome);

// The PLU index rebuilt with spec; a print cancel at a concept or a failed
// sort ends the run.
StepOutcome BuildIndex(DaySession& day, const PluIndexBuildSpec& spec);

// The day totals reset, SalesDate stored as the parameter record's
// LastSalesDate, and the day read and posted.
void PostDay(DaySession& day);

// The footer of the error list and a form feed, when an error line was
// printed.
void FinishErrorList(DaySession& day);

}  // namespace dayinterface

#endif  // DAYINTERFACE_DAY_STEPS_H_
