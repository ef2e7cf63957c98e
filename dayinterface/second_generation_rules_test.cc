// The sale-line rules of the day interfaces by consumption centre, side by
// side: one row per rule with a day that shows it, and what the reading,
// intake and posting of DCPQTX3, RANQTX and DCPQTX make of that day.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "dayinterface/day_interface_rules.h"
#include "dayinterface/day_reading.h"
#include "dayinterface/day_test_site.h"

namespace dayinterface {
namespace {

using costing::testing::Bytes;
using costing::testing::ConceptSpec;
using testing::DayTestSite;
using testing::LinkBytes;
using testing::SaleLine;
using testing::SaleLineBytes;
using testing::TypedBytes;

// The food concept of the day: record 2, PLU 11111, costing 10.00; its
// lines come from terminal 1, super-category 1, into centre 1.
constexpr char kPlu[] = "11111";
// Also the concept's record number in the accumulator file, which Measured reads.
constexpr int kConcept = 2;

std::string Line(SaleLine line) {
  // A PLU left at the SaleLine default becomes the day's food concept, so a row names a PLU only
  // when the rule depends on it.
  if (line.plu == SaleLine().plu) line.plu = kPlu;
  return SaleLineBytes(line);
}
std::string Line(const std::string& amount) { return Line(SaleLine{.amount = amount}); }

// The tax text is eight characters wide from byte 54, blanks in front as in "   12.34". The date
// is the one used for the whole day, 031526.
std::string TicketWithTax(const std::string& tax_total) {
  return costing::testing::Bytes(testing::TicketBytes("031526")).RawText(54, 8, tax_total).str();
}

// n copies of a record.
std::vector<std::string> Times(int n, const std::vector<std::string>& records) {
  // The group is repeated as a whole: eleven times a letter record and a line gives 22 records in
  // turn, not eleven of one and then eleven of the other.
  std::vector<std::string> all;
  for (int i = 0; i < n; ++i) all.insert(all.end(), records.begin(), records.end());
  return all;
}
// first is taken by value, so a shared list such as ten can be extended in several rows and stay
// as it was.
std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// Names the one figure a row compares. Some are totals held in DayRun, the others are read back
// from the records that the posting wrote.
enum class Measure {
  kFoodSales,             // sales of centre 1
  kDayUnits,              // the concept's day units of centre 1
  kMonthUnits,            // its units of March in centre 1
  kOtherSales,            // OtherSalesTotal
  kAdjustmentTotal,       // AdjustmentTotal
  kNotCosted,             // NotCostedTotal
  kDayTicketTax,          // DayTicketTax
  kAdjustmentSaleBooked,  // AdjustmentSalesFood of adjustment record 1
  kAdjustmentCostBooked,  // AdjustmentCostFood of adjustment record 1
};

// Call it after ReadDay, since it only looks at results. Both records are fetched whatever the
// measure, and just the figure asked for is decoded.
double Measured(DayTestSite& site, Measure measure) {
  const DayRun& run = site.day.run;
  std::string lcc = site.Record(testing::kAccumulatorFile, 941, kConcept);
  std::string adjustment = site.Record(testing::kAdjustmentTable, 52, 1);
  // Positions count from 1, as in the record layouts, hence the - 1. The bytes are copied because
  // a double inside a record need not be aligned.
  auto real8 = [](const std::string& record, int position) {
    double value;
    std::memcpy(&value, record.data() + position - 1, 8);
    return value;
  };
  switch (measure) {
    case Measure::kFoodSales:
      return run.FoodSalesByCentre[0];
    case Measure::kDayUnits:
      return real8(lcc, 6);
    case Measure::kMonthUnits:
      // Twelve-month slots of eight bytes start at 78, so March, two slots on, is at 94. The month
      // follows from the ticket date 031526; another date there would need another offset.
      return real8(lcc, 78 + 2 * 8);
    case Measure::kOtherSales:
      return run.OtherSalesTotal;
    case Measure::kAdjustmentTotal:
      return run.AdjustmentTotal;
    case Measure::kNotCosted:
      return run.NotCostedTotal;
    case Measure::kDayTicketTax:
      return run.DayTicketTax;
    case Measure::kAdjustmentSaleBooked:
      return real8(adjustment, 21);
    case Measure::kAdjustmentCostBooked:
      // With 3 units costing 10.00 and a share of 0.1, a rule that counts the units books 3 and
      // one that takes a single unit books 1.
      return real8(adjustment, 37);
  }
  return 0;
}

struct RuleCase {
  const char* rule;
  std::vector<std::string> day;  // the records from record 3 on
  Measure measure;
  // The order must match the programs table in the test, as one subscript serves both.
  std::array<double, 3> expected;  // DCPQTX3, RANQTX, DCPQTX
};

// A line of amount with its link record and one chained adjustment line:
// records first, first + 1, first + 2.
std::vector<std::string> Adjusted(int first, SaleLine line, const std::string& base,
                                  const std::string& adjustment) {
  // Links are absolute record numbers, so first must be the number the line really gets in the
  // file. A base of 115.00 with an adjustment of 23.00 gives a share of 0.2, booked as 115 * 0.2 /
  // 1.15 = 20 or, with the divisor 1.2, about 19.17.
  line.first_link = first + 1;
  return {Line(line), LinkBytes(base, first + 2),
          Line(SaleLine{.plu = "94111", .description = "CORTESIA", .amount = adjustment})};
}

// Every row runs under all three rule sets, so a change to one program's rules that leaks into
// another shows up as a wrong column.
TEST(SecondGenerationRulesTest, EachProgramTakesTheDayByItsOwnRules) {
  const std::vector<std::string> ten = {Line("   10.00")};
  // The rows with letter types tell apart how reading ends. Eleven pairs of a letter and a line,
  // then one more line, make 12 lines of 10.00. DCPQTX3 counts 100, the ten lines before the
  // eleventh letter; RANQTX counts 0, ending at the first letter; DCPQTX counts all 120, since a
  // line between letters restarts its count. Eleven such types in a row end all three.
  const RuleCase cases[] = {
      {"types 4 to 9 are passed over (11 of them, then a line)",
       Then({TypedBytes('4'), TypedBytes('5'), TypedBytes('6'), TypedBytes('7'), TypedBytes('8'),
             TypedBytes('9'), TypedBytes('4'), TypedBytes('5'), TypedBytes('6'), TypedBytes('7'),
             TypedBytes('8')},
            ten),
       Measure::kFoodSales,
       {0, 10, 10}},
      {"a ticket adds its tax total to DayTicketTax",
       {TicketWithTax("   12.34"), TicketWithTax("    1.00")},
       Measure::kDayTicketTax,
       {0, 0, 13.34}},
      {"one letter type between lines",
       Then(Then(ten, {TypedBytes('A')}), ten),
       Measure::kFoodSales,
       {20, 10, 20}},
      {"ten non-digit types in a row, then a line",
       Then(Times(10, {TypedBytes(' ')}), ten),
       Measure::kFoodSales,
       {10, 0, 10}},
      {"eleven non-digit types in a row, then a line",
       Then(Times(11, {TypedBytes(' ')}), ten),
       Measure::kFoodSales,
       {0, 0, 0}},
      {"eleven scattered letter types, each followed by a line, then a line",
       Then(Times(11, {TypedBytes('A'), Line("   10.00")}), ten),
       Measure::kFoodSales,
       {100, 0, 120}},
      {"SkipMark f on a sale line",
       {Line(SaleLine{.amount = "   10.00", .skip_mark = 'f'})},
       Measure::kFoodSales,
       {10, 0, 0}},
      {"SkipMark f on an adjustment line",
       {Line(SaleLine{.plu = "94111", .amount = "   10.00", .skip_mark = 'f'})},
       Measure::kAdjustmentTotal,
       {10, 0, 0}},
      {"LineMark m: the amount",
       {Line(SaleLine{.unit_count = "2", .amount = "   10.00", .line_mark = 'm'})},
       Measure::kFoodSales,
       {10, 0, 10}},
      {"LineMark m: the units",
       {Line(SaleLine{.unit_count = "2", .amount = "   10.00", .line_mark = 'm'})},
       Measure::kDayUnits,
       {2, 0, 0}},
      {"LineMark R on an adjustment PLU: the adjustments",
       {Line(SaleLine{.plu = "94111", .amount = "   10.00", .line_mark = 'R'})},
       Measure::kAdjustmentTotal,
       {10, 10, 0}},
      {"LineMark R on a sale line: the other sales",
       {Line(SaleLine{.amount = "   10.00", .line_mark = 'R'})},
       Measure::kOtherSales,
       {0, 0, 10}},
      {"LineMark G with a tenth adjusted: the other sales",
       Adjusted(3, SaleLine{.amount = "  100.00", .line_mark = 'G'}, "  100.00", "   10.00"),
       Measure::kOtherSales,
       {0, 0, 90}},
      {"LineMark G with a tenth adjusted: nothing booked",
       Adjusted(3, SaleLine{.amount = "  100.00", .line_mark = 'G'}, "  100.00", "   10.00"),
       Measure::kAdjustmentSaleBooked,
       {100 * 0.1 / 1.2, 100 * 0.1 / 1.15, 0}},
      {"DecimalQuantity 150 without a point at byte 66",
       {Line(SaleLine{.unit_count = "1", .decimal_quantity = "     150", .amount = "   10.00"})},
       Measure::kDayUnits,
       {1, 150, 1}},
      {"DecimalQuantity 1.50 with its point at byte 66",
       {Line(SaleLine{.unit_count = "1", .decimal_quantity = "    1.50", .amount = "   10.00"})},
       Measure::kDayUnits,
       {1.5, 1.5, 1.5}},
      {"a PLU with 0 as its second character (no recipe)",
       {Line(SaleLine{.plu = "10111", .amount = "   10.00"})},
       Measure::kNotCosted,
       {10, 10, 0}},
      {"a PLU with 0 as its third character (no recipe)",
       {Line(SaleLine{.plu = "11011", .amount = "   10.00"})},
       Measure::kNotCosted,
       {10, 10, 0}},
      {"a PLU with 0 as its fourth character only (no recipe)",
       {Line(SaleLine{.plu = "11101", .amount = "   10.00"})},
       Measure::kNotCosted,
       {10, 10, 10}},
      {"the tax divisor: a share of 0.2 of a line of 115.00",
       Adjusted(3, SaleLine{.amount = "  115.00"}, "  115.00", "   23.00"),
       Measure::kAdjustmentSaleBooked,
       {115 * 0.2 / 1.2, 20, 20}},
      {"the adjustment cost of 3 units costing 10.00 with a share of 0.1",
       Adjusted(3, SaleLine{.unit_count = "3", .amount = "   30.00"}, "   30.00", "    3.00"),
       Measure::kAdjustmentCostBooked,
       {1, 3, 3}},
      {"the month slot", ten, Measure::kMonthUnits, {1, 0, 1}},
  };
  const struct {
    const char* name;
    DayInterfaceRules rules;
  } programs[] = {
      {"DCPQTX3", Dcpqtx3Rules()},
      {"RANQTX", RanqtxRules()},
      {"DCPQTX", DcpqtxRules(100)},
  };

  for (const RuleCase& c : cases) {
    for (size_t p = 0; p < 3; ++p) {
      SCOPED_TRACE(std::string(c.rule) + " / " + programs[p].name);
      // A new site for each pair of row and program, so that no total or posted record carries
      // over to the next.
      DayTestSite site(programs[p].rules);
      // The recipe is 1.0 of this one ingredient at 10, which gives the concept the cost of 10.00
      // that the adjustment cost row relies on.
      costing::testing::PutRecord(site.files(), "INGABC.DAT", 123, 1,
                                  costing::testing::IngredientBytes("1010001", 10));
      costing::testing::ConceptSpec food;
      food.list1 = {{"1010001", 1.0f}};
      site.PutConcept(kConcept, food, kPlu);
      site.PutRouting(1, 1, '1');
      // Dates the day in March for the month slot row, and takes record 2 so that the row's own
      // records begin at 3.
      site.PutSale(2, testing::TicketBytes("031526"));
      // Index 0 lands in record 3, which is why the rows pass 3 to Adjusted.
      for (size_t i = 0; i < c.day.size(); ++i) site.PutSale(static_cast<int>(i) + 3, c.day[i]);
      site.Open();
      ReadDay(site.day);
      // Compared within a tolerance because shares and divisors such as 0.1 and 1.15 have no exact
      // binary value.
      EXPECT_NEAR(Measured(site, c.measure), c.expected[p], 1e-9);
    }
  }
}

}  // namespace
}  // namespace dayinterface
