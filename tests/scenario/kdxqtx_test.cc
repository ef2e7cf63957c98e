// KDXQTX run headless on a site: outflow documents, monthly totals, stock
// and stock cards in the inventory files, the settings flags and the stock
// report "EXISTENCIAS"; and the shared control record under the lock of
// another process.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <set>
#include <thread>

#include "tests/scenario/inventory_program_test.h"
#include "tests/scenario/inventory_site.h"
#include "tests/support/held_lock.h"
#include "tests/support/program_runner.h"

namespace test_support {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Byte length of one record in each file. They serve both to find record n and to turn a file size
// into a record count, so a wrong value shifts every later record. The lines record starts with 24
// codes of 7 bytes (168), followed by three blocks of 24 doubles (192 bytes each), at 169, 361 and
// 553.
constexpr int kHeader = 228, kLines = 760, kControl = 535, kMonthly = 338, kCard = 46;

// Each test starts on its own site with warehouse 1 named, a control record and a monthly record
// in place, then adds ingredients and day use before it calls Run. The accessors read the raw
// bytes back from the files. Int16At, FloatAt and DoubleAt take positions counted from 1, while
// substr and [] count from 0, so DoubleAt(lines, 169) reads the bytes right after substr(0, 168).
class KdxqtxTest : public InventoryProgramTest {
 protected:
  KdxqtxTest() : InventoryProgramTest("KDXQTX", "Costos-->Inventarios") {
    s_.Title(1, "COCINA");
    s_.Control(0, 0, 12.75, 0);
    s_.Monthly("260301");
  }
  std::string Header(int n) { return s_.Record(InventoryFile(kDocumentFile), n, kHeader); }
  std::string Lines(int n) { return s_.Record(InventoryFile(kDocumentLinesFile), n, kLines); }
  std::string Control() { return s_.Record(InventoryFile(kControlFile), 1, kControl); }
  std::string MonthlyRecord() { return s_.Record(InventoryFile(kMonthlyFile), 1, kMonthly); }
  std::string Card(int n) { return s_.Record(kStockCards, n, kCard); }
  int64_t Cards() { return s_.Count(kStockCards, kCard); }
  int64_t Documents() { return s_.Count(InventoryFile(kDocumentFile), kHeader); }
  std::string Settings() { return s_.Record(kSettings, 1, 104); }
};

TEST_F(KdxqtxTest, ConvertsToPurchaseUnitsAndPostsOneDocument) {
  // The 3 recipe units used become 3 / 4 = 0.75 purchase units, and 0.75 x 10 gives the 7.5
  // expected in the header, the card and the monthly total.
  s_.Ingredient(2, "1010002", "HARINA", 2.5, 4, 10);  // factor 4, purchase cost 10
  s_.Ingredient(3, "1010003", "AZUCAR", 1, 1, 3);
  s_.Use(2, {{1, 3}});
  s_.Use(3, {{1, 0.004}});  // 0.00 in purchase units: left out
  s_.Stock(2, {.last_outflow_date = "260301"});
  RunResult r = Run();
  ExpectEndMessage(r);

  std::string header = Header(1);
  EXPECT_EQ(header[0], '\0');
  EXPECT_EQ(header.substr(1, 6), "VD0314");
  EXPECT_EQ(header.substr(7, 6), "260314");
  EXPECT_EQ(Int16At(header, 14), 1);
  EXPECT_EQ(header.substr(15, 6), "      ");
  EXPECT_EQ(Int16At(header, 22), 1);
  EXPECT_EQ(header.substr(23, 22), std::string(22, ' '));
  EXPECT_EQ(header[45], '1');
  EXPECT_EQ(DoubleAt(header, 47), 7.5);
  // Ten amounts stand side by side from 47 to 119 and the total follows at 127. Only the first is
  // filled here, so it equals the total.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(DoubleAt(header, 47 + 8 * k), 0);
  EXPECT_EQ(DoubleAt(header, 127), 7.5);
  // The 12.75 comes from the control record that the fixture wrote.
  EXPECT_EQ(DoubleAt(header, 135), 12.75);
  EXPECT_EQ(header.substr(142, 78), std::string(78, ' '));
  // The digit at index 224 is the warehouse number; other tests read it alone as Header(n)[224].
  EXPECT_EQ(header.substr(220, 6), "F   1*");
  EXPECT_EQ(Int16At(header, 227), 1);

  std::string lines = Lines(1);
  EXPECT_EQ(lines.substr(0, 14), "1010002       ");
  EXPECT_EQ(DoubleAt(lines, 169), 0.75);
  EXPECT_EQ(DoubleAt(lines, 361), 10);
  EXPECT_EQ(DoubleAt(lines, 553), 10);

  EXPECT_EQ(Int16At(Control(), 1), 1);
  EXPECT_EQ(Int16At(Control(), 3), 1);
  // The control record counts the stock cards as a float. It went from 0 to 1 because only one
  // line was posted.
  EXPECT_EQ(FloatAt(Control(), 511), 1.0f);
  EXPECT_EQ(Control().substr(4, 400), std::string(400, 'k'));  // the other bytes stay

  ASSERT_EQ(Cards(), 1);
  std::string card = Card(1);
  EXPECT_EQ(card[0], '\0');
  EXPECT_EQ(card.substr(1, 13), "1010002260314");
  EXPECT_EQ(Int16At(card, 15), 1);
  EXPECT_EQ(card.substr(16, 2), "VF");
  EXPECT_EQ(DoubleAt(card, 19), 0.75);
  EXPECT_EQ(DoubleAt(card, 27), 10);
  EXPECT_EQ(DoubleAt(card, 35), 7.5);
  EXPECT_EQ(card.substr(42, 2), "1*");
  EXPECT_EQ(Int16At(card, 45), 1);

  // The arguments are the ingredient record, the warehouse and the month: March, from the posting
  // date 260314.
  EXPECT_EQ(s_.StockOutflow(2, 1, 3), 0.75);
  EXPECT_EQ(s_.Record(InventoryFile(kStockFile), 2, 2941).substr(2869, 6), "260314");
  EXPECT_EQ(DoubleAt(MonthlyRecord(), 238), 7.5);
  EXPECT_EQ(MonthlyRecord().substr(317, 6), "260314");
  // The day use is not cleared.
  EXPECT_EQ(s_.DayUse(2, 1), 3);
}

// A document holds at most 24 lines, so 30 ingredients need two. Numbering goes on from the
// control record: documents 6 and 7 after 5, cards 18 to 47 after 17. The counts of 7 and 47 come
// out although the earlier records were never filled, since a record's number fixes its place in
// the file.
TEST_F(KdxqtxTest, ThirtyIngredientsMakeDocumentsOf24And6) {
  s_.Title(1, "");
  s_.Title(2, "BAR");
  s_.Control(5, 5, 0, 17);
  for (int r = 1; r <= 30; ++r) {
    char code[8];
    // Twenty codes to a group: record 20 gives 1010020, record 21 gives 1020001 and record 30
    // gives 1020010. Seven characters and the closing null fill the buffer exactly.
    snprintf(code, sizeof code, "1%02d%04d", (r - 1) / 20 + 1, (r - 1) % 20 + 1);
    s_.Ingredient(r, code, "INSUMO", 0, 1, 2);
    s_.Use(r, {{2, double(r)}});
  }
  ExpectEndMessage(Run());
  EXPECT_EQ(Int16At(Control(), 1), 7);
  EXPECT_EQ(Int16At(Control(), 3), 7);
  EXPECT_EQ(FloatAt(Control(), 511), 47.0f);
  EXPECT_EQ(Documents(), 7);
  double first = 0, second = 0;
  // Cost 2 and a use of r make 2r a line: 600 for records 1 to 24 and 330 for 25 to 30.
  for (int r = 1; r <= 24; ++r) first += 2.0 * r;
  for (int r = 25; r <= 30; ++r) second += 2.0 * r;
  EXPECT_EQ(DoubleAt(Header(6), 47), first);
  EXPECT_EQ(DoubleAt(Header(7), 47), second);
  EXPECT_EQ(Header(6)[224], '2');
  EXPECT_EQ(Lines(6).substr(161, 7), "1020004");  // line 24
  std::string last = Lines(7);
  EXPECT_EQ(last.substr(0, 7), "1020005");
  EXPECT_EQ(last.substr(35, 7), "1020010");
  // Six codes take 42 bytes; the 18 unused ones must be spaces, not leftovers of the full document
  // before it.
  EXPECT_EQ(last.substr(42, 126), std::string(126, ' '));
  for (int block : {169, 361, 553}) {
    // The same holds for the doubles: six take 48 bytes, and the other 18 (144 bytes) are spaces
    // rather than zeros, so an unused slot must not be read as a number.
    EXPECT_EQ(last.substr(block - 1 + 48, 144), std::string(144, ' ')) << block;
  }
  EXPECT_DOUBLE_EQ(DoubleAt(MonthlyRecord(), 238), first + second);
  ASSERT_EQ(Cards(), 47);
  // Cards 18 to 41 are the 24 lines of document 6; card 42 is the first of document 7.
  EXPECT_EQ(Int16At(Card(18), 15), 6);
  EXPECT_EQ(Int16At(Card(41), 15), 6);
  EXPECT_EQ(Int16At(Card(42), 15), 7);
  EXPECT_EQ(Card(47).substr(1, 7), "1020010");
}

// A code that begins with C takes its place on the document and in its total (1 + 2 = 3 for
// warehouse 1), but gets no card and no stock posting. Use in a warehouse without a name is
// dropped altogether.
TEST_F(KdxqtxTest, CLinesAndUnnamedWarehouses) {
  s_.Title(2, "BAR");
  s_.Title(4, "");
  s_.Ingredient(2, "1010002", "HARINA", 0, 1, 1);
  s_.Ingredient(5, "C010005", "CARGO", 0, 1, 1);
  s_.Use(2, {{1, 1}, {4, 9}});
  s_.Use(5, {{1, 2}, {2, 3}});
  ExpectEndMessage(Run());
  EXPECT_EQ(Documents(), 2);  // warehouses 1 and 2; none for 4
  EXPECT_EQ(Lines(1).substr(0, 14), "1010002C010005");
  EXPECT_EQ(DoubleAt(Header(1), 47), 3);
  EXPECT_EQ(Lines(2).substr(0, 14), "C010005       ");
  EXPECT_EQ(Header(2)[224], '2');
  EXPECT_EQ(Cards(), 1);
  EXPECT_EQ(s_.StockOutflow(2, 4, 3), 0);
  EXPECT_EQ(s_.Count(InventoryFile(kStockFile), 2941), 2);  // record 5 never written
}

// The stored date is replaced only by a later one, while the amounts are added whatever the date.
// The cases share one site, so the monthly and stock records are written anew each time; otherwise
// the totals of the earlier cases would add up.
TEST_F(KdxqtxTest, DatesMoveForwardOnly) {
  struct Case {
    const char* stored;
    const char* expected;
  } cases[] = {{"260301", "260314"}, {"260320", "260320"}, {"260314", "260314"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    s_.Monthly(c.stored, {{3, 100}});
    s_.Stock(2, {.outflow = 5, .last_outflow_date = c.stored});
    s_.Ingredient(2, "1010002", "HARINA", 0, 1, 1);
    s_.Use(2, {{1, 1}});
    ExpectEndMessage(Run());
    EXPECT_EQ(MonthlyRecord().substr(317, 6), c.expected);
    EXPECT_EQ(DoubleAt(MonthlyRecord(), 238), 101);
    // The monthly amounts are doubles that begin at 222, so March is at 222 + 2 x 8 = 238.
    // Everything before them must keep its filler.
    EXPECT_EQ(MonthlyRecord().substr(0, 221), std::string(221, 'm'));
    EXPECT_EQ(s_.Record(InventoryFile(kStockFile), 2, 2941).substr(2869, 6), c.expected);
    EXPECT_EQ(s_.StockOutflow(2, 1, 3), 6);
  }
}

// The flags are cleared on the strength of a posted document, not of a run that ended normally:
// the first run ends well and leaves all 104 bytes alone.
TEST_F(KdxqtxTest, SettingsFlagsClearedOnlyAfterADocument) {
  s_.Ingredient(2, "1010002", "HARINA", 0, 1, 1);
  s_.Use(2, {{3, 5}});  // warehouse 3 has no name: nothing is posted
  ExpectEndMessage(Run());
  EXPECT_EQ(Documents(), 0);
  EXPECT_EQ(Settings(), std::string(104, '1'));

  s_.Use(2, {{1, 5}});
  ExpectEndMessage(Run());
  EXPECT_EQ(Documents(), 1);
  std::string expected(104, '1');
  for (int flag : {97, 100, 101}) expected[flag - 1] = '0';
  EXPECT_EQ(Settings(), expected);
}

// The dates are year, month and day in two digits each: month 13, month 00, March 32 and blanks.
// The program refuses them with a message on the screen and on paper, yet still exits with 0, so
// the status alone does not tell a refusal from a posting.
TEST_F(KdxqtxTest, InvalidLastSalesDateChangesNothing) {
  for (const char* date : {"261314", "260014", "260332", "      "}) {
    SCOPED_TRACE(date);
    ParameterValues p;
    p.last_sales_date = date;
    s_.Parameters(p);
    s_.Ingredient(2, "1010002", "HARINA", 0, 1, 1);
    s_.Use(2, {{1, 5}});
    RunResult r = Run();
    EXPECT_EQ(r.exit_status, 0) << r.Describe();
    std::string message = std::string("LA ULTIMA FECHA ") + date + ", DE VENTA ES INCORRECTA";
    EXPECT_EQ(r.screen.At(23, 2, 78), message + std::string(78 - message.size(), ' '));
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(r.pages[0].lines[0].paper, "*** " + message);
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(Cards(), 0);
    EXPECT_EQ(Settings(), std::string(104, '1'));
  }
}

// Document numbers are 16-bit integers and 32767 is the largest. The next one fails before
// anything is stored: the control record keeps its number, no document appears and the flags stay
// set.
TEST_F(KdxqtxTest, DocumentNumberPast32767EndsWithErrorSix) {
  s_.Control(32767, 32767, 0, 0);
  s_.Ingredient(2, "1010002", "HARINA", 0, 1, 1);
  s_.Use(2, {{1, 5}});
  RunResult r = Run();
  EXPECT_EQ(r.exit_status, 1) << r.Describe();
  EXPECT_THAT(r.screen.Row(23), StartsWith("Error en los datos  6  Linea "));
  EXPECT_THAT(r.screen.Row(23), HasSubstr(". Llame a CORVAN."));
  EXPECT_EQ(Int16At(Control(), 1), 32767);
  EXPECT_EQ(Documents(), 0);
  EXPECT_EQ(Settings(), std::string(104, '1'));
}

TEST_F(KdxqtxTest, StockReportOfTheWarehousesThatAskForIt) {
  ParameterValues p;
  // One digit for each warehouse, here 1 and 2. The list below gives each its section, and 0 means
  // all of them.
  p.stock_report_by_warehouse = "110000000";
  p.stock_section = {3, 0, 0, 0, 0, 0, 0, 0, 0};
  s_.Parameters(p);
  s_.Title(2, "BAR");
  s_.Ingredient(1, "1010001", "HARINAS", 0, 1, 1);
  s_.Ingredient(2, "1010002", "HARINA DE TRIGO", 0, 1, 1);
  s_.Ingredient(3, "1010003", "HARINA DE MAIZ", 0, 1, 1);
  s_.Ingredient(4, "1010004", "HARINA DE ARROZ", 0, 1, 1);
  s_.Stock(1, {.sections = "001"});
  // An opening of -999 stands for no count: the opening and closing columns stay blank, and the
  // line is kept out of the totals. In the sections string, the digit at place n says whether the
  // ingredient belongs to section n.
  s_.Stock(2, {.opening = -999, .cost = 2, .sections = "001"});
  s_.Stock(3, {.opening = 10, .cost = 2, .sections = "010"});  // not in section 3
  s_.Stock(4, {.opening = 10, .inflow = 5, .cost = 2, .sections = "0011", .upc = "750100000017"});
  s_.Use(2, {{1, 5}});
  RunResult r = Run();
  ExpectEndMessage(r);

  // Warehouse 1: section 3; warehouse 2 (all sections) has nothing to list.
  ASSERT_EQ(r.pages.size(), 1u) << RenderAsText(r.pages);
  const Line* header = FindLine(r.pages, "ALM: 1 COCINA");
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->At(56, 4), "S: 3");
  EXPECT_EQ(header->At(62, 15), "MES: MARZO     ");
  EXPECT_NE(FindLine(r.pages, "EXISTENCIAS"), nullptr);
  EXPECT_NE(FindLine(r.pages, "HARINAS"), nullptr);  // the group title
  const Line* no_count = FindLine(r.pages, "HARINA DE TRIGO");
  ASSERT_NE(no_count, nullptr);
  EXPECT_EQ(no_count->At(56, 10), std::string(10, ' '));
  EXPECT_EQ(no_count->At(76, 10), "      5.00");  // the outflow just posted
  EXPECT_EQ(no_count->At(86, 10), std::string(10, ' '));
  EXPECT_EQ(FindLine(r.pages, "HARINA DE MAIZ"), nullptr);
  const Line* counted = FindLine(r.pages, "HARINA DE ARROZ");
  ASSERT_NE(counted, nullptr);
  EXPECT_EQ(counted->At(10, 12), "750100000017");
  // 10 opening + 5 inflow = 15, and 15 x cost 2 = 30.
  EXPECT_EQ(counted->At(86, 10), "     15.00");
  EXPECT_EQ(counted->At(107, 13), "        30.00");
  const Line* totals = FindLine(r.pages, " TOTALES:");
  ASSERT_NE(totals, nullptr);
  EXPECT_THAT(totals->paper, StartsWith(" TOTALES:     2 INSUMOS"));
  EXPECT_EQ(totals->At(76, 10), "      0.00");  // the outflow without opening count is out
  EXPECT_EQ(totals->At(105, 14), "         30.00");
}

TEST(QinqtxKdxqtxTest, TheExplosionFeedsThePosting) {
  InventorySite s;
  s.Title(1, "COCINA");
  s.Ingredient(2, "1010002", "HARINA", 1, 4, 10);
  s.Concept(2, "6010002", "PASTEL", {{{"1010002", 0.5f}}, {}, {}});
  s.ConceptSales(2, {{1, 6}});
  RunResult explosion = RunProgram("QINQTX", s.site, "");
  ASSERT_EQ(explosion.exit_status, 0) << explosion.Describe();
  RunResult posting = RunProgram("KDXQTX", s.site, "");
  ASSERT_EQ(posting.exit_status, 0) << posting.Describe();
  // 3 recipe units with factor 4.
  EXPECT_EQ(DoubleAt(s.Record(InventoryFile(kDocumentLinesFile), 1, kLines), 169), 0.75);
}

// --- Another station holding the shared records ---------------------------

int64_t FileSize(const std::string& path) {
  struct stat st;
  // A missing file gives -1, less than any size waited for, so polling can start before the
  // program has created it.
  return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// Waits (up to a minute) for a file to reach a size; false when it never does.
bool WaitForSize(const std::string& path, int64_t size) {
  for (int i = 0; i < 60000; ++i) {
    if (FileSize(path) >= size) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST_F(KdxqtxTest, WaitsForTheControlRecordHeldByAnotherStation) {
  s_.Ingredient(2, "1010002", "HARINA", 0, 1, 1);
  s_.Ingredient(3, "1010003", "AZUCAR", 0, 1, 1);
  s_.Use(2, {{1, 1}});
  s_.Use(3, {{1, 2}});
  // The monthly record is held first: the program numbers its document,
  // writes it and then stops at the monthly record, so this process knows
  // where it stands when it takes the control record.
  HeldLock monthly(s_.site.PathOf(InventoryFile(kMonthlyFile)), 0, kMonthly);
  HeldLock control(s_.site.PathOf(InventoryFile(kControlFile)), 0, kControl);
  ASSERT_TRUE(monthly.Take());
  // std::launch::async is needed: a deferred run would start only at get(), and the waits below
  // would never see a file grow.
  std::future<RunResult> run = std::async(std::launch::async, [&] { return Run(); });
  ASSERT_TRUE(WaitForSize(s_.site.PathOf(InventoryFile(kDocumentLinesFile)), kLines));
  // The control record is taken while the program is still stopped at the monthly one. Releasing
  // that first would let it number its card before this lock is in place.
  ASSERT_TRUE(control.Take());
  monthly.Release();
  // The stock of the first line is posted; its card needs the control
  // record, so the program waits there.
  ASSERT_TRUE(WaitForSize(s_.site.PathOf(InventoryFile(kStockFile)), 2 * 2941));
  // The pause gives a program that ignores the lock time to write its card, which the next two
  // checks would then show.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_EQ(FileSize(s_.site.PathOf(kStockCards)), 0);
  EXPECT_EQ(FloatAt(Control(), 511), 0.0f);
  control.Release();

  RunResult r = run.get();
  ExpectEndMessage(r);
  // "pd..." was written at row 23, column 1 while it waited; the end
  // message clears the row from column 2 on.
  EXPECT_EQ(r.screen.At(23, 1, 1), "p");
  EXPECT_EQ(r.screen.Foreground(23, 1), 30);
  EXPECT_EQ(Cards(), 2);
  EXPECT_EQ(FloatAt(Control(), 511), 2.0f);
  EXPECT_EQ(DoubleAt(MonthlyRecord(), 238), 3);
}

// Both runs post the same day use, so every total must come out exactly double. Two runs that read
// the same number would overwrite each other's record, and a posting made without a lock would
// lose one side's amount.
TEST_F(KdxqtxTest, TwoStationsAtOnceNeverShareANumber) {
  s_.Title(2, "BAR");
  constexpr int kIngredients = 40;
  for (int r = 1; r <= kIngredients; ++r) {
    char code[8];
    snprintf(code, sizeof code, "1%02d%04d", (r - 1) / 20 + 1, (r - 1) % 20 + 1);
    s_.Ingredient(r, code, "INSUMO", 0, 1, 1);
    s_.Use(r, {{1, 1}, {2, 2}});
  }
  std::future<RunResult> first = std::async(std::launch::async, [&] { return Run(); });
  std::future<RunResult> second = std::async(std::launch::async, [&] { return Run(); });
  ExpectEndMessage(first.get());
  ExpectEndMessage(second.get());

  // Each run: 2 documents per warehouse (24 + 16 lines), 80 cards.
  EXPECT_EQ(Int16At(Control(), 1), 8);
  EXPECT_EQ(Int16At(Control(), 3), 8);
  EXPECT_EQ(FloatAt(Control(), 511), 160.0f);
  ASSERT_EQ(Documents(), 8);
  ASSERT_EQ(Cards(), 160);
  std::map<int, int> cards_of_document;
  for (int n = 1; n <= 160; ++n) {
    std::string card = Card(n);
    ASSERT_EQ(card.substr(16, 2), "VF") << "card " << n << " missing";
    // Cards of the two runs may be mixed in the file, so they are counted by the document number
    // they carry and compared with the lines of that document.
    ++cards_of_document[Int16At(card, 15)];
  }
  for (int d = 1; d <= 8; ++d) {
    std::string lines = Lines(d);
    int count = 0;
    for (int k = 1; k <= 24; ++k) count += lines.substr(7 * k - 7, 7) != "       ";
    EXPECT_EQ(Header(d).substr(1, 6), "VD0314") << d;
    EXPECT_EQ(cards_of_document[d], count) << "document " << d;
  }
  for (int r = 1; r <= kIngredients; ++r) {
    EXPECT_EQ(s_.StockOutflow(r, 1, 3), 2) << r;
    EXPECT_EQ(s_.StockOutflow(r, 2, 3), 4) << r;
  }
  EXPECT_EQ(DoubleAt(MonthlyRecord(), 238), 2 * (40 + 80));
}

}  // namespace
}  // namespace test_support
