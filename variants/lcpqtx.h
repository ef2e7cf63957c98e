// The day interface by location, LCPQTX, and its build with an exclusion
// list, LCPQTXX: the day's sale lines matched to their concepts as the day
// interface by consumption centre does, but accumulated by the location
// written in each line into the accumulator by location, and reported as
// "VENTAS POR LOC" and the "ANALISIS DE LA VENTA" by location. No
// adjustment table, no ignored terminals, no closed-day check, no closing
// status and no day history.
#ifndef VARIANTS_LCPQTX_H_
#define VARIANTS_LCPQTX_H_

#include "common/library.h"
#include "dayinterface/day_interface_rules.h"
#include "dayinterface/day_session.h"
#include "dayinterface/day_steps.h"

namespace variants {

inline constexpr char kLocationVersionLine[] = " Versión 29-Mar-97 ";

// The rules of the location interface over the shared steps: the sales-date
// window of records 50-150 (then record 150's date bytes, then the header),
// the reading that ends at the first record of a type other than "0"-"3",
// the decimal quantity without the point test, one tax, the accumulator by
// location, no adjustment table and no ignored terminals, "  * REG
// INCORRECTO", whole-number quantities, option characters 4 (listing) and
// 3 (analysis), and the analysis by location, whose rows end with a blank
// at the column of a cost % of 0.
dayinterface::DayInterfaceRules LocationInterfaceRules();

// What the two builds differ in.
struct LocationInterfaceBuild {
  // "REGISTRO.QUE" read at start-up; its record numbers are passed over by
  // the reading of the day.
  bool exclusion_list = false;
};

// LCPQTX and LCPQTXX: the run of the location interface without and with
// the exclusion list.
void RunLcpqtx(common::Library& lib);
void RunLcpqtxx(common::Library& lib);

// The whole run: start-up, the option check, the screen, the clearing of
// the location day blocks, the index, the sales date, the posting (or the
// date message), the error-list footer, the reports and the end message.
// The option check ends it early; so do a print cancel during the index
// build and a failed sort (the step's outcome).
void RunLocationInterface(common::Library& lib, const LocationInterfaceBuild& build);

// Steps 1-2: the start-up screens with the version line (the printer line
// width of 150 set between them), "CORVAN.DWK" and the file set (LCPQTXX
// reads its exclusion list after the routing file, before the index), the
// parameter record's start-up values and the header date.
void StartLocationInterface(dayinterface::DaySession& day, const LocationInterfaceBuild& build);

// The ten record numbers of "REGISTRO.QUE" (a missing or empty file
// excludes nothing) into ExcludedRecords.
void LoadExclusionList(dayinterface::DaySession& day);

// Step 3: whether option character 3 or 4 asks for a report; when neither
// does, the run does nothing at all.
bool LocationReportsChosen(const dayinterface::DaySession& day);

// Steps 5.1-5.3: the screen, the location day blocks cleared and the PLU
// index rebuilt; a print cancel there or a failed sort ends the run (with
// no end message). The sales date (5.4), the posting (6-10), the error-list
// footer (11) and the reports (12) are the day interface's own steps.
dayinterface::StepOutcome ClearLocationDayAndBuildIndex(dayinterface::DaySession& day);

// Step 13 (and the end of step 3): the end message over 77 cleared columns.
void ShowLocationEndMessage(common::Library& lib);

}  // namespace variants

#endif  // VARIANTS_LCPQTX_H_
