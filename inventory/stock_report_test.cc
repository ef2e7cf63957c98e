/*
 * Runs the stock report against in-memory files and a fake printer, then checks the paper by
 * column. The fixture fills the ingredient file with empty records; each test puts in the few
 * ingredients it needs, with their stock under the same record number, and calls Print. Most
 * expectations find a line by its description and compare fixed columns, so moving a report column
 * breaks them. The last test checks the month names alone.
 */
#include "inventory/stock_report.h"

#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "inventory/inventory_test_util.h"

namespace inventory {
namespace {

using test_support::FindLine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::IngredientBytes;
using testing::RecordBuilder;
using ::testing::StartsWith;
using testing::TrimmedLines;

constexpr int kWarehouse = 2;
constexpr int kMonth = 3;

// Stock values for one ingredient. The defaults are zeros and blanks, so a test names just the
// values it is about.
struct Stock {
  double opening = 0, inflow = 0, outflow = 0, cost = 0, sale = 0;
  std::string sections = "";
  std::string upc = "";
};

class StockReportTest : public ::testing::Test {
 protected:
  // Status 255 makes a record count as deleted, so the walk passes over whatever a test has not
  // filled. All 120 records must exist because the walk reads up to the count of the code
  // structure.
  StockReportTest() {
    for (int64_t r = 1; r <= 120; ++r) f_.Put("INS.DWK", r, IngredientBytes("", "", 0, 0, 0, 255));
    ingredients_ = f_.Open<costing::IngredientRecord>("INS.DWK", 123);
    stock_ = f_.Open<IngredientStockRecord>("EXI.DAT", 2941);
    input_.Warehouse = kWarehouse;
    input_.WarehouseName = "BAR                 ";
    input_.MonthName = MonthName(kMonth);
    input_.SalesMonth = kMonth;
    input_.Ingredients = ingredients_.get();
    input_.Stock = stock_.get();
  }

  void Ingredient(int64_t r, std::string_view code, std::string_view description, Stock s) {
    f_.Put("INS.DWK", r, IngredientBytes(code, description));
    // Byte offset of the warehouse and month inside a quantity block: 104 bytes per warehouse and
    // 8 per month. Warehouse 2 and month 3 give 104 + 16 = 120, so the opening quantity lies at
    // byte 121, the inflow at 1057 and the outflow at 1993.
    int slot = (kWarehouse - 1) * 104 + (kMonth - 1) * 8;
    RecordBuilder b(2941);
    b.Double(1 + slot, s.opening).Double(937 + slot, s.inflow).Double(1873 + slot, s.outflow);
    b.Double(2809, s.sale).Double(2825, s.cost).Text(2876, 20, s.sections).Text(2896, 12, s.upc);
    // The same ingredient in another warehouse and month, which the report ignores.
    b.Double(1873 + slot + 8, 1000).Double(1873 + slot + 104, 1000);
    // The report pairs the two files by record number, so the stock must go to the same r as the
    // ingredient.
    f_.Put("EXI.DAT", r, b.Bytes());
  }
  // Runs the whole report and returns the paper split into pages. The fake printer keeps what
  // earlier runs printed, so a second call in one test needs it cleared first.
  std::vector<test_support::Page> Print() {
    PrintStockReport(f_.lib, input_);
    return f_.Pages();
  }

  testing::FakeRun f_;
  std::unique_ptr<platform::RecordFile<costing::IngredientRecord>> ingredients_;
  std::unique_ptr<platform::RecordFile<IngredientStockRecord>> stock_;
  StockReportInput input_;
};

TEST_F(StockReportTest, NoOpeningCountLeavesItsColumnsEmptyAndOutOfTheTotals) {
  // The value -999 is the mark for no opening count. The outflow of 5 is what gets the line listed
  // at all, since the final stock is taken as 0.
  Ingredient(2, "1010002", "SIN CONTEO", {.opening = -999, .outflow = 5, .cost = 2, .upc = "7501"});
  Ingredient(3, "1010003", "CON CONTEO", {.opening = 10, .inflow = 4, .outflow = 1, .cost = 2.5});
  std::vector<test_support::Page> pages = Print();
  const test_support::Line* line = FindLine(pages, "SIN CONTEO");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->At(2, 7), "1010002");
  EXPECT_EQ(line->At(10, 12), "7501        ");
  EXPECT_EQ(line->At(56, 10), std::string(10, ' '));
  // Movements are printed even without an opening count; a zero shows as 0.00 and not as blanks.
  EXPECT_EQ(line->At(66, 10), "      0.00");
  EXPECT_EQ(line->At(76, 10), "      5.00");
  EXPECT_EQ(line->At(86, 10), std::string(10, ' '));
  EXPECT_EQ(line->At(97, 10), "      2.00");
  EXPECT_EQ(line->At(107, 13), std::string(13, ' '));
  EXPECT_EQ(line->At(121, 6), "──────");
  EXPECT_EQ(line->At(128, 4), "CAJA");

  line = FindLine(pages, "CON CONTEO");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->At(56, 10), "     10.00");
  // 10 + 4 - 1 = 13, and 13 at 2.50 gives the 32.50 checked next.
  EXPECT_EQ(line->At(86, 10), "     13.00");
  EXPECT_EQ(line->At(107, 13), "        32.50");

  const test_support::Line* totals = FindLine(pages, " TOTALES:");
  ASSERT_NE(totals, nullptr);
  // The number of ingredients takes in both lines, although the amounts beside it come from the
  // counted one alone.
  EXPECT_THAT(totals->paper, StartsWith(" TOTALES:     2 INSUMOS"));
  EXPECT_EQ(totals->At(66, 10), "      4.00");
  EXPECT_EQ(totals->At(76, 10), "      1.00");  // the 5 without opening count is left out
  EXPECT_EQ(totals->At(105, 14), "         32.50");
}

TEST_F(StockReportTest, NothingMovedIsNotListedAndAnEmptyReportPrintsNothing) {
  Ingredient(2, "1010002", "QUIETO", {.opening = 0, .cost = 3});
  // Without movements the missing count leaves a final stock of 0, so this record is skipped just
  // like the one with zero opening stock.
  Ingredient(3, "1010003", "SIN CONTEO", {.opening = -999});
  Print();
  // Not even a header may appear: the first page begins with the first counted line.
  EXPECT_EQ(f_.fake.printed(), "");
}

TEST_F(StockReportTest, SectionFilter) {
  input_.StockSectionByWarehouse = 3;
  // The flags are read by position: 001 marks section 3 and 010 marks section 2.
  Ingredient(2, "1010002", "EN SECCION", {.opening = 1, .sections = "001"});
  Ingredient(3, "1010003", "EN OTRA", {.opening = 1, .sections = "010"});
  Ingredient(4, "1010004", "EN TODAS", {.opening = 1, .sections = "11111111111111111111"});
  std::vector<test_support::Page> pages = Print();
  EXPECT_NE(FindLine(pages, "EN SECCION"), nullptr);
  EXPECT_EQ(FindLine(pages, "EN OTRA"), nullptr);
  EXPECT_NE(FindLine(pages, "EN TODAS"), nullptr);
  const test_support::Line* header = FindLine(pages, "INTERFASE VELOR");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->At(56, 4), "S: 3");
  EXPECT_EQ(header->At(28, 10), "ALM: 2 BAR");
  EXPECT_EQ(header->At(62, 15), "MES: MARZO     ");
}

TEST_F(StockReportTest, SectionOutsideOneToTwentyListsEverything) {
  // Values on both sides of the range fall back to 0, while 20, the upper bound, is kept.
  for (int section : {0, 21, -1}) {
    EXPECT_EQ(StockSectionOf(section), 0) << section;
  }
  EXPECT_EQ(StockSectionOf(20), 20);
  input_.StockSectionByWarehouse = 21;
  // The ingredient has no section flag set, so it can be listed only if the filter is off.
  Ingredient(2, "1010002", "SIN SECCION", {.opening = 1});
  std::vector<test_support::Page> pages = Print();
  EXPECT_NE(FindLine(pages, "SIN SECCION"), nullptr);
  // The header shows the section after the range check, 0, and not the 21 that was passed in.
  EXPECT_EQ(FindLine(pages, "INTERFASE VELOR")->At(56, 4), "S: 0");
}

TEST_F(StockReportTest, GroupTitlesAndTypeTotals) {
  // A code ending in 0001 supplies the group title. It has no stock here, so it is held as a title
  // without being listed.
  Ingredient(1, "1010001", "HARINAS", {});
  Ingredient(2, "1010002", "HARINA DE TRIGO", {.opening = 1});
  Ingredient(21, "1020001", "LACTEOS", {});  // nothing of it is listed
  Ingredient(22, "1020002", "LECHE", {});
  // The first record of type 2. It brings out the total of type 1, and its title takes the place
  // of the one still waiting.
  Ingredient(41, "2010001", "SERVICIOS", {});  // replaces LACTEOS
  Ingredient(42, "2010002", "LIMPIEZA", {.inflow = 2});
  Ingredient(43, "2010003", "GAS", {.inflow = 3});
  std::vector<test_support::Page> pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> lines = TrimmedLines(pages[0]);
  ASSERT_GE(lines.size(), 20u);
  // The two empty strings in a row are the last header line and the line printed before a group
  // title. The total of type 1 stands between two empty lines for the same reason.
  EXPECT_THAT(
      std::vector<std::string>(lines.begin(), lines.begin() + 20),
      ElementsAre(StartsWith("═══"), StartsWith(" FECHA: 07-Mar-2026"),
                  std::string(13, ' ') + "EXISTENCIAS", StartsWith("                  "),
                  StartsWith(" INTERFASE VELOR"), StartsWith("╒══════╤"),
                  StartsWith("│INSUMO│ REFERENCIA │"), StartsWith("└──────┴"), "", "",
                  "            HARINAS", StartsWith("1010002"), "", "TOTAL:     1 INSUMOS", "",
                  "            SERVICIOS", StartsWith("2010002"), StartsWith("2010003"),
                  StartsWith(std::string(67, ' ') + "═══"), StartsWith(" TOTALES:     3 INSUMOS")));
  // No type total after the last type; nine header lines (the last one
  // empty) and the page filled to 67 lines.
  EXPECT_EQ(lines.size(), 67u);
  // Both records of that group have zero stock, so its title never reaches the paper.
  EXPECT_EQ(FindLine(pages, "LACTEOS"), nullptr);
  EXPECT_THAT(lines[1], HasSubstr("HOJA:   1"));
}

TEST_F(StockReportTest, EachWarehouseStartsItsOwnPageCount) {
  Ingredient(2, "1010002", "HARINA", {.opening = 1});
  f_.lib.state.PageNumber = 7;  // the library's count is not the report's
  Print();
  // Drops the paper of the first run, so that the pages below belong to the second one alone.
  f_.fake.all_printed->clear();
  std::vector<test_support::Page> pages = Print();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_THAT(TrimmedLines(pages[0])[1], HasSubstr("HOJA:   1"));
  EXPECT_FALSE(pages[0].form_feed);
}

TEST_F(StockReportTest, FiftyOneLinesMakeTwoPages) {
  // The three loops list 19 + 19 + 15 = 53 ingredients. No code ends in 0001, so no titles add to
  // the lines; the change to type 2 adds one type total.
  for (int64_t r = 2; r <= 20; ++r)
    Ingredient(r, "10100" + std::to_string(10 + r), "A", {.opening = 1});
  for (int64_t r = 22; r <= 40; ++r)
    Ingredient(r, "10200" + std::to_string(r), "B", {.opening = 1});
  for (int64_t r = 42; r <= 56; ++r)
    Ingredient(r, "20100" + std::to_string(r), "C", {.opening = 1});
  std::vector<test_support::Page> pages = Print();
  ASSERT_EQ(pages.size(), 2u);
  // The form feed separates the pages; the single page of the previous test has none.
  EXPECT_TRUE(pages[0].form_feed);
  EXPECT_THAT(TrimmedLines(pages[1])[1], HasSubstr("HOJA:   2"));
  EXPECT_NE(FindLine(pages, " TOTALES:    53 INSUMOS"), nullptr);
}

TEST_F(StockReportTest, CancelStillPrintsTheTotals) {
  Ingredient(2, "1010002", "PRIMERO", {.opening = 1});
  Ingredient(5, "1010005", "QUINTO", {.opening = 1});
  // The keys are queued before the run and read while the records are walked. Record 2 is printed
  // by the time the cancel takes effect, record 5 is not reached.
  f_.fake.keys->Type("xxxPC");
  std::vector<test_support::Page> pages = Print();
  EXPECT_NE(FindLine(pages, "PRIMERO"), nullptr);
  EXPECT_EQ(FindLine(pages, "QUINTO"), nullptr);
  EXPECT_NE(FindLine(pages, " TOTALES:     1 INSUMOS"), nullptr);
  // The screen holds code page 437 bytes, so the row is converted before it is compared.
  EXPECT_THAT(platform::Cp437ToUtf8(f_.lib.screen().Text(23)),
              HasSubstr("Imprimiendo existencias por almacen, favor de esperar..."));
  // Shown again after the finish notice in blinking yellow on black.
  EXPECT_EQ(f_.lib.screen().At(23, 2).fg, 30);
  EXPECT_EQ(f_.lib.screen().At(23, 2).bg, 0);
}

// The first, the longest and the last name: the longest fills the ten characters, the others are
// padded to them.
TEST(MonthNameTest, TenCharactersEach) {
  EXPECT_EQ(MonthName(1), "ENERO     ");
  EXPECT_EQ(MonthName(9), "SEPTIEMBRE");
  EXPECT_EQ(MonthName(12), "DICIEMBRE ");
}

}  // namespace
}  // namespace inventory
