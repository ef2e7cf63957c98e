// The steps of the day interface by consumption centre in the order of its
// run, and the run itself. Every build's main hands its DayInterfaceRules
// to RunDayInterface; what differs between builds lies in those rules. The
// steps that the other programs of the family share (SetUpRun,
// OpenDayTables, FindSalesDateAndCheckClosedDay, WriteClosingStatus) are
// in dayinterface/day_steps.h.
#ifndef DAYCLOSE_DAY_INTERFACE_H_
#define DAYCLOSE_DAY_INTERFACE_H_

#include "costing/program_start.h"
#include "dayinterface/day_session.h"
#include "dayinterface/day_steps.h"
#include "dayinterface/plu_index.h"

namespace dayclose {

// The whole run of a build: start-up, sales date and closed-day check,
// clearing and index, posting (or the date message), the error-list
// footer, the reports, the end message and the closing record. A day
// already closed, a cancelled confirmation, a print cancel during the index
// build and a failed sort end it: their steps return the outcome that the
// run acts on.
void RunDayInterface(common::Library& lib, dayinterface::DayInterfaceRules rules);

// Steps 1-6 as the start-up of the cost-system programs runs them: the
// run's own set-up, the selector and the confirmation of the builds that
// have them and the day tables (steps 1-3) before the file set; the
// cost system's file set with the LCI file unless the build does without
// it and with the XX2 file in the alternate-recipe build, the parameter
// values, the rule style (unless the build does without it) and the header
// date (4-5); the standard screen "INTERFASE VELOR" / "Ventas-->Costos"
// (6).
costing::ProgramStartOptions StartOptions(dayinterface::DaySession& day);

// Step 9: the day block cleared and the PLU index rebuilt: with the given
// spec, else with the alternate codes of the XX2 file when it is open, else
// with the record length of the rules. A print cancel during the build, or
// a failed sort, ends the run (kEndRun).
[[nodiscard]] dayinterface::StepOutcome ClearDayBlockAndBuildIndex(
    dayinterface::DaySession& day, const dayinterface::PluIndexBuildSpec* index_spec = nullptr);

}  // namespace dayclose

#endif  // DAYCLOSE_DAY_INTERFACE_H_
