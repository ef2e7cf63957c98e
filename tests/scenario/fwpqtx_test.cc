// FWPQTX run headless on a small fuel station: the files it writes, read at
// the positions of their layouts, the decoded print-out and the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/fuel_site.h"
#include "tests/support/cost_records.h"
#include "tests/support/day_records.h"
#include "tests/support/program_runner.h"

namespace {

using fuel_site::FuelLine;
using fuel_site::SaleLineBytes;
using fuel_site::TypedBytes;
using test_support::Component;
using test_support::ConceptBuilder;
using test_support::DoubleAt;
using test_support::Line;
using test_support::RecordBuilder;
using test_support::RunResult;

// These names carry the "GAS" and ".DAT" that WriteStation passes to ConfigurationBytes, so the
// two must change together; the routing file keeps the extension ".QTX".
constexpr char kConcepts[] = "CONGAS.DAT";
constexpr char kParameters[] = "PARGAS.DAT";
constexpr char kAccumulator[] = "LCCGAS.DAT";
constexpr char kRouting[] = "TSAGAS.QTX";
constexpr char kIngredients[] = "INGGAS.DAT";

// The table in WriteStation fills this by position, so the order of the fields matters. Everything
// from list1 on has a default, which lets a heading row stop after its blank PLU.
struct StationConcept {
  int record;
  std::string code;
  std::string description;
  char sales_class;
  std::string plu;
  std::vector<Component> list1 = {};
  std::vector<Component> list3 = {};
  // Waste percentages, matched by position to the components of list1: the 10 of ADITIVO turns its
  // 2 units of ingredient into 2.2.
  std::vector<float> waste = {};
  // In hundredths of the currency unit, like the costs that the run stores. SIN RECETA starts at
  // 5, so a run that passed over it would leave 5 where the tests expect 0.
  double stored_cost = 0;
  // 255 marks the record as empty; the last two rows fill the second group up to its five records
  // that way.
  uint8_t status = 0;
};

class FwpqtxTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so no test sees the files of another. A
  // test may call WriteStation again to overwrite the same records, as the ones on the cost tax
  // and the dates do.
  FwpqtxTest() { WriteStation(); }

  // The station: fuels MAGNA (PLU 10001, 8.00 a litre) and PREMIUM (10002,
  // 9.00) of class "A", sundries ACEITE (20001, 2.50) and SIN RECETA (20002)
  // of class "B", PROPINA (30001) of class "N". Terminal 01 routes
  // super-category 1 to centre 3, terminal 02 super-categories 1 and 2 to
  // centre 2, terminal 04 super-category 2 to centre 5; terminal 03 has no
  // routing (and is listed in "TERMPOS.QUE", which FWPQTX does not read).
  void WriteStation(float cost_tax = 0) {
    site.WriteRecord("CORVAN.DWK", 1, test_support::ConfigurationBytes("GAS", ".DAT"));
    // Option characters that would print nothing and lower prices: not read.
    site.WriteRecord(
        kParameters, 1,
        test_support::ParameterBuilder({.company = "GASOLINERA LA LOMA",
                                        .code_structure = {1, 10, 1, 10, 1, 10, 1, 10, 2, 5, 1, 10},
                                        .cost_tax_percent = cost_tax,
                                        .last_sales_date = "260314",
                                        .sales_tax_percent = 16,
                                        .report_options = "00   1    "})
            .Bytes());

    // Ingredient costs are in currency units, while the concept file holds hundredths: 8 here
    // becomes the 800 expected for MAGNA, whose recipe is one unit of it.
    site.WriteRecord(kIngredients, 1, test_support::IngredientBytes("1010001", "MAGNA", 8));
    site.WriteRecord(kIngredients, 2, test_support::IngredientBytes("1010002", "PREMIUM", 9));
    site.WriteRecord(kIngredients, 3, test_support::IngredientBytes("1010003", "ACEITE", 2.5));
    site.WriteRecord(kIngredients, 4, test_support::IngredientBytes("1010004", "ADITIVO", 3.333));
    // The record numbers must agree with the pair {2, 5} in code_structure, two groups of five
    // items. Code 6020002 is group 2, item 2, so its record is (2 - 1) x 5 + 2 = 7. The first item
    // of each group is its heading, without PLU or class.
    const StationConcept concepts[] = {
        {1, "6010001", "COMBUSTIBLES", ' ', "     "},
        {2, "6010002", "MAGNA", 'A', "10001", {}, {{"1010001", 1}}},
        {3, "6010003", "PREMIUM", 'A', "10002", {}, {{"1010002", 1}}},
        {4, "6010004", "PROPINA", 'N', "30001", {}, {{"1010003", 1}}},
        {5, "6010005", "ADITIVO", 'B', "20003", {{"1010004", 2}}, {}, {10}},
        {6, "6020001", "VARIOS", ' ', "     "},
        {7, "6020002", "ACEITE", 'B', "20001", {}, {{"1010003", 1}}},
        {8, "6020003", "SIN RECETA", 'B', "20002", {}, {}, {}, 5},
        {9, "6020004", "", ' ', "     ", {}, {}, {}, 0, 255},
        {10, "6020005", "", ' ', "     ", {}, {}, {}, 0, 255},
    };
    for (const StationConcept& c : concepts) {
      const std::vector<Component> lists[3] = {c.list1, {}, c.list3};
      RecordBuilder r = ConceptBuilder(c.code, c.description, lists, c.waste, c.status);
      // Position 634 is the stored cost, 658 the sales class and 666 the price net of tax. The
      // price starts at 0, so the first sale of a concept always raises it.
      r.Float(575, 0).Double(634, c.stored_cost).Text(658, 8, std::string(1, c.sales_class));
      r.Double(666, 0);
      site.WriteRecord(kConcepts, c.record, r.Bytes());
      // Yesterday's units in centre 3 and 40 units of March so far.
      site.WriteRecord(kAccumulator, c.record,
                       test_support::CentreSalesBytes(c.plu, {{3, 9}}, {{{3, 3}, 40}}));
    }
    // The arguments after the file name are terminal, super-category and centre, the last as a
    // digit character. The centre columns expected in the reports follow from these calls.
    test_support::WriteRouting(site, kRouting, 1, 1, '3');
    test_support::WriteRouting(site, kRouting, 1, 2, '3');
    test_support::WriteRouting(site, kRouting, 1, 3, '3');
    test_support::WriteRouting(site, kRouting, 2, 1, '2');
    test_support::WriteRouting(site, kRouting, 2, 2, '2');
    test_support::WriteRouting(site, kRouting, 4, 2, '5');
    site.WriteRecord("TERMPOS.QUE", 1, RecordBuilder(20, ' ').Text(1, 2, "03").Bytes());
    site.WriteRecord("CORCRT.GRL", 1, RecordBuilder(104, '0').Bytes());
  }

  // The day of 15 March 2026.
  std::vector<std::string> StationDay() {
    // WriteDay puts its header in record 1, so this list starts at record 2 and the line of
    // terminal 03 is record 11, the number that the error list is expected to show. Inserting a
    // line above it shifts that number. The 999 litres after the type "4" record must not be
    // posted: MAGNA stays at 35.25 + 64.75 = 100.
    return {
        fuel_site::TicketBytes("031526"),
        // MAGNA in centre 3: 35.25 + 64.75 litres for 1,160.00.
        FuelLine("0700", "  1", " 35.250", "  400.00", "10001"),
        FuelLine("0800", "  2", " 64.750", "  760.00", "10001"),
        // PREMIUM in centre 2: 12.00 a litre net, then 10.00.
        SaleLineBytes({.terminal = "02",
                       .plu = "10002",
                       .position = "  3",
                       .litres = " 10.000",
                       .amount = "  139.20",
                       .line_mark = 'F'}),
        SaleLineBytes({.terminal = "02",
                       .plu = "10002",
                       .position = "  3",
                       .litres = " 10.000",
                       .amount = "  116.00",
                       .line_mark = 'F'}),
        // ACEITE: 3 units without a point in centre 2, 2 units in centre 5.
        SaleLineBytes({.terminal = "02",
                       .plu = "20001",
                       .description = "ACEITE",
                       .decimal_quantity = "       3",
                       .amount = "   60.00"}),
        SaleLineBytes({.terminal = "04",
                       .units = "2",
                       .plu = "20001",
                       .description = "ACEITE",
                       .amount = "   40.00"}),
        SaleLineBytes({.plu = "94001", .description = "CORTESIA", .amount = "   23.20"}),
        SaleLineBytes({.plu = "95001", .description = "OTRO", .amount = "   15.00"}),
        SaleLineBytes(
            {.terminal = "03", .plu = "10001", .description = "MAGNA", .amount = "   58.00"}),
        SaleLineBytes({.plu = "30001", .description = "PROPINA", .amount = "   11.60"}),
        SaleLineBytes({.void_mark = 'V', .plu = "10001", .amount = "  500.00"}),
        TypedBytes('4'),
        FuelLine("0900", "  1", "999.000", " 9999.00", "10001"),
    };
  }

  // Runs without keys and keeps the decoded pages in printout, so that a test can attach them to
  // its failures with SCOPED_TRACE or a message after the run.
  RunResult Run() {
    RunResult result = test_support::RunProgram("FWPQTX", site, "");
    printout = test_support::RenderAsText(result.pages);
    return result;
  }
  std::string Concept(int n) { return site.ReadRecord(kConcepts, n, 673); }
  std::string Accumulator(int n) { return site.ReadRecord(kAccumulator, n, 941); }
  // Reads the file again at each call, so the value is the one on disk at that moment: 9 in centre
  // 3 before a run, the day's own units after it.
  double DayUnits(int n, int centre) {
    return DoubleAt(Accumulator(n), test_support::CentreDayPosition(centre));
  }
  double MarchUnits(int n, int centre) {
    return DoubleAt(Accumulator(n), test_support::CentreMonthPosition(centre, 3));
  }
  // Gives nullptr when no printed line holds the text; the tests use that to prove that a line was
  // not printed.
  const Line* Find(const RunResult& result, const std::string& text) {
    return test_support::FindLine(result.pages, text);
  }

  test_support::Site site;
  std::string printout;
};

TEST_F(FwpqtxTest, PostsTheFuelDay) {
  fuel_site::WriteDay(site, "031526", StationDay(), /*pad_to_50=*/false);
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);

  // Litres of the dispenser lines, a decimal quantity without a point.
  EXPECT_DOUBLE_EQ(DayUnits(2, 3), 100);
  // The 40 units that the station already had in March plus the 100 of the day.
  EXPECT_DOUBLE_EQ(MarchUnits(2, 3), 140);
  EXPECT_DOUBLE_EQ(DayUnits(3, 2), 20);
  EXPECT_DOUBLE_EQ(DayUnits(3, 3), 0);  // yesterday's cleared
  EXPECT_DOUBLE_EQ(DayUnits(7, 2), 3);
  EXPECT_DOUBLE_EQ(DayUnits(7, 5), 2);
  EXPECT_DOUBLE_EQ(DayUnits(4, 3), 0);  // class "N": no units
  EXPECT_DOUBLE_EQ(MarchUnits(4, 3), 40);

  // Prices only rise: PREMIUM keeps 12.00 after a line at 10.00.
  EXPECT_NEAR(DoubleAt(Concept(3), 666), 12, 1e-9);
  // The first line gives 400 / 35.25 / 1.16 = 9.78 a litre net and the second 760 / 64.75 / 1.16 =
  // 10.12, so the higher second price is the one kept.
  EXPECT_NEAR(DoubleAt(Concept(2), 666), 760 / 64.75 / 1.16, 1e-9);
  // Recipe costs in hundredths, for every concept reached.
  EXPECT_DOUBLE_EQ(DoubleAt(Concept(2), 634), 800);
  EXPECT_DOUBLE_EQ(DoubleAt(Concept(7), 634), 250);
  EXPECT_DOUBLE_EQ(DoubleAt(Concept(8), 634), 0);  // no recipe: 0 stored
  // The day's header has the date as month, day, year ("031526"), the parameter record as year,
  // month, day. Offset 277 counts from zero.
  EXPECT_EQ(site.ReadRecord(kParameters, 1, 512).substr(277, 6), "260315");
  EXPECT_FALSE(site.Exists("CIERRE.DWK"));

  // The error list: terminal 03 without routing, listed or not.
  const Line* error = Find(result, ">>> REGISTRO:    11");
  ASSERT_NE(error, nullptr);
  EXPECT_NE(error->paper.find("  * POS NO EXISTE EN TABLA"), std::string::npos);
  // These two PLUs belong to no concept of the station, yet they must not be listed as errors.
  // 94001 counts as an adjustment further down.
  EXPECT_EQ(Find(result, "95001"), nullptr);
  EXPECT_EQ(Find(result, "94001"), nullptr);

  // "VENTAS POR CDC": ACEITE in the columns of centres 2 and 5.
  const Line* aceite = Find(result, "6020002");
  ASSERT_NE(aceite, nullptr);
  // Each centre has seven columns, starting at 55 + 7 x centre: 62 for centre 1, 69 for centre 2,
  // 90 for centre 5. The 14 blanks from 76 are centres 3 and 4, and column 125 holds the row's
  // total, 3 + 2 = 5.
  EXPECT_EQ(aceite->At(62, 7), "       ");
  EXPECT_EQ(aceite->At(69, 7), "      3");
  EXPECT_EQ(aceite->At(76, 14), std::string(14, ' '));
  EXPECT_EQ(aceite->At(90, 7), "      2");
  EXPECT_EQ(aceite->At(125, 8), "       5");
  EXPECT_EQ(Find(result, "6010002")->At(76, 7), "    100");
  EXPECT_NE(Find(result, "SISTEMA TORVE"), nullptr);
  // The three concepts are MAGNA, PREMIUM and ACEITE, and their units add up to 100 + 20 + 5 =
  // 125. PROPINA was sold too but, being of class "N", is not counted.
  const Line* totals = Find(result, "TOTAL:    3 CONCEPTOS");
  ASSERT_NE(totals, nullptr);
  EXPECT_EQ(totals->At(40, 33), "UH:  0.00%   IND:  0.00%   SEL:  ");
  EXPECT_EQ(totals->At(76, 20), "MU:  0%   IVA:  0.00");
  EXPECT_EQ(totals->At(125, 7), "    125");

  // "ANALISIS DE LA VENTA": the fuel row of centre 3.
  const Line* fuel = Find(result, "  3 GASOLINAS");
  ASSERT_NE(fuel, nullptr);
  // Sales are net of the 16 % tax, 1,160.00 / 1.16 = 1,000.00. The cost is 100 litres at 8.00,
  // which leaves a margin of 200.00, or 20 % of sales against 80 % of cost.
  EXPECT_EQ(fuel->At(25, 13), "     1,000.00");
  EXPECT_EQ(fuel->At(38, 13), "       800.00");
  EXPECT_EQ(fuel->At(52, 10), "    200.00");
  EXPECT_EQ(fuel->At(63, 7), " 20.00%");
  EXPECT_EQ(fuel->At(71, 7), " 80.00%");
  EXPECT_NE(Find(result, "  2 VARIOS"), nullptr);
  EXPECT_NE(Find(result, "  5 VARIOS"), nullptr);
  // PROPINA, 11.60 / 1.16 = 10.00. The next line is the sale of the terminal without routing,
  // 58.00 / 1.16 = 50.00, while the adjustment of PLU 94001 keeps its tax and shows the full
  // 23.20.
  EXPECT_EQ(Find(result, "OTROS")->At(25, 13), "        10.00");
  EXPECT_EQ(Find(result, "VENTAS NC")->At(25, 13), "        50.00");
  EXPECT_EQ(Find(result, "TOTAL AJUSTES")->At(25, 13), "        23.20");
  EXPECT_NE(Find(result, "NOTA: Agregue el costo de las ventas no consideradas."), nullptr);

  ASSERT_TRUE(result.has_screen);
  EXPECT_EQ(result.screen.At(23, 2, 30), "EL PROCESO TERMINO, GRACIAS...");
  EXPECT_EQ(result.screen.FindRow("INTERFASE TORVE"), 2);
  EXPECT_EQ(result.screen.FindRow("Ventas-->Almacenes"), 3);
  EXPECT_EQ(fuel_site::UnshadedWorkRows(result.screen), "");
}

TEST_F(FwpqtxTest, ADispenserLineOfOneUnitPostsItsLitres) {
  fuel_site::WriteDay(
      site, "031526",
      {fuel_site::TicketBytes("031526"), FuelLine("0700", "  1", " 35.250", "  400.00", "10001")},
      /*pad_to_50=*/false);
  // Checks the premise of the test: the line, third record of the file, does carry a unit count of
  // 1. Only then does the 35.25 below prove that the litres were taken instead of the count.
  ASSERT_EQ(site.ReadRecord(fuel_site::kSales, 3, 128).substr(28, 1), "1");  // UnitCount
  ASSERT_EQ(Run().exit_status, 0);
  EXPECT_DOUBLE_EQ(DayUnits(2, 3), 35.25);
  EXPECT_DOUBLE_EQ(MarchUnits(2, 3), 40 + 35.25);
}

// The day block is cleared at each run and the month only added to, and an equal last sales date
// does not stop the second posting. MAGNA goes 40 + 100 + 100 = 240, while its day stays at 100.
TEST_F(FwpqtxTest, ASecondRunOfTheDayDoublesTheMonth) {
  fuel_site::WriteDay(site, "031526", StationDay(), /*pad_to_50=*/false);
  ASSERT_EQ(Run().exit_status, 0);
  ASSERT_EQ(Run().exit_status, 0);
  EXPECT_DOUBLE_EQ(DayUnits(2, 3), 100);
  EXPECT_DOUBLE_EQ(MarchUnits(2, 3), 240);
  EXPECT_DOUBLE_EQ(MarchUnits(7, 5), 4);
}

TEST_F(FwpqtxTest, RecipeCostInHundredths) {
  // ADITIVO: 2 x 110 % x 3.333 = 7.3326, 733 hundredths, with the cost tax
  // of 15 %: 733 + RC(1.0995) = 843.
  WriteStation(/*cost_tax=*/15);
  fuel_site::WriteDay(
      site, "031526",
      {fuel_site::TicketBytes("031526"),
       SaleLineBytes({.plu = "20003", .description = "ADITIVO", .amount = "   11.60"})},
      /*pad_to_50=*/false);
  // ADITIVO is super-category 2 of terminal 01: centre 3.
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  EXPECT_DOUBLE_EQ(DoubleAt(Concept(5), 634), 843);
  // The cost tax adds nothing to a concept without a recipe, whose cost stays 0.
  EXPECT_DOUBLE_EQ(DoubleAt(Concept(8), 634), 0);
  // Its cost in the analysis is in currency units: 8.43.
  const Line* row = Find(result, "  3 VARIOS");
  ASSERT_NE(row, nullptr) << printout;
  // One unit sold at 843 hundredths, so the analysis must divide the stored cost by 100.
  EXPECT_EQ(row->At(38, 13), "         8.43");
}

TEST_F(FwpqtxTest, WithoutAdjustmentsTheGlobalTotalIsTheNetSales) {
  fuel_site::WriteDay(
      site, "031526",
      {fuel_site::TicketBytes("031526"), FuelLine("0700", "  1", " 10.000", "  116.00", "10001")},
      /*pad_to_50=*/false);
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  // The adjustments line is printed only on a day that has some; with none, the global total
  // equals the net sales, 116.00 / 1.16.
  EXPECT_EQ(Find(result, "TOTAL AJUSTES"), nullptr);
  EXPECT_EQ(Find(result, "VENTAS NETAS")->At(25, 13), "       100.00");
  const Line* global = Find(result, "TOTAL GLOBAL");
  ASSERT_NE(global, nullptr);
  EXPECT_EQ(global->At(25, 13), "       100.00");
  EXPECT_EQ(global->mode, 8);
  const Line* note = Find(result, "NOTA:");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->At(11, 40), "Verifique diariamente su inventario !!!.");
  // The analysis fills its page to 56 counted lines.
  const test_support::Page& last = result.pages.back();
  EXPECT_FALSE(last.form_feed);
}

TEST_F(FwpqtxTest, TheGlobalTotalShowsItsSalesWheneverTheDayHadSales) {
  // Adjustments as large as the day's total leave a global total of 0.00,
  // which still prints.
  fuel_site::WriteDay(
      site, "031526",
      {fuel_site::TicketBytes("031526"), FuelLine("0700", "  1", " 10.000", "  116.00", "10001"),
       SaleLineBytes({.plu = "94001", .amount = "  116.00"})},
      /*pad_to_50=*/false);
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  EXPECT_EQ(Find(result, "TOTAL AJUSTES")->At(25, 13), "       116.00");
  const Line* global = Find(result, "TOTAL GLOBAL");
  ASSERT_NE(global, nullptr);
  // With adjustments the global total is taken from the amounts including tax, 116.00 - 116.00 =
  // 0.00; subtracting from the net 100.00 would give -16.00. The cost stays that of the litres
  // sold, 10 x 8.00 = 80.00.
  EXPECT_EQ(global->At(25, 13), "         0.00");
  EXPECT_EQ(global->At(38, 13), "        80.00");
}

TEST_F(FwpqtxTest, ADayOfOtherSalesOnlyPrintsNoReport) {
  fuel_site::WriteDay(
      site, "031526",
      {fuel_site::TicketBytes("031526"),
       SaleLineBytes({.plu = "30001", .description = "PROPINA", .amount = "   11.60"})},
      /*pad_to_50=*/false);
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  // PROPINA is of class "N" and posts no units, so a day with nothing else leaves the reports
  // without a row and nothing is printed at all.
  EXPECT_FALSE(result.printed) << printout;
  // The costs are written all the same.
  EXPECT_DOUBLE_EQ(DoubleAt(Concept(2), 634), 800);
}

TEST_F(FwpqtxTest, TheDateOfRecord50OrOfTheHeader) {
  struct Case {
    const char* name;
    std::string record50;  // date bytes of record 50 (type "2")
    std::string header;
    const char* stored;  // LastSalesDate
  } cases[] = {
      {"record 50 of any type", "041026", "031526", "260410"},
      {"the header when record 50 has none", "      ", "031526", "260315"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the last sales date back to "260314" and the accumulators to their first values, so
    // that the second case does not start from the results of the first.
    WriteStation();
    fuel_site::WriteDay(site, c.header, {FuelLine("0700", "  1", " 10.000", "  116.00", "10001")},
                        /*pad_to_50=*/false);
    // Fills the file up to record 49 with type "2" records, which neither end the reading nor post
    // units, so that record 50 can be written here with the date bytes of the case.
    for (int n = 3; n < 50; ++n) site.WriteRecord(fuel_site::kSales, n, TypedBytes('2'));
    site.WriteRecord(fuel_site::kSales, 50, TypedBytes('2', c.record50));
    ASSERT_EQ(Run().exit_status, 0);
    EXPECT_EQ(site.ReadRecord(kParameters, 1, 512).substr(277, 6), c.stored);
    EXPECT_DOUBLE_EQ(DayUnits(2, 3), 10);
  }
}

TEST_F(FwpqtxTest, AnInvalidDatePostsNothing) {
  fuel_site::WriteDay(site, "991399", {FuelLine("0700", "  1", " 10.000", "  116.00", "10001")},
                      /*pad_to_50=*/false);
  RunResult result = Run();
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  SCOPED_TRACE(printout);
  // 0 and not yesterday's 9: the day block is cleared even when the date is refused. The last
  // sales date stays as it was, and the recipe costs checked at the end are still written.
  EXPECT_DOUBLE_EQ(DayUnits(2, 3), 0);
  EXPECT_EQ(site.ReadRecord(kParameters, 1, 512).substr(277, 6), "260314");
  ASSERT_FALSE(result.pages.empty());
  const test_support::Page& first = result.pages[0];
  // The page holds only the message and a total of 0.00, without any report after it.
  ASSERT_EQ(first.lines.size(), 3u);
  EXPECT_EQ(first.lines[0].raw,
            "\x1b!\x04>>> LA FECHA 991399 DEL ARCHIVO ORDER1.QUE ES INCORRECTA");
  EXPECT_EQ(first.lines[2].At(47, 9), "     0.00");
  EXPECT_TRUE(first.form_feed);
  EXPECT_EQ(result.pages.size(), 1u);
  EXPECT_DOUBLE_EQ(DoubleAt(Concept(2), 634), 800);
}

TEST_F(FwpqtxTest, APrintCancelDuringTheIndexBuildEndsTheRun) {
  fuel_site::WriteDay(site, "031526", StationDay(), /*pad_to_50=*/false);
  // Enter through the start-up screens, then P and C at the first concept.
  RunResult result = test_support::RunProgram("FWPQTX", site, "{Enter}{Enter}{Enter}PC{Enter}");
  ASSERT_EQ(result.exit_status, 0) << result.Describe();
  // The day blocks were cleared before the index; nothing was posted.
  EXPECT_DOUBLE_EQ(DayUnits(2, 3), 0);
  // March keeps its 40 units and the parameter record its old date, so the same day can be run
  // again after a cancel without being counted twice.
  EXPECT_DOUBLE_EQ(MarchUnits(2, 3), 40);
  EXPECT_EQ(site.ReadRecord(kParameters, 1, 512).substr(277, 6), "260314");
  EXPECT_EQ(test_support::FindLine(result.pages, "VENTAS POR CDC"), nullptr);
  EXPECT_FALSE(result.screen.Contains("EL PROCESO TERMINO"));
}

}  // namespace
