// One run of a day interface by consumption centre: the library, the rules
// of the build, the shared run state, the open files and the report state.
// Every step of the run takes the session, as the steps of the original
// program shared its module variables.
#ifndef DAYINTERFACE_DAY_SESSION_H_
#define DAYINTERFACE_DAY_SESSION_H_

#include <memory>
#include <utility>

#include "common/library.h"
#include "costing/concept_costs.h"
#include "costing/master_file_set.h"
#include "dayinterface/day_interface_rules.h"
#include "dayinterface/day_run.h"
#include "dayinterface/sorted_index.h"
#include "platform/printer.h"
#include "platform/random_file.h"
#include "platform/record_file.h"

namespace dayinterface {

// The files that a run keeps open besides the cost system's set.
struct DayFiles {
  costing::MasterFileSet set;
  // "ORDER1.QUE", from the date search on.
  platform::RecordFile<costing::SaleRecord> sales;
  platform::RecordFile<costing::AdjustmentPluRecord> adjustments;  // "AJUSTEAB.QUE"
  // The XX2 file of the alternate-recipe build, open from the start-up on.
  platform::RecordFile<costing::AlternateRecipeRecord> alternate_recipes;
  // The PLU index of set as read once after its sort, for the lines' searches.
  SortedIndexTable plu_table;
};

struct DaySession {
  DaySession(common::Library& lib, DayInterfaceRules rules) : lib(lib), rules(std::move(rules)) {}

  common::Library& lib;
  DayInterfaceRules rules;
  DayRun run;
  DayFiles files;
  // The recipe costs of the adjustments and of the report, each costed once.
  costing::ConceptCosts concept_costs;
  CdcReportState report;

  platform::PrinterPort& printer() { return lib.env().printer(); }
  const costing::ParameterRecord& parameters() const { return files.set.parameter_record; }
  // 1 + (SalesTaxPercent + SecondTaxPercent) / 100; a zero divisor raises 11.
  double TaxDivisor() const;
};

}  // namespace dayinterface

#endif  // DAYINTERFACE_DAY_SESSION_H_
