/*
 * Checks the values returned by two of the rule factories, with no session or file involved. The
 * first test pins the defaults of DayInterfaceRules as Dcpqtx3Rules returns them. The second
 * compares two DcpqtxRules values with those defaults and with the values that DcpqtxRules sets
 * itself.
 */
#include "dayinterface/day_interface_rules.h"

#include <gtest/gtest.h>

namespace dayinterface {
namespace {

// Each factory starts from a default DayInterfaceRules, so a changed default that fails here also
// reaches the builds that do not set that field themselves.
TEST(Dcpqtx3RulesTest, AreTheRulesOfTheDayInterfaceByCentre) {
  DayInterfaceRules rules = Dcpqtx3Rules();
  EXPECT_EQ(rules.date_first_window_start, 100);
  EXPECT_EQ(rules.date_window_end, 500);
  EXPECT_EQ(rules.date_second_window_start, 2);
  EXPECT_FALSE(rules.date_fallback_to_last_record);
  EXPECT_EQ(rules.reading_end, ReadingEnd::kOtherTypesOverFile);
  EXPECT_EQ(rules.other_type_limit, 10);
  EXPECT_EQ(rules.passed_over_types, "023");
  EXPECT_FALSE(rules.accumulate_ticket_tax);
  EXPECT_FALSE(rules.skip_mark_ignores_line);
  EXPECT_EQ(rules.line_mark_m, MarkMRule::kNotLooked);
  EXPECT_FALSE(rules.line_mark_rg_to_other_sales);
  EXPECT_TRUE(rules.decimal_quantity_needs_point);
  EXPECT_FALSE(rules.ignore_plu_zero_in_second_or_third);
  // An empty std::function converts to false: no concept check is installed.
  EXPECT_FALSE(rules.alternate_concept);
  EXPECT_TRUE(rules.has_second_tax);
  EXPECT_EQ(rules.second_tax_percent, 5);
  EXPECT_FALSE(rules.ticket_tax_is_sales_tax);
  EXPECT_FALSE(rules.adjustment_cost_times_quantity);
  EXPECT_TRUE(rules.add_month_slot);
  EXPECT_FALSE(rules.confirm_reanalysis);
  EXPECT_TRUE(rules.closed_day_check);
  EXPECT_FALSE(rules.alternate_recipes);
  EXPECT_EQ(rules.cdc_columns, CdcColumns::kPlain);
  EXPECT_EQ(rules.index_record_length, 14);
}

// The two builds of DCPQTX differ in the first record of their first
// sales-date window only; with 100 the search is that of DCPQTX3.
TEST(DcpqtxRulesTest, TheBuildsDifferInTheirDateSearchStartOnly) {
  DayInterfaceRules from50 = DcpqtxRules(50);
  DayInterfaceRules from100 = DcpqtxRules(100);
  DayInterfaceRules dcpqtx3 = Dcpqtx3Rules();
  EXPECT_EQ(from50.date_first_window_start, 50);
  EXPECT_EQ(from100.date_first_window_start, dcpqtx3.date_first_window_start);
  // Neither DcpqtxRules nor SecondGenerationRules sets the second window, the window end or the
  // fallback, so these must equal the defaults; the columns and the reading end are set there
  // whatever the argument is.
  for (const DayInterfaceRules* rules : {&from50, &from100}) {
    EXPECT_EQ(rules->date_second_window_start, dcpqtx3.date_second_window_start);
    EXPECT_EQ(rules->date_window_end, dcpqtx3.date_window_end);
    EXPECT_EQ(rules->date_fallback_to_last_record, dcpqtx3.date_fallback_to_last_record);
    EXPECT_EQ(rules->cdc_columns, CdcColumns::kIdealCost);
    EXPECT_EQ(rules->reading_end, ReadingEnd::kConsecutiveNonDigit);
  }
}

}  // namespace
}  // namespace dayinterface
