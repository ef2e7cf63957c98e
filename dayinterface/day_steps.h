// The steps of a day interface's run that every build's driver takes, and
// the one rule by which a step ends the run: it returns an outcome and the
// driver acts on it (ActOn). Run-time errors stay exceptions for the error
// handler.
#ifndef DAYINTERFACE_DAY_STEPS_H_
#define DAYINTERFACE_DAY_STEPS_H_

#include "dayinterface/day_session.h"
#include "dayinterface/plu_index.h"

namespace dayinterface {

// How a step leaves the run.
enum class StepOutcome {
  kGoOn,
  // Ends the program (status 0) with all files closed: a cancel, a print
  // cancel, a failed sort (its message on the screen).
  kEndRun,
  // A day already processed: all files closed, the bell, and the program
  // replaced by the point-of-sale program of the rules.
  kToPointOfSaleMenu,
};

// Returns for kGoOn; every other outcome ends the program as it says.
void ActOn(DaySession& day, StepOutcome outcome);

// The printer line width of 150 and the run's constants (OtherTypeLimit,
// SecondTaxPercent).
void SetUpRun(DaySession& day);

// "AJUSTEAB.QUE" opened, the ignored-terminals record of "TERMPOS.QUE"
// read and kept.
void OpenDayTables(DaySession& day);

// The sales date; on a valid date the closed-day check (when the rules
// make it), whose outcome hands a day already processed to the
// point-of-sale program. Tests as whether the date is valid.
struct SalesDateOutcome {
  bool valid = false;
  StepOutcome outcome = StepOutcome::kGoOn;
  explicit operator bool() const { return valid; }
};
SalesDateOutcome FindSalesDateAndCheckClosedDay(DaySession& day);

// The closed-day check: kToPointOfSaleMenu for a day whose SalesDate is the
// ClosedSalesDate of the rules' closing status file ("CIERRE.DWK").
[[nodiscard]] StepOutcome CheckClosedDay(DaySession& day);

// Record 1 of the closing status file with the sales date (blank when none
// was set), the system date as YYMMDD and the first five characters of the
// system time; all files closed.
void WriteClosingStatus(DaySession& day);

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
