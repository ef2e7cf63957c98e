/*
 * Checks the fixed-length day records against byte images laid out by hand, with positions that
 * count from 1. The usual path decodes an image, compares the fields and encodes them again,
 * expecting the same bytes, so a field that is shifted, cut or dropped in either direction shows
 * up. The records with figures by centre and month share the image built by TotalsBytes, where
 * every figure has its own value. One test works on open files instead of strings and runs the
 * same steps on two file systems.
 */
#include "costing/day_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "costing/test_site.h"
#include "platform/file_system.h"
#include "platform/posix_file_system.h"
#include "platform/temp_dir.h"
#include "tests/support/day_records.h"

namespace costing {
namespace {

using testing::Bytes;

TEST(ClosingStatusRecordTest, GoldenBytesAndRoundTrip) {
  // The three fields fill the record without a gap: 6 + 6 + 5 = 17 bytes.
  Bytes b(17, ' ');
  b.RawText(1, "260307").RawText(7, "260308").RawText(13, "23:45");
  ClosingStatusRecord r = ClosingStatusRecord::Decode(b);
  EXPECT_EQ(r.ClosedSalesDate, "260307");
  EXPECT_EQ(r.ClosedRunDate, "260308");
  EXPECT_EQ(r.ClosedRunTime, "23:45");
  EXPECT_EQ(r.Encode(), b.str());
}

TEST(ClosingStatusRecordTest, EmptyValuesAreWrittenAsBlanks) {
  ClosingStatusRecord r;
  r.ClosedRunDate = "260308";
  r.ClosedRunTime = "07:05";
  // The unset sales date still takes its six bytes, so the run date stays at byte 7 and the time
  // at byte 13.
  EXPECT_EQ(r.Encode(), "      26030807:05");
  // A missing file reads as zero bytes, which never equal a sales date.
  EXPECT_EQ(ClosingStatusRecord::Decode("").ClosedSalesDate, std::string(6, '\0'));
}

// The short form has the record number at byte 13. The long form puts the seven-character
// alternate code there and moves the number to byte 20, so decoding with the wrong length would
// read text as a number.
TEST(PluConceptIndexRecordTest, BothForms) {
  Bytes short_form(14);
  short_form.RawText(1, "00012").RawText(6, "6010002").Int16(13, 2);
  PluConceptIndexRecord r = PluConceptIndexRecord::Decode(short_form);
  EXPECT_EQ(r.record_length, 14);
  EXPECT_EQ(r.IndexPlu, "00012");
  EXPECT_EQ(r.IndexConceptCode, "6010002");
  EXPECT_EQ(r.IndexConceptRecord, 2);
  // Encode is given no length, so the record itself has to remember which form it was decoded
  // from.
  EXPECT_EQ(r.Encode(), short_form.str());

  Bytes long_form(21);
  // The blanks after the one-digit PLU belong to the field: decoding must keep them for the bytes
  // to come back unchanged.
  long_form.RawText(1, "1    ").RawText(6, "6010003").RawText(13, "6020001").Int16(20, 301);
  r = PluConceptIndexRecord::Decode(long_form, PluConceptIndexRecord::kAlternateLength);
  EXPECT_EQ(r.IndexPlu, "1    ");
  EXPECT_EQ(r.IndexConceptCode, "6010003");
  EXPECT_EQ(r.AlternateCode, "6020001");
  EXPECT_EQ(r.IndexConceptRecord, 301);
  EXPECT_EQ(r.Encode(), long_form.str());
}

TEST(TerminalRoutingRecordTest, GoldenBytesAndRoundTrip) {
  Bytes b(4);
  // A negative value shows that the two-byte number is read with its sign; read as unsigned it
  // would be 65534.
  b.Int16(1, -2).RawText(3, "3").RawText(4, "7");
  TerminalRoutingRecord r = TerminalRoutingRecord::Decode(b);
  EXPECT_EQ(r.RoutingDefined, -2);
  EXPECT_EQ(r.RoutingSuperCategory, '3');
  EXPECT_EQ(r.RoutingCentre, '7');
  EXPECT_EQ(r.Encode(), b.str());
  EXPECT_EQ(TerminalRoutingRecord::Decode("").RoutingDefined, 0);
}

TEST(IgnoredTerminalsRecordTest, SlotsCompareByNumericValue) {
  Bytes b(20, ' ');
  // Ten slots of two characters: slot i, counted from 0, starts at byte 2 x i + 1, so byte 19
  // belongs to slot 9, the last one.
  b.RawText(1, "05").RawText(3, "7 ").RawText(19, "36");
  IgnoredTerminalsRecord r = IgnoredTerminalsRecord::Decode(b);
  EXPECT_EQ(r.IgnoredTerminal[0], "05");
  EXPECT_EQ(r.IgnoredTerminal[1], "7 ");
  EXPECT_EQ(r.IgnoredTerminal[2], "  ");
  EXPECT_EQ(r.IgnoredTerminal[9], "36");
  EXPECT_EQ(r.Encode(), b.str());
  EXPECT_TRUE(r.Lists(5));
  // The slot holds "7 " and not "07", so a comparison of text with a two-digit form would miss it.
  EXPECT_TRUE(r.Lists(7));
  EXPECT_TRUE(r.Lists(36));
  EXPECT_FALSE(r.Lists(6));
  // Free slots are blanks, which read as 0.
  EXPECT_TRUE(r.Lists(0));
}

// Builds the block of 9 day figures followed by 9 x 12 month figures, starting at the 1-based
// position. Day figure n is n x 1.5 and month figure (n, m) is n x 100 + m, so a mix-up of centre
// and month cannot pass: (3, 12) holds 312. Bytes before the position are left for the caller to
// fill.
Bytes TotalsBytes(int length, int position) {
  Bytes b(length);
  for (int n = 1; n <= 9; ++n) b.Double(position - 1 + (n - 1) * 8 + 1, n * 1.5);
  for (int n = 1; n <= 9; ++n) {
    for (int m = 1; m <= 12; ++m) {
      // The 72 bytes skipped are the nine day figures, and 96 is one centre's twelve months. With
      // position 1, figure (9, 12) starts at 72 + 768 + 88 + 1 = 929 and ends at 936, the last
      // byte of the bare block.
      b.Double(position - 1 + 72 + (n - 1) * 96 + (m - 1) * 8 + 1, n * 100 + m);
    }
  }
  return b;
}

TEST(CentreDayMonthTotalsTest, DayAndMonthByIndex) {
  Bytes b = TotalsBytes(936, 1);
  CentreDayMonthTotals t = CentreDayMonthTotals::Decode(b);
  EXPECT_EQ(t.Day(1), 1.5);
  EXPECT_EQ(t.Day(9), 13.5);
  EXPECT_EQ(t.Month(1, 1), 101);
  EXPECT_EQ(t.Month(3, 12), 312);
  EXPECT_EQ(t.Month(9, 12), 912);
  EXPECT_EQ(t.Encode(), b.str());

  // Day and Month give access to the stored figure itself, so adding through them must show in the
  // encoded bytes.
  t.Day(4) += 2;
  t.Month(4, 3) += 2;
  Bytes expected = TotalsBytes(936, 1);
  // Day 4 was 6 and starts at byte 3 x 8 + 1 = 25. Month figure (4, 3) was 403 and starts at byte
  // 377. Comparing the whole record also proves that no neighbouring figure moved.
  expected.Double(25, 8).Double(72 + 3 * 96 + 2 * 8 + 1, 405);
  EXPECT_EQ(t.Encode(), expected.str());
}

// The posting's changes of an accumulator record in its file, on a storage
// that writes records whole and on one that holds only the bytes changed.
TEST(CentreDayMonthTotalsTest, AddsAndClearsInTheFileAsAWholeRecordWould) {
  using test_support::CentreSalesBytes;
  const double nan = std::nan("");
  // Declared before the file system that works in it, so it is destroyed after it.
  platform::TempDir dir;
  platform::PosixFileSystem posix(platform::DosNames({}, dir.path()));
  platform::FakeFileSystem fake;
  for (platform::FileSystem* files :
       {static_cast<platform::FileSystem*>(&posix), static_cast<platform::FileSystem*>(&fake)}) {
    SCOPED_TRACE(files == &fake ? "fake" : "posix");
    // The day list pairs a centre with a figure; the month list pairs (centre, month) with a
    // figure. Here centre 9 has 3 for the day and centre 1 has 8 for month 1.
    const std::string first = CentreSalesBytes("12345", {{9, 3}}, {{{1, 1}, 8}});
    // The figure that is not a number lies among the months, so clearing the days must leave it
    // alone, and the later addition to centre 3 in month 5 meets it.
    const std::string second = CentreSalesBytes("", {}, {{{1, 1}, 7}, {{3, 5}, nan}});
    // A day figure of -0 is not 0 bytes: it is cleared too.
    const std::string third = CentreSalesBytes("", {{2, -0.0}});
    // A record is 5 bytes of PLU and the 936-byte block, which is why the calls below pass 6 as
    // the block's position.
    auto file = files->OpenRandom("LCC.DAT", 941);
    file->Put(1, first);
    file->Put(2, second);
    file->Put(3, third);

    // Clearing concerns bytes 6-77 of the record. The PLU before them and the month figures after
    // them must survive, as the check of record 1 shows.
    CentreDayMonthTotals::ClearDays(*file, 1, 6);
    CentreDayMonthTotals::ClearDays(*file, 2, 6);  // nothing to clear
    CentreDayMonthTotals::ClearDays(*file, 3, 6);
    CentreDayMonthTotals::ClearDays(*file, 4, 6);  // past the end: makes the file longer
    EXPECT_EQ(file->Get(1), CentreSalesBytes("12345", {}, {{{1, 1}, 8}}));
    EXPECT_EQ(file->Get(2), second);
    EXPECT_EQ(file->Get(3), CentreSalesBytes(""));
    EXPECT_EQ(file->RecordCount(), 4);
    EXPECT_EQ(file->Get(4), std::string(941, '\0'));

    // Centre 3 in month 5: its day figure and its month's (a figure that is
    // no number counts as 0); month 0 adds to the day alone.
    CentreDayMonthTotals::AddQuantity(*file, 2, 6, 3, 5, 2.5);
    // Centre 1 gets 1 for the day while its month 1 stays at 7.
    CentreDayMonthTotals::AddQuantity(*file, 2, 6, 1, 0, 1);
    // The file has four records at this point, so this addition has to create the fifth.
    CentreDayMonthTotals::AddQuantity(*file, 5, 6, 9, 12, 4);  // past the end
    const std::string added =
        CentreSalesBytes("", {{1, 1}, {3, 2.5}}, {{{1, 1}, 7}, {{3, 5}, 2.5}});
    EXPECT_EQ(file->Get(2), added);
    // A record the file did not have: zero bytes but for the two figures.
    EXPECT_EQ(file->Get(5), CentreSalesBytes(std::string(5, '\0'), {{9, 4}}, {{{9, 12}, 4}}));
    // Closed first, because the check below reads the file by its path instead of through this
    // handle.
    file->Close();
    if (files == &posix) {
      // Record 2 begins after the 941 bytes of record 1, at offset 941 counted from 0. This
      // confirms the bytes on disk, not just what Get returns.
      EXPECT_EQ(dir.Read("LCC.DAT").substr(941, 941), added);
    }
  }
}

TEST(ConceptCentreSalesRecordTest, PluThenTheBlockAtByte6) {
  Bytes b = TotalsBytes(941, 6);
  // TotalsBytes started the block at byte 6, so writing the PLU into bytes 1-5 touches no figure.
  b.RawText(1, "12345");
  ConceptCentreSalesRecord r = ConceptCentreSalesRecord::Decode(b);
  EXPECT_EQ(r.ConceptPlu, "12345");
  EXPECT_EQ(r.Totals.Day(1), 1.5);
  EXPECT_EQ(r.Totals.Day(9), 13.5);
  // Centre c, month m at 78 + (c - 1) x 96 + (m - 1) x 8.
  EXPECT_EQ(r.Totals.Month(2, 3), 203);
  EXPECT_EQ(r.Encode(), b.str());

  // Emptying the day figures must leave the PLU and the months as they were. The nine figures
  // start at bytes 6, 14 and so on up to 70, and end at byte 77.
  r.Totals.DayTotals.fill(0);
  Bytes expected = TotalsBytes(941, 6);
  expected.RawText(1, "12345");
  for (int n = 0; n < 9; ++n) expected.Double(6 + 8 * n, 0);
  EXPECT_EQ(r.Encode(), expected.str());
}

TEST(ConceptCentreSalesRecordTest, LocationAndWarehouseRecordsAreTheBareBlock) {
  Bytes b = TotalsBytes(936, 1);
  // Both types read the same 936 bytes, with no key in front: the block starts at byte 1.
  ConceptLocationSalesRecord location = ConceptLocationSalesRecord::Decode(b);
  IngredientWarehouseUseRecord use = IngredientWarehouseUseRecord::Decode(b);
  EXPECT_EQ(location.Month(5, 6), 506);
  EXPECT_EQ(use.Day(2), 3.0);
  EXPECT_EQ(use.Encode(), b.str());
}

TEST(AdjustmentPluRecordTest, GoldenBytesAndRoundTrip) {
  Bytes b(52);
  // The name is padded with blanks to 15 characters and fills bytes 6-20, so the first amount
  // starts at 21. Decoding keeps the padding.
  b.RawText(1, "94001").RawText(6, 15, "CORTESIA");
  b.Double(21, 1.25).Double(29, 2.5).Double(37, 3.75).Double(45, -5);
  AdjustmentPluRecord r = AdjustmentPluRecord::Decode(b);
  EXPECT_EQ(r.AdjustmentPlu, "94001");
  EXPECT_EQ(r.AdjustmentName, "CORTESIA       ");
  EXPECT_EQ(r.AdjustmentSalesFood, 1.25);
  EXPECT_EQ(r.AdjustmentSalesBeverage, 2.5);
  EXPECT_EQ(r.AdjustmentCostFood, 3.75);
  EXPECT_EQ(r.AdjustmentCostBeverage, -5);
  EXPECT_EQ(r.Encode(), b.str());
}

Bytes AnalysisBytes() {
  Bytes b(128);
  // The pattern goes in first and the fields are written over it. They end at byte 104, so bytes
  // 105-128 keep the pattern and stand for content the record does not interpret.
  b.Pattern(1, 128);
  // The beverage fields repeat the food layout 40 bytes further on: the counts are at 1 and 41,
  // the sales at 9 and 49.
  b.Float(1, 3).Float(5, 12.5f).Double(9, 1000).Double(17, 300).Double(25, 11).Double(33, 4);
  b.Float(41, 2).Float(45, 7).Double(49, 500).Double(57, 150).Double(65, 12).Double(73, 5);
  b.Double(81, 20).Double(89, 30).Double(97, 150);
  return b;
}

TEST(DailyAnalysisRecordTest, FieldsAndTheKeptTail) {
  Bytes original = AnalysisBytes();
  DailyAnalysisRecord r = DailyAnalysisRecord::Decode(original);
  EXPECT_EQ(r.FoodConceptCount, 3);
  EXPECT_EQ(r.FoodUnits, 12.5f);
  EXPECT_EQ(r.FoodSales, 1000);
  EXPECT_EQ(r.FoodCost, 300);
  EXPECT_EQ(r.FoodAdjustmentSales, 11);
  EXPECT_EQ(r.FoodAdjustmentCost, 4);
  EXPECT_EQ(r.BeverageConceptCount, 2);
  EXPECT_EQ(r.BeverageUnits, 7);
  EXPECT_EQ(r.BeverageSales, 500);
  EXPECT_EQ(r.BeverageCost, 150);
  EXPECT_EQ(r.BeverageAdjustmentSales, 12);
  EXPECT_EQ(r.BeverageAdjustmentCost, 5);
  EXPECT_EQ(r.OtherSales, 20);
  EXPECT_EQ(r.NotCostedSales, 30);
  EXPECT_EQ(r.SalesTax, 150);
  EXPECT_EQ(r.Encode(), original.str());

  // Filled anew, bytes 105-128 still hold what the record held.
  DailyAnalysisRecord fresh;
  // Encode lays the fields over raw. The old food sales of 1000 must therefore vanish from bytes
  // 9-16, while the tail passes through.
  fresh.raw = original.str();
  fresh.SalesTax = 1;
  Bytes expected(128);
  expected.Pattern(105, 128).Double(97, 1);
  EXPECT_EQ(fresh.Encode().substr(0, 104), expected.str().substr(0, 104));
  EXPECT_EQ(fresh.Encode().substr(104), original.str().substr(104));
  // A month takes 31 slots whatever its length: (3 - 1) x 31 + 15 = 77, and the last day of the
  // year lands on 372.
  EXPECT_EQ(DailyAnalysisRecord::DaySlot(3, 15), 77);
  EXPECT_EQ(DailyAnalysisRecord::DaySlot(12, 31), 372);
}

TEST(RecipeSelectorRecordTest, CharactersByNumericValue) {
  struct Case {
    std::string bytes;
    int switch_value;
    int location;
  };
  // The cases cover two digits, a blank, a letter and an empty record; what is not a digit counts
  // as 0.
  for (const Case& c : {Case{"13", 1, 3}, Case{" 0", 0, 0}, Case{"A9", 0, 9}, Case{"", 0, 0}}) {
    RecipeSelectorRecord r = RecipeSelectorRecord::Decode(c.bytes);
    EXPECT_EQ(r.SwitchValue(), c.switch_value) << c.bytes;
    EXPECT_EQ(r.LocationValue(), c.location) << c.bytes;
  }
  EXPECT_EQ(RecipeSelectorRecord::Decode("13").Encode(), "13");
}

TEST(AlternateRecipeRecordTest, SevenBytesAsStored) {
  AlternateRecipeRecord r = AlternateRecipeRecord::Decode("6020001");
  EXPECT_EQ(r.AlternateCode, "6020001");
  EXPECT_EQ(r.Encode(), "6020001");
  // An empty record gives seven zero bytes, not blanks, so a test for a blank code would not
  // recognise it.
  EXPECT_EQ(AlternateRecipeRecord::Decode("").AlternateCode, std::string(7, '\0'));
}

}  // namespace
}  // namespace costing
