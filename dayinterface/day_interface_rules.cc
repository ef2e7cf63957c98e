#include "dayinterface/day_interface_rules.h"

#include "costing/day_records.h"
#include "dayinterface/alternate_recipes.h"

namespace dayinterface {

namespace {

// The second-generation line rules that RANQTX and DCPQTX share: one tax,
// lines marked "f" in SkipMark dropped, and the adjustment cost counting
// the line's units.
DayInterfaceRules SecondGenerationRules() {
  DayInterfaceRules rules;
  rules.skip_mark_ignores_line = true;
  rules.has_second_tax = false;
  rules.second_tax_percent = 0;
  rules.adjustment_cost_times_quantity = true;
  return rules;
}

}  // namespace

// The defaults of DayInterfaceRules are those of DCPQTX3; the factory names
// them so that a reader of a main sees which build it is.
DayInterfaceRules Dcpqtx3Rules() { return DayInterfaceRules{}; }

DayInterfaceRules RanqtxRules() {
  DayInterfaceRules rules = SecondGenerationRules();
  // One window from record 50; when it holds no ticket, the date bytes of
  // record 500 whatever its type.
  rules.date_first_window_start = 50;
  rules.date_second_window_start = 0;
  rules.date_fallback_to_last_record = true;
  // Every digit type but "1" is passed over; the first other type ends the
  // day, so no limit of other types is set.
  rules.reading_end = ReadingEnd::kFirstNonDigitType;
  rules.other_type_limit = 0;
  rules.passed_over_types = "023456789";
  rules.progress_after_read = true;
  rules.line_mark_m = MarkMRule::kIgnoreLine;
  rules.decimal_quantity_needs_point = false;
  // A re-analysis may run any number of times for a day: it adds nothing to
  // the month and refuses no day.
  rules.add_month_slot = false;
  rules.closed_day_check = false;
  rules.confirm_reanalysis = true;
  rules.cdc_columns = CdcColumns::kWholeQuantities;
  return rules;
}

DayInterfaceRules DcpqtxRules(int date_search_start) {
  DayInterfaceRules rules = SecondGenerationRules();
  rules.date_first_window_start = date_search_start;
  rules.reading_end = ReadingEnd::kConsecutiveNonDigit;
  rules.passed_over_types = "023456789";
  rules.accumulate_ticket_tax = true;
  rules.ticket_tax_is_sales_tax = true;
  rules.line_mark_m = MarkMRule::kZeroQuantity;
  rules.line_mark_rg_to_other_sales = true;
  rules.ignore_plu_zero_in_second_or_third = true;
  rules.cdc_columns = CdcColumns::kIdealCost;
  return rules;
}

DayInterfaceRules Dcpqtx2Rules() {
  DayInterfaceRules rules;
  rules.date_first_window_start = 50;
  rules.date_second_window_start = 0;
  rules.date_fallback_to_last_record = true;
  rules.reading_end = ReadingEnd::kFirstOtherType;
  rules.other_type_limit = 0;
  rules.has_second_tax = false;
  rules.second_tax_percent = 0;
  rules.open_ingredient_use = false;
  rules.read_rule_style = false;
  rules.alternate_recipes = true;
  rules.alternate_concept = CheckAlternateConcept;
  rules.index_record_length = costing::PluConceptIndexRecord::kAlternateLength;
  return rules;
}

}  // namespace dayinterface
