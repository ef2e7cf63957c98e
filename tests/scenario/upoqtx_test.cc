// UPOQTX run headless on a site, after QINQTX where the day's recipe use
// matters: the UPC use posted into the LCI file, the closing status
// "CIERRER.DWK", the adjustment table, the parameter record, the error list
// and the report "SALIDAS POR ALMACEN UPCs".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/scenario/day_site.h"
#include "tests/scenario/inventory_program_test.h"
#include "tests/scenario/upc_site.h"
#include "tests/support/program_runner.h"

namespace test_support {
namespace {

using day_site::SaleLineBytes;
using day_site::TypedBytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Ingredient records (type 1: records 1-40, type 2: 41-60).
constexpr int kVino = 2;     // 1-01-0002, bar code kVinoUpc
constexpr int kCerveza = 3;  // 1-01-0003, bar code kCervezaUpc
constexpr int kAgua = 4;     // 1-01-0004, no bar code
constexpr int kCarbon = 42;  // 2-01-0002, bar code kCarbonUpc
constexpr int kPastel = 2;   // concept 6-01-0002
constexpr char kVinoUpc[] = "750100000017";
constexpr char kCervezaUpc[] = "750100000024";
constexpr char kCarbonUpc[] = "750100000048";

// The paper lines of every page without their trailing blanks.
std::vector<std::string> PaperText(const std::vector<Page>& pages) {
  std::vector<std::string> lines;
  for (const Page& page : pages) {
    for (const Line& line : page.lines) {
      std::string text = line.paper;
      text.erase(text.find_last_not_of(' ') + 1);
      lines.push_back(text);
    }
  }
  return lines;
}

std::string Adjustment(const UpcSite& s, int n) { return s.Record(kAdjustmentTable, n, 52); }

class UpoqtxTest : public InventoryProgramTestOn<UpcSite> {
 protected:
  UpoqtxTest() : InventoryProgramTestOn("UPOQTX", "Ventas-->Inventarios", UpcParameters()) {
    s_.Ingredient(1, "1010001", "VINOS Y CERVEZAS");  // a group title without a bar code
    s_.Ingredient(kVino, "1010002", "VINO TINTO DE LA CASA", 50);
    s_.Ingredient(kCerveza, "1010003", "CERVEZA CLARA", 10);
    s_.Ingredient(kAgua, "1010004", "AGUA PURIFICADA", 1);
    s_.Ingredient(41, "2010001", "COMBUSTIBLES");
    s_.Ingredient(kCarbon, "2010002", "CARBON", 2);
    s_.BarCode(kVino, kVinoUpc);
    s_.BarCode(kCerveza, kCervezaUpc);
    s_.BarCode(41, "750100000031");
    s_.BarCode(kCarbon, kCarbonUpc);
  }

  // The adjustment amounts were set to 0; the PLU and the name stay.
  void ExpectAdjustmentAmountsCleared() {
    for (int n = 1; n <= 15; ++n) {
      SCOPED_TRACE(n);
      std::string r = Adjustment(s_, n);
      EXPECT_EQ(r.substr(0, 20), n == 1 ? "94111CORTESIA       " : std::string(20, ' '));
      EXPECT_EQ(r.substr(20), std::string(32, '\0'));
    }
  }
  std::string LastSalesDate() const { return s_.Record(kParameterMaster, 1, 512).substr(277, 6); }
  std::string Closing() const { return s_.Record(kUpcClosing, 1, 17); }
};

TEST_F(UpoqtxTest, PostsTheMarkedLinesOnTopOfTheRecipeUse) {
  // The recipe explosion leaves 3 of beer and 2 of water in warehouse 1.
  s_.Concept(kPastel, "6010002", "PASTEL", {{{"1010003", 1.5f}, {"1010004", 1}}, {}, {}});
  s_.ConceptSales(kPastel, {{1, 2}});
  s_.Use(kCerveza, {{1, 99}}, {{{1, 3}, 10}});
  RunResult explosion = RunProgram("QINQTX", s_.site, "");
  ASSERT_EQ(explosion.exit_status, 0) << explosion.Describe();

  s_.Day({
      // Terminal 3 routes to warehouse 2; the decimal quantity has its point at byte 66.
      SaleLineBytes({.terminal = "03",
                     .units = "1",
                     .plu = "11111",
                     .description = "VINO",
                     .upc = kVinoUpc,
                     .decimal_quantity = "    2.50",
                     .amount = "  116.00",
                     .line_mark = 'R'}),
      // 3 beers of 34.80 less a tenth: their ticket's courtesy is 6.96 of 69.60.
      SaleLineBytes({.units = "3",
                     .plu = "12345",
                     .description = "CERVEZA",
                     .upc = kCervezaUpc,
                     .amount = "   34.80",
                     .line_mark = 'G',
                     .first_link = 5}),
      day_site::LinkBytes("   69.60", 6),
      SaleLineBytes({.plu = "94111", .description = "CORTESIA", .amount = "    6.96"}),
      // Passed over: no mark, another mark, voided, skipped, a zero as the
      // PLU's second or third character, a PLU beginning "9".
      SaleLineBytes({.plu = "11111", .upc = kVinoUpc, .amount = "   10.00"}),
      SaleLineBytes({.plu = "11111", .upc = kVinoUpc, .amount = "   10.00", .line_mark = 'm'}),
      SaleLineBytes({.void_mark = 'V',
                     .plu = "11111",
                     .upc = kVinoUpc,
                     .amount = "   10.00",
                     .line_mark = 'R'}),
      SaleLineBytes({.plu = "11111",
                     .upc = kVinoUpc,
                     .amount = "   10.00",
                     .line_mark = 'R',
                     .skip_mark = 'f'}),
      SaleLineBytes({.plu = "10111", .upc = kVinoUpc, .amount = "   10.00", .line_mark = 'R'}),
      SaleLineBytes({.plu = "11011", .upc = kVinoUpc, .amount = "   10.00", .line_mark = 'R'}),
      SaleLineBytes({.plu = "91111", .upc = kVinoUpc, .amount = "   10.00", .line_mark = 'R'}),
      // An adjustment line only adds to the adjustment total.
      SaleLineBytes({.plu = "94111", .upc = kVinoUpc, .amount = "    5.00", .line_mark = 'R'}),
      // A zero as the fourth character is taken in.
      SaleLineBytes({.units = "2",
                     .plu = "11101",
                     .description = "CARBON",
                     .upc = kCarbonUpc,
                     .amount = "   23.20",
                     .line_mark = 'R'}),
  });
  RunResult r = Run();
  ExpectEndMessage(r);

  for (int w = 1; w <= 9; ++w) {
    SCOPED_TRACE(w);
    EXPECT_EQ(s_.DayUse(kVino, w), w == 2 ? 2.5 : 0);
    EXPECT_EQ(s_.DayUse(kCerveza, w), w == 1 ? 6 : 0);
    EXPECT_EQ(s_.DayUse(kAgua, w), w == 1 ? 2 : 0);
    EXPECT_EQ(s_.DayUse(kCarbon, w), w == 1 ? 2 : 0);
  }
  EXPECT_EQ(s_.MonthUse(kVino, 2, 3), 2.5);
  EXPECT_EQ(s_.MonthUse(kCerveza, 1, 3), 16);
  EXPECT_EQ(s_.MonthUse(kCarbon, 1, 3), 2);
  EXPECT_EQ(LastSalesDate(), "260315");
  EXPECT_EQ(Closing(), "26031526030721:45");
  ExpectAdjustmentAmountsCleared();

  // No error list: the report is all there is.
  std::vector<std::string> paper = PaperText(r.pages);
  ASSERT_GE(paper.size(), 24u) << RenderAsText(r.pages);
  EXPECT_THAT(paper[2], HasSubstr("SALIDAS POR ALMACEN UPCs"));
  const Line* title = FindLine(r.pages, "SALIDAS POR ALMACEN UPCs");
  EXPECT_EQ(title->At(12, 24), "SALIDAS POR ALMACEN UPCs");
  EXPECT_EQ(title->ModeAt(12), 40);
  EXPECT_THAT(paper[4], HasSubstr("Ventas del dia 15-Mar-26"));
  EXPECT_THAT(paper[4], HasSubstr("MATERIA PRIMA"));
  EXPECT_THAT(paper[6], HasSubstr("│INSUMO│     UPC    │    DESCRIPCION   │UNID│  ALM 1 │"));
  const Line* vino = FindLine(r.pages, "1010002");
  ASSERT_NE(vino, nullptr);
  EXPECT_EQ(vino->At(10, 12), kVinoUpc);
  EXPECT_EQ(vino->At(23, 18), "VINO TINTO DE LA C");
  EXPECT_EQ(vino->At(42, 4), "KG  ");
  EXPECT_EQ(vino->At(46, 18), std::string(9, ' ') + "     2.50");
  EXPECT_EQ(vino->At(127, 10), "      2.50");
  // Only ingredients with a bar code take part, in the listing and in the
  // headings: the title of group 1-01 has none, that of 2-01 has one.
  EXPECT_EQ(FindLine(r.pages, "AGUA"), nullptr);
  EXPECT_EQ(FindLine(r.pages, "VINOS Y CERVEZAS"), nullptr);
  EXPECT_NE(FindLine(r.pages, "COMBUSTIBLES"), nullptr);
  EXPECT_NE(FindLine(r.pages, "TOTAL         :        2  MATERIA PRIMA EN UNIDAD DE ANALISIS"),
            nullptr);
  EXPECT_NE(FindLine(r.pages, "TOTAL GLOBAL  :        3  INSUMOS"), nullptr);
  // Sales of 116.00 + 31.32 + 23.20 net of 16 %; costs 2.5 x 50 + 6 x 10 + 2 x 2.
  EXPECT_NE(FindLine(r.pages, "TOTAL DE VENTA:  $         147.00"), nullptr)
      << RenderAsText(r.pages);
  EXPECT_NE(FindLine(r.pages, "COSTO DE VENTA:  $         189.00  128.6%"), nullptr);
  // The UPC report prints no count of corrected values.
  EXPECT_EQ(FindLine(r.pages, "Se encontraron"), nullptr);
}

TEST_F(UpoqtxTest, EachCheckPrintsItsErrorLineWithItsFigures) {
  s_.Ingredient(6, "1000006", "CODIGO SIN GRUPO");  // addresses no record
  s_.BarCode(6, "750100000062");
  s_.Ingredient(7, "1010008", "APUNTA AL 8");  // its code names record 8, deleted
  s_.BarCode(7, "750100000079");
  s_.site.WriteRecord(kIngredientMaster, 8, IngredientBytes("1010008", "BORRADO", 0, 0, 0, 255));
  auto line = [](const char* terminal, const char* plu, const char* description, const char* amount,
                 const char* upc, int first_link = 0) {
    return SaleLineBytes({.terminal = terminal,
                          .plu = plu,
                          .description = description,
                          .upc = upc,
                          .amount = amount,
                          .line_mark = 'R',
                          .first_link = first_link});
  };
  s_.Day({
      line("02", "11111", "SIN POS ", "   50.00", kVinoUpc),  // 3
      line("01", "71111", "SIN SUP ", "   30.00", kVinoUpc),  // 4
      SaleLineBytes({.terminal = "01",
                     .units = "2",
                     .plu = "81111",
                     .description = "SIN ALM ",
                     .upc = kVinoUpc,
                     .amount = "   20.00",
                     .line_mark = 'G'}),                            // 5
      line("01", "11111", "SIN UPC ", "   15.00", "999999999999"),  // 6
      line("01", "11111", "PTR UPC ", "   12.00", "750100000062"),  // 7
      line("01", "11111", "NO INS  ", "    9.00", "750100000079"),  // 8
      line("00", "11111", "POS 00  ", "    8.00", kVinoUpc),        // 9
      line("04", "11111", "IGNORADA", "    7.00", kVinoUpc),        // 10
      line("01", "11111", "EN LOOP ", "   45.00", kVinoUpc, 12),    // 11
      day_site::LinkBytes("   90.00", 13),                          // 12
      SaleLineBytes({.plu = "12222", .next_link = 13}),             // 13: links to itself
      line("01", "11111", "VINO    ", "   58.00", kVinoUpc),        // 14
  });
  RunResult r = Run();
  ExpectEndMessage(r);
  ASSERT_GE(r.pages.size(), 2u) << RenderAsText(r.pages);
  EXPECT_TRUE(r.pages[0].form_feed);
  std::vector<std::string> errors = PaperText({r.pages[0]});
  EXPECT_THAT(
      errors,
      ElementsAre(
          ">>> REGISTRO:     3  PLU 11111  SIN POS     1     50.00  POS  2  * POS NO EXISTE EN "
          "TABLA",
          ">>> REGISTRO:     4  PLU 71111  SIN SUP     1     30.00  POS  1  SUP 7"
          "  * SUP NO EXISTE EN TABLA",
          ">>> REGISTRO:     5  PLU 81111  SIN ALM     2     20.00  POS  1  ALM 0"
          "  * ALM NO EXISTE EN TABLA",
          ">>> REGISTRO:     6  PLU 11111  SIN UPC  999999999999    1     15.00  POS  1  ALM 1"
          "  * UPC NO TIENE INSUMO ASOCIADO",
          ">>> REGISTRO:     7  PLU 11111  PTR UPC  750100000062    1     12.00  POS  1  ALM 1"
          "  PTR   -14  * PTR UPC INCORRECTO",
          ">>> REGISTRO:     8  PLU 11111  NO INS   750100000079    1      9.00  POS  1  ALM 1"
          "  INSUMO 1010008  * INSUMO NO EXISTE",
          ">>> REGISTRO:     9  PLU 11111  POS 00      1      8.00  POS  0  * REGISTRO INCORRECTO",
          ">>> REGISTRO:    11  PLU 11111  EN LOOP     1     45.00  POS  1  * REGISTRO EN LOOP",
          // Print position 47: on paper one column less after the condensed mode.
          std::string(45, ' ') + "══════════",
          // The ignored terminal's 7.00 counts, with no line of its own.
          std::string(46, ' ') + "   196.00"));
  for (const Line& l : r.pages[0].lines) EXPECT_EQ(l.ModeAt(1), 4) << l.paper;
  // Only the last line was posted; every line that reached the proration
  // counts in the sales of the report.
  EXPECT_EQ(s_.DayUse(kVino, 1), 1);
  EXPECT_NE(FindLine(r.pages, "TOTAL DE VENTA:  $         218.97"), nullptr)
      << RenderAsText(r.pages);
}

TEST_F(UpoqtxTest, AnIgnoredTerminalPrintsNothing) {
  s_.Day({SaleLineBytes({.terminal = "04",
                         .plu = "11111",
                         .upc = kVinoUpc,
                         .amount = "   70.00",
                         .line_mark = 'R'})});
  RunResult r = Run();
  ExpectEndMessage(r);
  EXPECT_FALSE(r.printed) << RenderAsText(r.pages);
  EXPECT_EQ(s_.DayUse(kVino, 1), 0);
}

TEST_F(UpoqtxTest, TwoIngredientsWithOneBarCodeGiveTheLineToOneOfThem) {
  s_.BarCode(kCerveza, kVinoUpc);
  s_.Day({SaleLineBytes(
      {.units = "4", .plu = "11111", .upc = kVinoUpc, .amount = "   40.00", .line_mark = 'R'})});
  ExpectEndMessage(Run());
  EXPECT_EQ(s_.DayUse(kVino, 1) + s_.DayUse(kCerveza, 1), 4);
  EXPECT_EQ(s_.DayUse(kVino, 1) * s_.DayUse(kCerveza, 1), 0);
}

struct WalkCase {
  const char* name;
  std::vector<char> types_before;  // records before the sale line
  bool posted;
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class UpoqtxWalkTest : public UpoqtxTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(UpoqtxWalkTest, ElevenNonDigitRecordsInARowEndTheWalk) {
  std::vector<std::string> records;
  for (char type : GetParam().types_before) {
    records.push_back(type == '1' ? SaleLineBytes({.plu = "12222"}) : TypedBytes(type));
  }
  records.push_back(
      SaleLineBytes({.plu = "11111", .upc = kVinoUpc, .amount = "   10.00", .line_mark = 'R'}));
  s_.Day(records);
  ExpectEndMessage(Run());
  EXPECT_EQ(s_.DayUse(kVino, 1), GetParam().posted ? 1 : 0);
}

const std::vector<char> kTenX(10, 'X');
std::vector<char> Join(std::vector<std::vector<char>> parts) {
  std::vector<char> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    Records, UpoqtxWalkTest,
    ::testing::Values(
        WalkCase{"eleven_x", Join({kTenX, {'X'}}), false}, WalkCase{"ten_x", kTenX, true},
        WalkCase{"ten_x_a_type_2_then_ten_x", Join({kTenX, {'2'}, kTenX}), true},
        WalkCase{"ten_x_a_sale_line_then_ten_x", Join({kTenX, {'1'}, kTenX}), true},
        WalkCase{"ten_x_a_ticket_then_eleven_x", Join({kTenX, {'0'}, kTenX, {'X'}}), false},
        WalkCase{"ten_blanks_a_type_9_then_ten_blanks",
                 Join({std::vector<char>(10, ' '), {'9'}, std::vector<char>(10, ' ')}), true}));

TEST_F(UpoqtxTest, ASecondRunForTheSameDayClearsRebuildsAndHandsOver) {
  s_.Day(
      {SaleLineBytes({.plu = "11111", .upc = kVinoUpc, .amount = "   10.00", .line_mark = 'R'})});
  ExpectEndMessage(Run());
  ASSERT_EQ(Closing(), "26031526030721:45");
  // Amounts booked since, and an index that is not what the stock file says.
  s_.site.WriteRecord(kAdjustmentTable, 1, AdjustmentBytes("94111", "CORTESIA", 9, 9, 9, 9));
  s_.site.WriteRecord(kUpcIndex, 9, std::string(21, 'z'));
  std::map<std::string, std::string> before = day_site::Snapshot(s_.site);

  RunResult r = Run();
  EXPECT_EQ(r.exit_status, 0) << r.Describe();
  EXPECT_TRUE(s_.site.Exists(kMenuRan)) << r.Describe();
  EXPECT_FALSE(r.printed);
  ExpectAdjustmentAmountsCleared();
  // The index holds the four bar codes of the stock file, sorted, each with
  // its ingredient's code and the flag 1.
  std::string index = s_.site.ReadFile(kUpcIndex);
  ASSERT_EQ(index.size(), 4u * 21);
  std::string flag("\x01\x00", 2);
  EXPECT_EQ(index, std::string(kVinoUpc) + "1010002" + flag + kCervezaUpc + "1010003" + flag +
                       "750100000031" + "2010001" + flag + kCarbonUpc + "2010002" + flag);
  std::map<std::string, std::string> after = day_site::Snapshot(s_.site);
  for (const auto& [name, bytes] : before) {
    if (name == kAdjustmentTable || name == kUpcIndex) continue;
    EXPECT_EQ(after[name], bytes) << name << " changed";
  }
}

TEST_F(UpoqtxTest, AnInvalidDatePostsNothingAndClosesWithABlankDate) {
  s_.site.WriteRecord(kDaySales, 1, day_site::SalesHeaderBytes("991399"));
  s_.site.WriteRecord(kDaySales, 2, day_site::TicketBytes("131526"));
  s_.Use(kVino, {{1, 4}});
  s_.Day(
      {SaleLineBytes({.plu = "11111", .upc = kVinoUpc, .amount = "   10.00", .line_mark = 'R'})});
  RunResult r = Run();
  ExpectEndMessage(r);
  ASSERT_EQ(r.pages.size(), 2u) << RenderAsText(r.pages);
  EXPECT_THAT(PaperText({r.pages[0]}),
              ElementsAre(">>> LA FECHA 991399 DEL ARCHIVO ORDER1.QUE ES INCORRECTA",
                          std::string(45, ' ') + "══════════", std::string(46, ' ') + "     0.00"));
  EXPECT_TRUE(r.pages[0].form_feed);
  // The report shows what the day use holds; the sales date was never set.
  EXPECT_NE(FindLine({r.pages[1]}, "Ventas del dia --"), nullptr) << RenderAsText(r.pages);
  EXPECT_NE(FindLine({r.pages[1]}, "VINO TINTO"), nullptr);
  EXPECT_NE(FindLine(r.pages, "TOTAL DE VENTA:  $           0.00"), nullptr);
  EXPECT_NE(FindLine(r.pages, "COSTO DE VENTA:  $         200.00    0.0%"), nullptr);
  EXPECT_EQ(s_.DayUse(kVino, 1), 4);
  EXPECT_EQ(LastSalesDate(), "260314");
  EXPECT_EQ(Closing(), "      26030721:45");
  ExpectAdjustmentAmountsCleared();

  // The blank date matches no day: the next run posts.
  s_.site.WriteRecord(kDaySales, 1, day_site::SalesHeaderBytes("031526"));
  ExpectEndMessage(Run());
  EXPECT_EQ(s_.DayUse(kVino, 1), 5);
  EXPECT_EQ(Closing(), "26031526030721:45");
}

TEST_F(UpoqtxTest, DamagedMonthValuesAreCorrectedWithTheirLine) {
  s_.Use(kVino, {}, {{{2, 3}, 1e12}});
  s_.Use(kCerveza, {}, {{{1, 3}, 999999999.0}});
  s_.Day({
      SaleLineBytes({.terminal = "03",
                     .plu = "11111",
                     .upc = kVinoUpc,
                     .decimal_quantity = "    2.50",
                     .amount = "   10.00",
                     .line_mark = 'R'}),
      SaleLineBytes({.units = "3",
                     .plu = "11111",
                     .upc = kCervezaUpc,
                     .amount = "   10.00",
                     .line_mark = 'R'}),
  });
  RunResult r = Run();
  ExpectEndMessage(r);
  EXPECT_EQ(s_.MonthUse(kVino, 2, 3), 2.5);
  EXPECT_EQ(s_.MonthUse(kCerveza, 1, 3), 0);  // the sum passed the limit
  EXPECT_EQ(s_.DayUse(kCerveza, 1), 3);
  std::vector<std::string> paper = PaperText(r.pages);
  ASSERT_GE(paper.size(), 3u);
  EXPECT_EQ(paper[0], "Insumo dañado: 1010002 VINO TINTO DE LA CASA" + std::string(19, ' ') +
                          " ALM:2 MES: 3");
  EXPECT_EQ(paper[1],
            "Insumo dañado: 1010003 CERVEZA CLARA" + std::string(27, ' ') + " ALM:1 MES: 3");
  // No error line: no footer; the report follows on the same page, with no
  // count of the corrections.
  std::string rule;
  for (int i = 0; i < 77; ++i) rule += "═";
  EXPECT_EQ(paper[2], rule);
  EXPECT_EQ(FindLine(r.pages, "Se encontraron"), nullptr);
  EXPECT_EQ(FindLine(r.pages, "RECETA"), nullptr);
}

TEST_F(UpoqtxTest, APrintCancelDuringTheIndexBuildEndsTheRunThere) {
  s_.Use(kVino, {{1, 4}});
  s_.Day(
      {SaleLineBytes({.plu = "11111", .upc = kVinoUpc, .amount = "   10.00", .line_mark = 'R'})});
  // P at the first ingredient of the index build, C at the pause prompt.
  RunResult r = Run("PC");
  EXPECT_EQ(r.exit_status, 0) << r.Describe();
  EXPECT_FALSE(r.printed);
  ASSERT_TRUE(r.has_screen);
  EXPECT_FALSE(r.screen.Contains("EL PROCESO TERMINO")) << r.screen.Dump();
  ExpectAdjustmentAmountsCleared();
  EXPECT_EQ(s_.DayUse(kVino, 1), 4);
  EXPECT_EQ(LastSalesDate(), "260314");
  EXPECT_EQ(Closing(), "26031426031423:10");
}

TEST_F(UpoqtxTest, APrintCancelDuringTheReportEndsTheReportOnly) {
  s_.Day({
      SaleLineBytes({.plu = "11111", .upc = kVinoUpc, .amount = "   11.60", .line_mark = 'R'}),
      SaleLineBytes({.plu = "11111", .upc = kCervezaUpc, .amount = "   23.20", .line_mark = 'R'}),
  });
  // The index build polls the print pause at each of the 80 ingredient
  // records and the report at each it reads: P at the report's third
  // record, after the wine's line, and C at the pause prompt.
  std::string keys(InventorySite::kIngredientRecords + 2, 'x');
  RunResult r = Run(keys + "PC");
  ExpectEndMessage(r);
  EXPECT_EQ(s_.DayUse(kVino, 1), 1);
  EXPECT_EQ(s_.DayUse(kCerveza, 1), 1);
  // The listing stops before the beer; the totals of what was listed, and
  // the page fill, still follow.
  EXPECT_NE(FindLine(r.pages, "1010002"), nullptr) << RenderAsText(r.pages);
  EXPECT_EQ(FindLine(r.pages, "1010003"), nullptr);
  EXPECT_NE(FindLine(r.pages, "TOTAL         :        1  MATERIA PRIMA EN UNIDAD DE ANALISIS"),
            nullptr);
  EXPECT_NE(FindLine(r.pages, "TOTAL GLOBAL  :        1  INSUMOS"), nullptr);
  EXPECT_NE(FindLine(r.pages, "TOTAL DE VENTA:  $          30.00"), nullptr);
  EXPECT_NE(FindLine(r.pages, "COSTO DE VENTA:  $          50.00  166.7%"), nullptr);
  ASSERT_EQ(r.pages.size(), 1u);
  EXPECT_EQ(r.pages[0].lines.size(), 66u);  // filled to the foot
  // The run goes on to its end: the closing status of the day.
  EXPECT_EQ(Closing(), "26031526030721:45");
}

TEST_F(UpoqtxTest, ASortFailureEndsTheRunBeforeAnythingIsPosted) {
  // A backslash in the site code of the concept master goes into the sort
  // kit's specification text with the index name and breaks it.
  s_.site.WriteRecord("CORVAN.DWK", 1,
                      ConfigurationBytes({"C:INGABC.DWK", "C:SUBABC.DWK", "C:CONA\\B.DAT",
                                          "C:CUAABC.DWK", "C:PARABC.DWK", "C:COMABC.DWK"}));
  for (const char* directory : {"CONA", "VPLA", "EXIA", "UPCA"}) s_.site.MakeDirectory(directory);
  s_.Use(kVino, {{1, 4}});
  s_.Day(
      {SaleLineBytes({.plu = "11111", .upc = kVinoUpc, .amount = "   10.00", .line_mark = 'R'})});
  RunResult r = Run();
  EXPECT_EQ(r.exit_status, 0) << r.Describe();
  EXPECT_FALSE(r.printed);
  ASSERT_TRUE(r.has_screen);
  EXPECT_TRUE(r.screen.Contains(
      "*** ERROR AL ORDENAR ARCHIVO INDICE UPC/INSUMO...VERFIFIQUE QUE HAYA ESPACIO"))
      << r.screen.Dump();
  EXPECT_FALSE(r.screen.Contains("EL PROCESO TERMINO"));
  ExpectAdjustmentAmountsCleared();
  EXPECT_EQ(s_.DayUse(kVino, 1), 4);
  EXPECT_EQ(LastSalesDate(), "260314");
  EXPECT_EQ(Closing(), "26031426031423:10");
}

}  // namespace
}  // namespace test_support
