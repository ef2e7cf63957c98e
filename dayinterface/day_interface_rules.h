// The rules in which the builds of the day interface by consumption centre
// differ. The shared steps (sales date, reading the day, line intake,
// posting, reports) take every such decision from one DayInterfaceRules
// value, so a build is a set of values, not a copy of the steps.
#ifndef DAYINTERFACE_DAY_INTERFACE_RULES_H_
#define DAYINTERFACE_DAY_INTERFACE_RULES_H_

#include <functional>
#include <string>

#include "costing/day_records.h"
#include "costing/file_names.h"
#include "costing/sales_records.h"
#include "dayinterface/day_notices.h"

namespace dayinterface {

inline constexpr char kPointOfSaleMenu[] = "\\CORPOS\\PSMENU";

struct DaySession;
struct LineInHand;

// When the reading of the day stops (besides the end of the file).
enum class ReadingEnd {
  // The record after OtherTypeLimit records of an unlisted type, counted
  // over the whole file and never reset.
  kOtherTypesOverFile,
  // The first record whose type is not a digit.
  kFirstNonDigitType,
  // The record after OtherTypeLimit records in a row whose type is not a
  // digit; any digit type resets the count.
  kConsecutiveNonDigit,
  // The first record of a type that is neither a sale line nor passed over.
  kFirstOtherType,
};

// What a sale line marked "m" in LineMark does.
enum class MarkMRule {
  kNotLooked,     // the mark means nothing
  kIgnoreLine,    // the line is dropped without trace
  kZeroQuantity,  // the line is posted with 0 units
};

// When the posting writes the concept's net unit price back.
enum class PriceWriteBack {
  kByOption6,  // option character 6: "1" a lower price, "2" a higher one
  kRaiseOnly,  // a higher price, whatever the option characters
};

// The totals after the listing of "VENTAS POR CDC".
enum class CdcFooter {
  kCountsByCentre,  // the concepts per centre, then the percentages line
  kTotalsLine,      // one line: concepts, percentages and units
};

// The layout of the concept line of "VENTAS POR CDC".
enum class CdcColumns {
  kPlain,            // quantities per centre, whole or with decimals
  kIdealCost,        // narrower description, %COSTO, %IDEAL and the mark
  kWholeQuantities,  // every quantity with the whole-number pictures
};

// What the day is accumulated by: the accumulator file, the slot (1-9) of a
// line's units and sales, and the word that the notices and the reports use
// for the slot.
enum class SalesAccumulator {
  kByCentre,    // the LCC file, by the routing record's centre ("CDC")
  kByLocation,  // the VPL file, by the line's LocationNumber ("LOC")
};

// The sales analysis that ends the report chain, in place of the analysis by
// consumption centre with its day history record; empty = that analysis.
using SalesAnalysisStep = std::function<void(DaySession& day)>;

// A later build's own check of the concept of a line, made once the PLU is
// found and LineConceptRecord is set from the index: it may replace
// LineConceptRecord, or refuse the line by returning the message of its
// error line (printed with the "ALM" figures). An empty result lets the line
// go on.
using AlternateConceptHook = std::function<std::string(
    DaySession& day, LineInHand& line, const costing::PluConceptIndexRecord& index_record)>;

// A program's own match of a line that passed the terminal, super-category
// and warehouse checks (LineCentre set), in place of the PLU index and the
// concept: it prints the line's error or posts it.
using LineMatchHook = std::function<void(DaySession& day, LineInHand& line)>;

struct DayInterfaceRules {
  // Sales-date search: the first ticket record ("0") of records
  // [date_first_window_start, date_window_end] gives the date; when none is
  // found there, the second window [date_second_window_start,
  // date_window_end] is searched (0 = no second window); with
  // date_fallback_to_last_record the date bytes of the last record read
  // (date_window_end, whatever its type) stand in when no window finds one.
  int date_first_window_start = 100;
  int date_window_end = 500;
  int date_second_window_start = 2;
  bool date_fallback_to_last_record = false;

  // Reading of the day.
  ReadingEnd reading_end = ReadingEnd::kOtherTypesOverFile;
  int other_type_limit = 10;
  // Record types passed over (not sale lines, not counted as other types).
  std::string passed_over_types = "023";
  // Type "0" records add their TicketTaxTotal to DayTicketTax.
  bool accumulate_ticket_tax = false;
  // The record number is shown after the read instead of before it.
  bool progress_after_read = false;

  // Line intake.
  bool skip_mark_ignores_line = false;            // SkipMark "f"
  MarkMRule line_mark_m = MarkMRule::kNotLooked;  // LineMark "m"
  bool line_mark_rg_to_other_sales = false;       // LineMark "R" or "G"
  // Only the lines marked "R" or "G" are taken; any other is passed over.
  bool only_lines_marked_rg = false;
  // DecimalQuantity is taken (when not 0) only with a point at byte 66.
  bool decimal_quantity_needs_point = true;
  // A PLU with "0" as its second or third character is ignored.
  bool ignore_plu_zero_in_second_or_third = false;
  // A line marked "F" (a dispenser sale) takes its FuelLitres as quantity.
  bool fuel_line_takes_litres = false;
  // The adjustments linked to a line are prorated over it (and a chain too
  // long to walk is the error "  * REGISTRO EN LOOP").
  bool prorate_adjustments = true;
  // A terminal without routing listed in "TERMPOS.QUE" counts as not
  // costed without an error line.
  bool ignored_terminals = true;
  // The message of a routing record number below 1.
  const char* incorrect_record_message = "  * REGISTRO INCORRECTO";
  // The concept check of the alternate-recipe build; empty = none.
  AlternateConceptHook alternate_concept;
  // The match of a line after the routing checks; empty = the PLU index
  // and the concept.
  LineMatchHook match_line;

  // Taxes: the second tax "IVBSS" in percent (SecondTaxPercent), or none.
  // The tax divisor is 1 + (SalesTaxPercent + SecondTaxPercent) / 100.
  bool has_second_tax = true;
  double second_tax_percent = 5;
  // The sales analysis takes DayTicketTax as its tax when that is not 0.
  bool ticket_tax_is_sales_tax = false;

  // Posting.
  SalesAccumulator accumulator = SalesAccumulator::kByCentre;
  PriceWriteBack price_write_back = PriceWriteBack::kByOption6;
  bool adjustment_cost_times_quantity = false;
  bool add_month_slot = true;
  // The adjustment table "AJUSTEAB.QUE": cleared at the start, the lines'
  // adjustment values booked into it and its costs in the reports. Without
  // it the proration only reduces the line's amount.
  bool adjustment_table = true;

  // Run.
  // The introduction and its confirmation before the run; anything but "1"
  // ends the program with nothing read or written.
  bool confirm_reanalysis = false;
  bool closed_day_check = true;
  // The closing status record of the closed-day check and of the run's
  // end, and the point-of-sale program that a day already processed is
  // handed to.
  const char* closing_status_file = costing::kClosingStatusFileName;
  const char* point_of_sale_menu = kPointOfSaleMenu;
  // The alternate recipes: "INDICE2.QUE" read at start-up, the XX2 file
  // opened with the set and its codes written into the PLU index (whose
  // records then are index_record_length = 21 bytes long).
  bool alternate_recipes = false;
  // Start-up: the ingredient-use accumulator (LCI) opened with the set, and
  // the rule style read from "CORCRT.GRL".
  bool open_ingredient_use = true;
  bool read_rule_style = true;

  // Notices and progress figures on row 23.
  StatusRowForm status_row = kRedBarStatusRow;
  // The notice of the reading of the day; null: "Acumulando ventas por
  // CDC" (or "por LOC" by location), ", favor de esperar...".
  const char* reading_notice = nullptr;

  // Reports and index.
  CdcColumns cdc_columns = CdcColumns::kPlain;
  // "VENTAS POR CDC" printed whatever option character 1 says.
  bool cdc_always_printed = false;
  CdcFooter cdc_footer = CdcFooter::kCountsByCentre;
  // A food or beverage row of the sales analysis whose cost % is 0 ends
  // with a blank at the column of the cost % instead of nothing.
  bool blank_for_zero_cost_percent = true;
  // Recipe costs in hundredths of the currency unit (computed so, stored
  // so, and divided by 100 where they are used).
  bool recipe_cost_in_hundredths = false;
  // The system named on the fifth line of the report pages.
  const char* system_name = "INTERFASE VELOR";
  int index_record_length = 14;
  // The option characters (1-10) that choose the concept listing and the
  // sales analysis.
  int listing_option = 1;
  int analysis_option = 2;
  SalesAnalysisStep sales_analysis;
};

// The rules of DCPQTX3.
DayInterfaceRules Dcpqtx3Rules();

// The re-analysis run RANQTX: its confirmation, no closed-day check, no
// month totals, one tax and the second-generation line rules.
DayInterfaceRules RanqtxRules();

// DCPQTX, the ideal-cost build: the first window of the sales-date search
// starts at date_search_start (50 or 100 by build); one tax, the tickets'
// tax totals as the day's tax, the second-generation line rules and the
// %COSTO / %IDEAL columns.
DayInterfaceRules DcpqtxRules(int date_search_start);

// DCPQTX2, the alternate-recipe build: one tax, the alternate concept for
// the sale lines of one location, the 21-byte index and the end of the day
// at the first record of another type.
DayInterfaceRules Dcpqtx2Rules();

}  // namespace dayinterface

#endif  // DAYINTERFACE_DAY_INTERFACE_RULES_H_
