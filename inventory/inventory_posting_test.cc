/*
 * Checks the rounding and file name functions directly, then runs the whole posting over a fake
 * file system and looks at the bytes it leaves behind. The fixture builds a small site; a test
 * adds ingredients with their day's use, calls Post() and reads records back by number and byte
 * position. Positions given to DoubleAt, FloatAt and Int16At are 1-based while substr offsets are
 * 0-based, so the date at byte 318 is read with substr(317, 6). run_ outlives Post(), so a second
 * posting in one test starts from what the first left in it.
 */
#include "inventory/inventory_posting.h"

#include <map>

#include "gmock/gmock.h"
#include "gtest/gtest.h"
#include "inventory/inventory_test_util.h"
#include "platform/runtime_error.h"

namespace inventory {
namespace {

using testing::DoubleAt;
using testing::FloatAt;
using testing::IngredientBytes;
using testing::Int16At;
using testing::RecordBuilder;

// The added constant is a little under 0.5, so an exact half goes down: 0.015 gives INT(1.5 +
// 0.49999999) = 1, or 0.01. INT rounds towards minus infinity, which the negative cases show:
// -0.006 gives INT(-0.6 + 0.49999999) = -1, or -0.01, while -0.004 gives 0.
TEST(ToPurchaseUnitsTest, RoundsToHundredthsJustBelowTheHalf) {
  struct Case {
    double use, factor, expected;
  } cases[] = {
      {3, 4, 0.75},   {0.004, 1, 0},      {12.5, 0, 12.5},    {12.5, 5, 2.5},
      {0.005, 1, 0},  {0.015, 1, 0.01},   {1.0 / 3, 1, 0.33}, {2.0 / 3, 1, 0.67},
      {-0.004, 1, 0}, {-0.006, 1, -0.01}, {100, 3, 33.33},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ToPurchaseUnits(c.use, c.factor), c.expected) << c.use << " / " << c.factor;
  }
}

// The drive and the three letters before the dot are kept and the three letters before those are
// replaced; the extension depends on the file, and only the cards end in .DAT here.
TEST(InventoryFileNamesTest, FormedFromInventoryNameOne) {
  InventoryConfigurationRecord c;
  c.InventoryName1 = "D:INVSUC.DAT";
  EXPECT_EQ(InventoryIngredientFileName(c), "D:INSSUC.DWK");
  EXPECT_EQ(InventoryTitleFileName(c), "D:TITSUC.QTX");
  EXPECT_EQ(InventoryWarehouseUseFileName(c), "D:LCISUC.DWK");
  EXPECT_EQ(StockCardFileName(c), "D:CDXSUC.DAT");
}

// An inventory site in the fake file system: CORVAN.ALM naming
// C:IN<n>ABC.DAT, the titles, the inventory's ingredients and the day use.
class PostingTest : public ::testing::Test {
 protected:
  // Numbers to pass to File(), the same n as in InventoryName<n>. The control file is used as
  // plain 4.
  static constexpr int kDocuments = 3, kMonthly = 5, kStock = 6, kLines = 7;

  PostingTest() {
    RecordBuilder names(108, ' ');
    // Each name is exactly 12 characters, so the nine fill the 108 bytes with no gap.
    for (int n = 1; n <= 9; ++n)
      names.Text(12 * n - 11, 12, "C:IN" + std::to_string(n) + "ABC.DAT");
    f_.Put("CORVAN.ALM", 1, names.Bytes());
    // Blank titles first, so that only warehouses 1 and 2 have a name unless a test says
    // otherwise.
    for (int w = 1; w <= 9; ++w) Title(w, "");
    Title(1, "COCINA");
    Title(2, "BAR");
    // Empty ingredient records for the tests to fill in. A code that leads to one left empty gets
    // no stock change and no card.
    for (int64_t r = 1; r <= 120; ++r)
      f_.Put("INSABC.DWK", r, IngredientBytes("", "", 0, 0, 0, 255));
    // Both document counters and the card counter start at zero, so the first document and the
    // first card are number 1 unless a test replaces this record.
    f_.Put(File(4), 1, RecordBuilder(535).Double(420, 77.5).Bytes());
    run_.LastSalesDate = "260314";
    // Set apart from the date, so it must agree with the month in LastSalesDate; it picks the
    // monthly slot that the tests read.
    run_.SalesMonth = 3;
  }

  // Without the drive, although the names in CORVAN.ALM carry "C:".
  static std::string File(int n) { return "IN" + std::to_string(n) + "ABC.DAT"; }
  void Title(int w, std::string_view name) {
    f_.Put("TITABC.QTX", 60 + w, RecordBuilder(20, ' ').Text(1, 20, name).Bytes());
  }
  // Ingredient record r with code, purchase cost and factor, and its use.
  void Ingredient(int64_t r, std::string_view code, double cost, double factor,
                  std::map<int, double> use) {
    // IngredientBytes takes the factor before the cost, the reverse of this helper's own order.
    f_.Put("INSABC.DWK", r, IngredientBytes(code, "INSUMO", 0, factor, cost));
    // The day use lies under the same record number as the ingredient, with one figure per
    // warehouse.
    RecordBuilder block(936);
    for (auto [w, v] : use) testing::SetDay(block, w, v);
    f_.Put("LCIABC.DWK", r, block.Bytes());
  }
  void Post() {
    files_ = OpenInventoryFiles(*f_.fake.files);
    // PostOutflows receives the control value through run_, so it has to be read from the control
    // record before the walk; the document headers are later checked for it.
    run_.ControlValue = InventoryControlRecord::Decode(files_.Control->Get(1)).ControlValue;
    PostingLog no_log;
    PostOutflows(f_.lib, files_, run_, no_log);
  }
  std::string Record(int n, int64_t record, int length) { return f_.Get(File(n), record, length); }
  // Gives the highest record number the file reaches, not how many records were written: a file
  // where only record 2 was written counts 2.
  int64_t Count(const std::string& name, int length) {
    return static_cast<int64_t>(f_.fake.files->Contents(name).size()) / length;
  }
  std::string Card(int64_t n) { return f_.Get("CDXABC.DAT", n, 46); }
  // A warehouse takes 13 slots of 8 bytes, hence the step of 104. Warehouse 2, month 3 is at 1873
  // + 104 + 16 = 1993.
  double Outflow(int64_t record, int w, int m) {
    return DoubleAt(Record(kStock, record, 2941), 1873 + (w - 1) * 104 + (m - 1) * 8);
  }

  // Declared before files_, so it is destroyed after the record files opened on its file system.
  testing::FakeRun f_;
  InventoryFiles files_;
  PostingRun run_;
};

// 3 recipe units at factor 4 are 0.75 purchase units, and at cost 10 the document total is 7.5.
// The blank second code shows that the use rounded to 0 took up no line.
TEST_F(PostingTest, ConversionToPurchaseUnits) {
  Ingredient(2, "1010002", 10, 4, {{1, 3}});
  Ingredient(3, "1010003", 10, 1, {{1, 0.004}});  // rounds to 0: left out
  Post();
  OutflowDocumentLinesRecord lines = OutflowDocumentLinesRecord::Decode(Record(kLines, 1, 760));
  std::string bytes = Record(kLines, 1, 760);
  EXPECT_EQ(bytes.substr(0, 7), "1010002");
  EXPECT_EQ(DoubleAt(bytes, 169), 0.75);
  EXPECT_EQ(DoubleAt(bytes, 361), 10);
  EXPECT_EQ(DoubleAt(bytes, 553), 10);
  EXPECT_EQ(bytes.substr(7, 7), "       ");
  EXPECT_EQ(DoubleAt(Record(kDocuments, 1, 228), 47), 7.5);
  EXPECT_EQ(Count("CDXABC.DAT", 46), 1);
  EXPECT_EQ(DoubleAt(Card(1), 19), 0.75);
  EXPECT_EQ(Outflow(2, 1, 3), 0.75);
}

// Warehouse 2 uses 30 ingredients, which fill one document of 24 lines and leave 6 for the next.
// The counters start at 40 and 45 for documents and 100 for cards, so the documents are 41 and 42
// and the cards run to 130.
TEST_F(PostingTest, ThirtyIngredientsMakeTwoDocumentsNumberedInSequence) {
  f_.Put(File(4), 1,
         RecordBuilder(535).Int16(1, 40).Int16(3, 45).Double(420, 77.5).Float(511, 100).Bytes());
  for (int64_t r = 2; r <= 31; ++r) {
    char code[8];
    // The code must lead back to record r for the stock checks: records 2-20 get 1010002 to
    // 1010020, and records 21-31 get 1020001 to 1020011.
    snprintf(code, sizeof code, "1%02d%04d", r <= 20 ? 1 : 2, r <= 20 ? int(r) : int(r - 20));
    Ingredient(r, code, 2, 1, {{2, double(r)}});
  }
  Post();
  std::string control = Record(4, 1, 535);
  EXPECT_EQ(Int16At(control, 1), 42);
  EXPECT_EQ(Int16At(control, 3), 45);  // the highest stays above
  EXPECT_EQ(FloatAt(control, 511), 130.0f);

  // Quantity r at cost 2 gives 2 x (2 + ... + 25) = 648 for the first document and 2 x (26 + ... +
  // 31) = 342 for the second, 990 for the month.
  double first_total = 0, second_total = 0;
  for (int64_t r = 2; r <= 25; ++r) first_total += 2.0 * r;
  for (int64_t r = 26; r <= 31; ++r) second_total += 2.0 * r;
  for (auto [number, total] : {std::pair{41, first_total}, std::pair{42, second_total}}) {
    std::string header = Record(kDocuments, number, 228);
    EXPECT_EQ(header[0], '\0');
    EXPECT_EQ(header.substr(1, 12), "VD0314260314");
    EXPECT_EQ(DoubleAt(header, 47), total);
    EXPECT_EQ(DoubleAt(header, 127), total);
    EXPECT_EQ(DoubleAt(header, 135), 77.5);
    EXPECT_EQ(header.substr(220, 6), "F   2*");
  }
  std::string second = Record(kLines, 42, 760);
  EXPECT_EQ(second.substr(0, 7), "1020006");
  EXPECT_EQ(second.substr(35, 7), "1020011");
  // The 18 unused lines are blank in the code, quantity and both cost blocks, but the real at 745
  // is still a written zero.
  EXPECT_EQ(second.substr(42, 168 - 42), std::string(126, ' '));
  EXPECT_EQ(second.substr(168 + 6 * 8, 18 * 8), std::string(144, ' '));
  EXPECT_EQ(second.substr(360 + 6 * 8, 18 * 8), std::string(144, ' '));
  EXPECT_EQ(second.substr(552 + 6 * 8, 18 * 8), std::string(144, ' '));
  EXPECT_EQ(DoubleAt(second, 745), 0);
  EXPECT_EQ(Record(kLines, 41, 760).substr(161, 7), "1020005");  // line 24 of the first

  EXPECT_DOUBLE_EQ(DoubleAt(Record(kMonthly, 1, 338), 222 + 16), first_total + second_total);
  EXPECT_EQ(Record(kMonthly, 1, 338).substr(317, 6), "260314");

  // Cards 101-130, in line order, each with its document.
  EXPECT_EQ(Count("CDXABC.DAT", 46), 130);
  for (int64_t n = 101; n <= 130; ++n) {
    std::string card = Card(n);
    // Card 101 belongs to ingredient record 2, the first one used.
    int64_t r = n - 99;
    EXPECT_EQ(Int16At(card, 15), r <= 25 ? 41 : 42) << n;
    EXPECT_EQ(DoubleAt(card, 19), double(r)) << n;
    EXPECT_EQ(DoubleAt(card, 35), 2.0 * r) << n;
    EXPECT_EQ(card.substr(16, 2), "VF");
    EXPECT_EQ(card.substr(42, 2), "2*");
  }
  EXPECT_EQ(Outflow(31, 2, 3), 31);
  EXPECT_EQ(Record(kStock, 31, 2941).substr(2869, 6), "260314");
  EXPECT_TRUE(run_.DocumentWritten);
}

// Five lines add up to 1 + 2 + 3 + 4 + 5 = 15 in the header, yet only the first reaches the stock
// file and the cards.
TEST_F(PostingTest, LinesKeptInTheDocumentWithoutStockOrCard) {
  Ingredient(2, "1010002", 1, 1, {{1, 1}});
  Ingredient(3, "C010003", 1, 1, {{1, 2}});  // begins with C
  Ingredient(4, "c010004", 1, 1, {{1, 3}});  // or c
  Ingredient(5, "1990001", 1, 1, {{1, 4}});  // group outside the code structure
  Ingredient(6, "1010007", 1, 1, {{1, 5}});  // record 7 is empty
  Post();
  std::string lines = Record(kLines, 1, 760);
  EXPECT_EQ(lines.substr(0, 35), "1010002C010003c01000419900011010007");
  EXPECT_EQ(DoubleAt(Record(kDocuments, 1, 228), 47), 15);
  EXPECT_EQ(Count("CDXABC.DAT", 46), 1);
  EXPECT_EQ(Card(1).substr(1, 7), "1010002");
  EXPECT_EQ(Outflow(2, 1, 3), 1);
  EXPECT_EQ(Count(File(kStock), 2941), 2);  // only record 2 was written
  EXPECT_GT(f_.lib.screen().bells(), 0);    // the rejected code sounded the bell
}

// Were the code check made first, these codes could sound the bell; the silent screen pins the
// order of the two tests.
TEST_F(PostingTest, CLinesAreLeftBeforeTheCodeCheck) {
  Ingredient(3, "C010003", 1, 1, {{1, 2}});
  Ingredient(4, "c010004", 1, 1, {{1, 3}});
  Post();
  EXPECT_EQ(Record(kLines, 1, 760).substr(0, 14), "C010003c010004");
  EXPECT_EQ(Count("CDXABC.DAT", 46), 0);
  EXPECT_EQ(f_.lib.screen().bells(), 0);  // not checked, so no bell
}

TEST_F(PostingTest, WarehousesWithoutANameAreSkipped) {
  Title(4, "");
  // 68 records end the file at warehouse 8, so warehouse 9 is past the end while warehouse 4 has a
  // blank title. Both have use that must stay unposted.
  f_.fake.files->Contents("TITABC.QTX").resize(20 * 68);  // no record 69 at all
  Ingredient(2, "1010002", 1, 1, {{4, 5}, {9, 6}});
  Post();
  EXPECT_FALSE(run_.DocumentWritten);
  EXPECT_EQ(Count(File(kDocuments), 228), 0);
  EXPECT_EQ(Int16At(Record(4, 1, 535), 1), 0);
}

// The stored dates are later than the sales date 260314 and must survive, while the quantities and
// totals are still added.
TEST_F(PostingTest, DatesMoveForwardOnly) {
  f_.Put(File(kMonthly), 1, RecordBuilder(338).Text(318, 6, "260320").Bytes());
  f_.Put(File(kStock), 2, RecordBuilder(2941).Text(2870, 6, "260320").Bytes());
  Ingredient(2, "1010002", 1, 1, {{1, 1}});
  Post();
  EXPECT_EQ(Record(kMonthly, 1, 338).substr(317, 6), "260320");
  EXPECT_EQ(DoubleAt(Record(kMonthly, 1, 338), 238), 1);
  EXPECT_EQ(Record(kStock, 2, 2941).substr(2869, 6), "260320");
  EXPECT_EQ(Outflow(2, 1, 3), 1);
}

// Posting the same day again is not recognised as a repeat: a use of 1.5 becomes 3 in stock and in
// the monthly total, with a new document and card.
TEST_F(PostingTest, TwoRunsPostTwice) {
  Ingredient(2, "1010002", 1, 1, {{1, 1.5}});
  Post();
  files_ = InventoryFiles();
  run_.Document.Clear();
  Post();
  EXPECT_EQ(Int16At(Record(4, 1, 535), 1), 2);
  EXPECT_EQ(Count("CDXABC.DAT", 46), 2);
  EXPECT_EQ(Int16At(Card(2), 15), 2);
  EXPECT_EQ(Outflow(2, 1, 3), 3);
  EXPECT_EQ(DoubleAt(Record(kMonthly, 1, 338), 238), 3);
}

// 32767 is the largest 16-bit document number. The error must come before anything is stored, so
// the counter is unchanged and no document or card exists.
TEST_F(PostingTest, DocumentNumberPast32767EndsWithErrorSix) {
  f_.Put(File(4), 1, RecordBuilder(535).Int16(1, 32767).Int16(3, 32767).Bytes());
  Ingredient(2, "1010002", 1, 1, {{1, 1}});
  try {
    Post();
    FAIL() << "no error";
  } catch (const platform::RunTimeError& error) {
    EXPECT_EQ(error.code(), platform::kOverflow);
  }
  EXPECT_EQ(Int16At(Record(4, 1, 535), 1), 32767);
  EXPECT_EQ(Count(File(kDocuments), 228), 0);
  EXPECT_EQ(Count("CDXABC.DAT", 46), 0);
}

// With no use there is nothing to write, but the walk still reports progress; it ends on warehouse
// 2, the last one with a name.
TEST_F(PostingTest, ProgressShowsTheWarehouseAndPercent) {
  Ingredient(2, "1010002", 1, 1, {});
  Post();
  EXPECT_EQ(platform::Cp437ToUtf8(f_.lib.screen().Text(23, 61, 14)), "ALM 2  100.00%");
}

}  // namespace
}  // namespace inventory
