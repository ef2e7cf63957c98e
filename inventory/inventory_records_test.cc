/*
 * Pins the byte layout of the inventory records, using a separate writer so that a wrong position
 * in a Layout cannot confirm itself. Records written whole are compared with golden bytes built by
 * hand; those that keep foreign bytes are decoded from a pattern, changed and encoded again, and
 * only the changed fields may differ. A last test checks the Layouts for overlaps and for fields
 * outside the record.
 */
#include "inventory/inventory_records.h"

#include <cstring>
#include <string>

#include "gtest/gtest.h"
#include "tests/support/layout_check.h"
#include "tests/support/site_builder.h"

namespace inventory {
namespace {

// The test support's writer, so that the tests do not take the positions
// from the codecs they check. Positions are 1-based.
using test_support::DoubleAt;
using test_support::FloatAt;
using test_support::Int16At;
using test_support::TextAt;

// Bytes that differ from place to place, to see that unnamed bytes survive.
std::string Pattern(int length) {
  std::string r(length, '\0');
  // 7 and 251 share no factor, so any 251 neighbouring bytes are all different and a shifted or
  // lost byte shows up.
  for (int i = 0; i < length; ++i) r[i] = static_cast<char>((i * 7 + 3) % 251);
  return r;
}

TEST(InventoryConfigurationRecordTest, NamesAtTwelveBytePositions) {
  std::string bytes(108, ' ');
  for (int n = 1; n <= 9; ++n) TextAt(&bytes, 12 * n - 11, "C:IN" + std::to_string(n) + "ABC.DAT");
  InventoryConfigurationRecord r = InventoryConfigurationRecord::Decode(bytes);
  EXPECT_EQ(r.InventoryName1, "C:IN1ABC.DAT");
  EXPECT_EQ(r.InventoryName4, "C:IN4ABC.DAT");
  EXPECT_EQ(r.InventoryName9, "C:IN9ABC.DAT");
  EXPECT_EQ(r.InventoryName(6), "C:IN6ABC.DAT");
  // The names fill the whole record, so encoding must give back the same 108 bytes.
  EXPECT_EQ(r.Encode(), bytes);
}

// One character in the last place is enough to make a name. Decoding trims nothing: Title keeps
// its 20 bytes, blanks or zeros included, and encoding pads a shorter title with blanks.
TEST(TitleRecordTest, BlankMeansNoWarehouse) {
  struct Case {
    std::string bytes;
    bool blank;
  } cases[] = {
      {std::string(20, ' '), true},
      {std::string(20, '\0'), true},  // a record past the end of the file
      {"COCINA" + std::string(14, ' '), false},
      {std::string(19, ' ') + "X", false},
  };
  for (const Case& c : cases) {
    TitleRecord r = TitleRecord::Decode(c.bytes);
    EXPECT_EQ(r.Title, c.bytes);
    EXPECT_EQ(r.IsBlank(), c.blank) << '[' << c.bytes << ']';
  }
  EXPECT_EQ(TitleRecord{"BAR"}.Encode(), "BAR" + std::string(17, ' '));
}

TEST(InventoryControlRecordTest, FieldsAtTheirPositionsOtherBytesKept) {
  std::string bytes = Pattern(535);
  Int16At(&bytes, 1, 812);
  Int16At(&bytes, 3, 990);
  DoubleAt(&bytes, 420, 1234.5);
  FloatAt(&bytes, 511, 4001);
  InventoryControlRecord r = InventoryControlRecord::Decode(bytes);
  EXPECT_EQ(r.LastDocumentNumber, 812);
  EXPECT_EQ(r.HighestDocumentNumber, 990);
  EXPECT_EQ(r.ControlValue, 1234.5);
  EXPECT_EQ(r.LastCardNumber, 4001.0f);
  // Encoding without a change must give back the pattern bytes between the fields as well.
  EXPECT_EQ(r.Encode(), bytes);

  r.LastDocumentNumber = 813;
  // A negative number shows that the counter is stored as a signed 16-bit value.
  r.HighestDocumentNumber = -2;
  r.LastCardNumber = 4002;
  std::string expected = bytes;
  Int16At(&expected, 1, 813);
  Int16At(&expected, 3, -2);
  FloatAt(&expected, 511, 4002);
  EXPECT_EQ(r.Encode(), expected);
}

// Missing bytes read as zeros, and encoding still gives a record of full length, so an empty
// control file starts with its counters at 0.
TEST(InventoryControlRecordTest, ShortBufferReadsAsZeros) {
  InventoryControlRecord r = InventoryControlRecord::Decode("");
  EXPECT_EQ(r.LastDocumentNumber, 0);
  EXPECT_EQ(r.LastCardNumber, 0.0f);
  EXPECT_EQ(r.Encode(), std::string(535, '\0'));
}

TEST(OutflowDocumentRecordTest, GoldenBytes) {
  OutflowDocumentRecord r;
  r.DocumentId = "VD0314";
  r.LastSalesDate = "260314";
  r.DocumentTotal = 87.25;
  r.ControlValue = 16.5;
  r.WarehouseNumber = 2;

  std::string golden(228, ' ');
  golden[0] = '\0';
  TextAt(&golden, 2, "VD0314");
  TextAt(&golden, 8, "260314");
  Int16At(&golden, 14, 1);
  Int16At(&golden, 22, 1);
  TextAt(&golden, 46, "1");
  DoubleAt(&golden, 47, 87.25);
  // Nine zero reals at 55, 63, ... 119 fill the space between the total at 47 and its copy at 127.
  for (int pos = 55; pos <= 119; pos += 8) DoubleAt(&golden, pos, 0);
  DoubleAt(&golden, 127, 87.25);
  DoubleAt(&golden, 135, 16.5);
  TextAt(&golden, 221, "F");
  TextAt(&golden, 225, "2*");
  Int16At(&golden, 227, 1);
  EXPECT_EQ(r.Encode(), golden);

  OutflowDocumentRecord back = OutflowDocumentRecord::Decode(golden);
  EXPECT_EQ(back.DocumentId, "VD0314");
  EXPECT_EQ(back.LastSalesDate, "260314");
  EXPECT_EQ(back.DocumentTotal, 87.25);
  EXPECT_EQ(back.ControlValue, 16.5);
  EXPECT_EQ(back.WarehouseNumber, 2);
}

// Two filled lines of 24: the other 22 must stay blank in the code, quantity and cost blocks,
// while the two reals at the end are zeros regardless.
TEST(OutflowDocumentLinesRecordTest, GoldenBytesWithEmptyLinesBlank) {
  OutflowDocumentLinesRecord r;
  r.Lines[0] = {"1010002", 0.75, 12.5};
  r.Lines[1] = {"2010003", 3, 0.25};

  std::string golden(760, ' ');
  TextAt(&golden, 1, "1010002");
  TextAt(&golden, 8, "2010003");
  DoubleAt(&golden, 169, 0.75);
  DoubleAt(&golden, 177, 3);
  DoubleAt(&golden, 361, 12.5);
  DoubleAt(&golden, 369, 0.25);
  DoubleAt(&golden, 553, 12.5);
  DoubleAt(&golden, 561, 0.25);
  DoubleAt(&golden, 745, 0);
  DoubleAt(&golden, 753, 0);
  EXPECT_EQ(r.Encode(), golden);

  OutflowDocumentLinesRecord back = OutflowDocumentLinesRecord::Decode(golden);
  EXPECT_EQ(back.Lines[1].IngredientCode, "2010003");
  EXPECT_EQ(back.Lines[1].Quantity, 3);
  EXPECT_EQ(back.Lines[1].Cost, 0.25);
  // The blank code makes the Layout skip the line's figures, so Quantity keeps its default 0.
  // Eight blanks read as a real would give a tiny number other than 0.
  EXPECT_TRUE(back.Lines[2].IsEmpty());
  EXPECT_EQ(back.Lines[2].Quantity, 0);
}

TEST(OutflowDocumentLinesRecordTest, LastLineAtTheEndOfEachBlock) {
  OutflowDocumentLinesRecord r;
  r.Lines[23] = {"3990099", 1.5, 2.5};
  std::string bytes = r.Encode();
  EXPECT_EQ(bytes.substr(161, 7), "3990099");
  double quantity, cost, cost_again;
  // The positions are 1-based, hence the - 1; memcpy reads the real wherever it lies in the
  // string.
  std::memcpy(&quantity, bytes.data() + 353 - 1, 8);
  std::memcpy(&cost, bytes.data() + 545 - 1, 8);
  std::memcpy(&cost_again, bytes.data() + 737 - 1, 8);
  EXPECT_EQ(quantity, 1.5);
  EXPECT_EQ(cost, 2.5);
  EXPECT_EQ(cost_again, 2.5);
  EXPECT_EQ(bytes.substr(0, 161), std::string(161, ' '));
}

// Month m starts at m x 10. Adding 5 to index 2, which is March, must change only the real at 222
// + 16 = 238, from 30 to 35, besides the date.
TEST(MonthlyOutflowRecordTest, MonthsAndDateOtherBytesKept) {
  std::string bytes = Pattern(338);
  for (int m = 1; m <= 12; ++m) DoubleAt(&bytes, 222 + 8 * (m - 1), m * 10.0);
  TextAt(&bytes, 318, "260301");
  MonthlyOutflowRecord r = MonthlyOutflowRecord::Decode(bytes);
  EXPECT_EQ(r.MonthOutflowTotals[0], 10);
  EXPECT_EQ(r.MonthOutflowTotals[11], 120);
  EXPECT_EQ(r.LatestOutflowDate, "260301");
  EXPECT_EQ(r.Encode(), bytes);

  r.MonthOutflowTotals[2] += 5;
  r.LatestOutflowDate = "260314";
  std::string expected = bytes;
  DoubleAt(&expected, 238, 35);
  TextAt(&expected, 318, "260314");
  EXPECT_EQ(r.Encode(), expected);
}

TEST(IngredientStockRecordTest, FieldsAtTheirPositionsOtherBytesKept) {
  std::string bytes = Pattern(2941);
  // Every quantity slot holds a value telling its block, warehouse and month.
  for (int block = 0; block < 3; ++block) {
    for (int w = 1; w <= 9; ++w) {
      for (int m = 1; m <= 13; ++m) {
        // A block is 9 x 13 x 8 = 936 bytes long. The value names its place: 2203 is block 2
        // (outflow), warehouse 2, month 3, found at OutflowQuantity[1][2] because the indexes
        // start at 0.
        DoubleAt(&bytes, 1 + block * 936 + (w - 1) * 104 + (m - 1) * 8, block * 1000 + w * 100 + m);
      }
    }
  }
  DoubleAt(&bytes, 2809, 9.5);
  DoubleAt(&bytes, 2825, 4.25);
  DoubleAt(&bytes, 2853, 80);
  DoubleAt(&bytes, 2861, 8);
  TextAt(&bytes, 2870, "260310");
  TextAt(&bytes, 2876, "00100000000000000001");
  TextAt(&bytes, 2896, "750100000017");

  IngredientStockRecord r = IngredientStockRecord::Decode(bytes);
  EXPECT_EQ(r.OpeningQuantity[0][0], 101);
  EXPECT_EQ(r.OpeningQuantity[8][12], 913);
  EXPECT_EQ(r.InflowQuantity[2][4], 1305);
  EXPECT_EQ(r.OutflowQuantity[1][2], 2203);
  EXPECT_EQ(r.OutflowQuantity[8][12], 2913);
  EXPECT_EQ(r.SalePrice, 9.5);
  EXPECT_EQ(r.StockUnitCost, 4.25);
  EXPECT_EQ(r.MaximumStock, 80);
  EXPECT_EQ(r.MinimumStock, 8);
  EXPECT_EQ(r.LastOutflowDate, "260310");
  EXPECT_EQ(r.StockSectionFlags, "00100000000000000001");
  EXPECT_EQ(r.UpcCode, "750100000017");
  EXPECT_EQ(r.Encode(), bytes);

  // The same slot lies at 1873 + 104 + 16, so 2203 becomes 2203.75 there and its neighbours must
  // not move.
  r.OutflowQuantity[1][2] += 0.75;
  r.LastOutflowDate = "260314";
  std::string expected = bytes;
  DoubleAt(&expected, 1873 + 104 + 16, 2203.75);
  TextAt(&expected, 2870, "260314");
  EXPECT_EQ(r.Encode(), expected);
}

TEST(StockCardRecordTest, GoldenBytes) {
  StockCardRecord r;
  r.IngredientCode = "1010002";
  r.LastSalesDate = "260314";
  r.DocumentNumber = 813;
  r.Quantity = 0.75;
  r.Cost = 12.5;
  // 0.75 x 12.5, worked out here because the record stores Amount as it is given and does not
  // compute it.
  r.Amount = 9.375;
  r.WarehouseNumber = 2;

  std::string golden(46, ' ');
  golden[0] = '\0';
  TextAt(&golden, 2, "1010002");
  TextAt(&golden, 9, "260314");
  Int16At(&golden, 15, 813);
  TextAt(&golden, 17, "VF");
  DoubleAt(&golden, 19, 0.75);
  DoubleAt(&golden, 27, 12.5);
  DoubleAt(&golden, 35, 9.375);
  TextAt(&golden, 43, "2*");
  Int16At(&golden, 45, 1);
  EXPECT_EQ(r.Encode(), golden);

  StockCardRecord back = StockCardRecord::Decode(golden);
  EXPECT_EQ(back.IngredientCode, "1010002");
  EXPECT_EQ(back.LastSalesDate, "260314");
  EXPECT_EQ(back.DocumentNumber, 813);
  EXPECT_EQ(back.Quantity, 0.75);
  EXPECT_EQ(back.Cost, 12.5);
  EXPECT_EQ(back.Amount, 9.375);
  EXPECT_EQ(back.WarehouseNumber, 2);
}

TEST(InventoryRecordLayoutsTest, FieldsLieInsideTheirRecordsWithoutOverlap) {
  using test_support::LayoutProblems;
  EXPECT_EQ(LayoutProblems(InventoryConfigurationRecord()), "");
  EXPECT_EQ(LayoutProblems(TitleRecord()), "");
  EXPECT_EQ(LayoutProblems(InventoryControlRecord()), "");
  EXPECT_EQ(LayoutProblems(OutflowDocumentRecord()), "");
  OutflowDocumentLinesRecord lines;
  // Lines start out empty and the Layout passes over the figures of an empty line, so without
  // codes the quantity and cost positions would go unchecked.
  for (OutflowDocumentLine& line : lines.Lines) line.IngredientCode = "1010001";
  EXPECT_EQ(LayoutProblems(lines), "");
  EXPECT_EQ(LayoutProblems(MonthlyOutflowRecord()), "");
  EXPECT_EQ(LayoutProblems(IngredientStockRecord()), "");
  EXPECT_EQ(LayoutProblems(StockCardRecord()), "");
}

}  // namespace
}  // namespace inventory
