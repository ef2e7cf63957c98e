/*
 * Checks the record types against bytes that the test support builds on its own, so a shifted
 * field shows up even when Decode and Encode agree with each other. The usual path is to build the
 * bytes, decode them, compare the fields and encode again to the same bytes. The start values of
 * parameters and slots are compared as encoded bytes too, which also covers fields that no
 * expectation names.
 */
#include "stats/statistics_records.h"

#include <gtest/gtest.h>

#include "tests/support/layout_check.h"
#include "tests/support/site_builder.h"
#include "tests/support/statistics_site.h"

namespace stats {
namespace {

using test_support::LayoutProblems;
using test_support::RecordBuilder;

// LayoutProblems returns its findings as text, so an empty string is a pass and a failure prints
// what is wrong. A new record type needs its own line here.
TEST(StatisticsRecordsTest, FieldsLieInsideTheirRecordsWithoutOverlap) {
  EXPECT_EQ(LayoutProblems(StatisticsParameterRecord()), "");
  EXPECT_EQ(LayoutProblems(WaiterSalesRecord()), "");
  EXPECT_EQ(LayoutProblems(DayTotalsRecord()), "");
  EXPECT_EQ(LayoutProblems(PluSalesRecord()), "");
  EXPECT_EQ(LayoutProblems(ClosingDateRecord()), "");
  EXPECT_EQ(LayoutProblems(ColourSchemeRecord()), "");
  EXPECT_EQ(LayoutProblems(WaiterRankingRecord()), "");
  EXPECT_EQ(LayoutProblems(PluRankingRecord()), "");
  EXPECT_EQ(LayoutProblems(PosWaiterRecord()), "");
}

TEST(StatisticsParameterRecordTest, FieldsAtTheirPositionsAndUnnamedBytesKept) {
  RecordBuilder b(128);
  // The fill goes in first and the fields over it, so bytes 75-128, which no field names, stay "x"
  // and can be followed through decoding and encoding.
  b.Fill(1, 128, 'x');
  b.Text(1, 1, "1").Text(2, 1, "0").Text(3, 4, "0030").Text(7, 1, "0").Text(8, 8, "AABBCCDD");
  b.Text(16, 1, "D").Text(17, 35, "LA PLAZA").Text(52, 5, "CORVA").Text(57, 5, "VELOR");
  b.Text(62, 7, "06Mar26").Text(69, 5, "16.00").Text(74, 1, "1");

  StatisticsParameterRecord r = StatisticsParameterRecord::Decode(b.Bytes());
  EXPECT_EQ(r.PrintWaiterReport, "1");
  EXPECT_EQ(r.PrintPluReport, "0");
  EXPECT_EQ(r.RowsPerCategory, "0030");
  EXPECT_EQ(r.BeveragesOnNewPage, "0");
  EXPECT_EQ(r.SuperCategoryClasses, "AABBCCDD");
  EXPECT_EQ(r.StatisticsDrive, "D");
  EXPECT_EQ(r.EstablishmentName, "LA PLAZA" + std::string(27, ' '));
  EXPECT_EQ(r.LastProcessedDate, "06Mar26");
  EXPECT_EQ(r.TaxPercent, "16.00");
  EXPECT_EQ(r.GrossUpByTax, "1");
  // An unchanged record must come back byte for byte, including the "x" bytes that only the kept
  // copy can supply.
  EXPECT_EQ(r.Encode(), b.Bytes());

  r.LastProcessedDate = "07Mar26";
  std::string written = r.Encode();
  // substr counts from 0 and the layout from 1: offset 61 is byte 62, where the date starts. The
  // tail from offset 74 is bytes 75-128, which makes 54.
  EXPECT_EQ(written.substr(61, 7), "07Mar26");
  EXPECT_EQ(written.substr(74), std::string(54, 'x'));
}

TEST(StatisticsParameterRecordTest, InitialValuesOverBytes1To73) {
  // The unset bytes of an existing record stay, those of a new one are 0.
  std::string old = statistics_site::ParameterBytes({.print_waiter_report = "0",
                                                     .classes = "AAAAAAAA",
                                                     .drive = "D",
                                                     .name = "VIEJO",
                                                     .last_processed = "05Mar26",
                                                     .gross_up = "1"});
  // Offset 100 is byte 101, matching the Text(101, 3) below. These bytes lie past the named
  // fields, so they show that the tail of an old record survives.
  old.replace(100, 3, "zzz");
  // The first text joins five fields: "1", "1", "0045", "1" and the eight class letters, 15 bytes
  // in all. Bytes 17-51 are left at the blank fill because the old name must vanish, while byte 74
  // keeps the "1" of the old record.
  std::string expected = RecordBuilder(128, ' ')
                             .Text(1, 15,
                                   "110045"
                                   "1BBBAABBB")
                             .Text(16, 1, "C")
                             .Text(52, 10, "CORVAVELOR")
                             .Text(62, 12, "01Ene9910.00")
                             .Text(74, 1, "1")
                             .Text(101, 3, "zzz")
                             .Bytes();
  EXPECT_EQ(InitialStatisticsParameters(old).Encode(), expected);

  // With nothing read, the 73 bytes set by the creation are the same as over an old record, and
  // the remaining 55 (128 - 73) are zero bytes, not blanks.
  std::string fresh = InitialStatisticsParameters("").Encode();
  EXPECT_EQ(fresh.substr(0, 73), expected.substr(0, 73));
  EXPECT_EQ(fresh.substr(73), std::string(55, '\0'));
}

TEST(WaiterSalesRecordTest, GoldenBytesAndRoundTrip) {
  statistics_site::WaiterSlot slot{.status = 0,
                                   .number = "0042",
                                   .name = "MARIA LOPEZ",
                                   .code = "ML-01",
                                   .c_value = 7,
                                   .day = 125.5};
  // The first and last months test both ends of the array: month index 11 starts at 48 + 88 = 136
  // and ends at 143, right before the day counts. The amounts are exact in binary, so EXPECT_EQ
  // can compare doubles.
  slot.months[0] = 10.25;
  slot.months[11] = -3;
  slot.days[2] = 31;
  // 400 does not fit in one byte, so it proves that the count is read as two.
  slot.days[11] = 400;
  std::string bytes = statistics_site::WaiterBytes(slot);

  WaiterSalesRecord r = WaiterSalesRecord::Decode(bytes);
  EXPECT_EQ(r.SlotStatus, 0);
  EXPECT_EQ(r.WaiterNumber, "0042");
  EXPECT_EQ(r.WaiterName, "MARIA LOPEZ" + std::string(13, ' '));
  EXPECT_EQ(r.WaiterCode, "ML-01   ");
  EXPECT_EQ(r.WaiterCValue, 7);
  EXPECT_EQ(r.WaiterDaySales, 125.5);
  EXPECT_EQ(r.WaiterMonthSales[0], 10.25);
  EXPECT_EQ(r.WaiterMonthSales[11], -3);
  EXPECT_EQ(r.WaiterMonthDays[2], 31);
  EXPECT_EQ(r.WaiterMonthDays[11], 400);
  EXPECT_EQ(r.Encode(), bytes);

  EXPECT_EQ(FreeWaiterSlot().Encode(), statistics_site::FreeWaiterBytes());
  statistics_site::WaiterSlot opened{.number = "0042"};
  // Opening a slot may change only the status and the number; a name or amount set by
  // NewWaiterSlot would break this comparison.
  EXPECT_EQ(NewWaiterSlot("0042").Encode(), statistics_site::WaiterBytes(opened));
}

TEST(PluSalesRecordTest, GoldenBytesAndRoundTrip) {
  statistics_site::PluSlot slot{.plu = "45123",
                                .name = "CERVEZA CLARA",
                                .list_value = "L1234567",
                                .day_units = 2.5,
                                .day_sales = 90};
  slot.month_units[2] = 40;
  slot.month_sales[2] = 1440.75;
  // The last month of sales takes bytes 239-246, directly before the day counts at 247, so a wrong
  // stride in either array would show.
  slot.month_sales[11] = 9;
  slot.days[2] = 12;
  std::string bytes = statistics_site::PluBytes(slot);

  PluSalesRecord r = PluSalesRecord::Decode(bytes);
  EXPECT_EQ(r.PluCode, "45123");
  EXPECT_EQ(r.PluName, "CERVEZA CLARA" + std::string(11, ' '));
  EXPECT_EQ(r.PluListValue, "L1234567");
  EXPECT_EQ(r.PluDayUnits, 2.5);
  EXPECT_EQ(r.PluDaySales, 90);
  EXPECT_EQ(r.PluMonthUnits[2], 40);
  EXPECT_EQ(r.PluMonthSales[2], 1440.75);
  EXPECT_EQ(r.PluMonthSales[11], 9);
  EXPECT_EQ(r.PluMonthDays[2], 12);
  EXPECT_EQ(r.Encode(), bytes);

  EXPECT_EQ(FreePluSlot().Encode(), statistics_site::FreePluBytes());
  EXPECT_EQ(NewPluSlot("45123").Encode(), statistics_site::PluBytes({.plu = "45123"}));
}

TEST(SmallStatisticsRecordsTest, GoldenBytes) {
  // The "u" fill marks bytes 17-256, which must survive a rewrite of the totals.
  std::string totals = RecordBuilder(256, 'u').Double(1, 2500.5).Double(9, 75).Bytes();
  DayTotalsRecord day = DayTotalsRecord::Decode(totals);
  EXPECT_EQ(day.DayGrossSales, 2500.5);
  EXPECT_EQ(day.DayCourtesies, 75);
  // Only the first eight bytes may change; the courtesies beside them stay at 75.
  day.DayGrossSales = 0;
  EXPECT_EQ(day.Encode(), RecordBuilder(256, 'u').Double(1, 0).Double(9, 75).Bytes());

  EXPECT_EQ(ClosingDateRecord{"260306"}.Encode(), "260306");
  EXPECT_EQ(ClosingDateRecord::Decode("260306").SalesDate, "260306");
  EXPECT_EQ(ColourSchemeRecord::Decode(std::string(40, '7')).ColourScheme, std::string(40, '7'));

  std::string waiter_entry =
      RecordBuilder(14).Double(1, 88.5).Text(9, 4, "0042").Int16(13, 1).Bytes();
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((WaiterRankingRecord{88.5, "0042", 1}.Encode()), waiter_entry);
  WaiterRankingRecord w = WaiterRankingRecord::Decode(waiter_entry);
  EXPECT_EQ(w.RankValue, 88.5);
  EXPECT_EQ(w.WaiterNumber, "0042");
  EXPECT_EQ(w.KeepFlag, 1);

  // The one-byte class letter puts the double at byte 2, so the record has no alignment padding: 1
  // + 8 + 5 + 2 = 16.
  std::string plu_entry =
      RecordBuilder(16).Text(1, 1, "B").Double(2, 12).Text(10, 5, "45123").Int16(15, 1).Bytes();
  EXPECT_EQ((PluRankingRecord{'B', 12, "45123", 1}.Encode()), plu_entry);
  PluRankingRecord p = PluRankingRecord::Decode(plu_entry);
  EXPECT_EQ(p.ClassLetter, 'B');
  EXPECT_EQ(p.RankValue, 12);
  EXPECT_EQ(p.PluCode, "45123");
}

TEST(PosWaiterRecordTest, WaiterViewOfTheMasterRecord) {
  // 0x3231 is stored low byte first, as 0x31 and 0x32, the characters "1" and "2". Two different
  // bytes make a swapped order visible in ValueBytes.
  std::string bytes = statistics_site::PosBytes("19", "0042", "MARIA LOPEZ", "ML-01", 0x3231);
  PosWaiterRecord r = PosWaiterRecord::Decode(bytes);
  EXPECT_TRUE(r.IsWaiter());
  EXPECT_EQ(r.WaiterNumber, "0042");
  EXPECT_EQ(r.PosWaiterName, "MARIA LOPEZ" + std::string(13, ' '));
  EXPECT_EQ(r.PosWaiterCode, "ML-01   ");
  EXPECT_EQ(r.PosWaiterValue, 0x3231);
  EXPECT_EQ(r.ValueBytes(), "12");
  EXPECT_EQ(r.Encode(), bytes);
  // Covers the neighbours of 19, a blank field, a lone first digit and letters; none of them may
  // count as a waiter.
  for (const char* type : {"18", "20", "  ", "1", "AB"}) {
    EXPECT_FALSE(
        PosWaiterRecord::Decode(statistics_site::PosBytes(type, "0042", "X", "", 0)).IsWaiter())
        << type;
  }
}

}  // namespace
}  // namespace stats
