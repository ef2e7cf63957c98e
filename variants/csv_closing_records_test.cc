/*
 * Pins the exact bytes of the four record types, in both directions. The day status must survive a
 * change to one day untouched elsewhere, and the small records must pad, cut and default as
 * expected.
 */
#include "variants/csv_closing_records.h"

#include <gtest/gtest.h>

#include <string>

namespace variants {
namespace {

TEST(CsvClosingRecordsTest, ClosedDaysKeepsEveryOtherCharacter) {
  std::string bytes(372, '\0');
  // Offsets 0, 76 and 371 are slots 1, 77 and 372, the first, a middle and the last.
  bytes[0] = '1';
  bytes[76] = '0';
  bytes[371] = 'x';
  ClosedDaysRecord record = ClosedDaysRecord::Decode(bytes);
  EXPECT_EQ(record.DayStatus(1), '1');
  EXPECT_EQ(record.DayStatus(77), '0');
  EXPECT_EQ(record.DayStatus(2), '\0');
  record.SetDayStatus(77, '1');
  std::string expected = bytes;
  expected[76] = '1';
  EXPECT_EQ(record.Encode(), expected);
  // A short record reads as zero bytes past its end.
  EXPECT_EQ(ClosedDaysRecord::Decode("1").Encode(), "1" + std::string(371, '\0'));
}

TEST(CsvClosingRecordsTest, OneRecordFilesGoldenBytes) {
  EXPECT_EQ(LastRunResultRecord{'1'}.Encode(), "1");
  EXPECT_EQ(LastRunResultRecord::Decode("0").LastRunResult, '0');
  EXPECT_EQ(AnalysisDayRecord{"20260315"}.Encode(), "20260315");
  EXPECT_EQ(AnalysisDayRecord{"2026"}.Encode(), "2026    ");
  EXPECT_EQ(AnalysisDayRecord{"2026031599"}.Encode(), "20260315");
  // The text is not checked as a date: 31 February passes through unchanged.
  EXPECT_EQ(AnalysisDayRecord::Decode("20260231").AnalysisDay, "20260231");
  EXPECT_EQ(AnalysisDayRecord::Decode("").AnalysisDay, std::string(8, '\0'));
  EXPECT_EQ(PrintSwitchRecord::Decode("1000000000").PrintAnalysis, '1');
  EXPECT_EQ(PrintSwitchRecord::Decode("").PrintAnalysis, '\0');
  // Bytes 2-10 belong to no field, so encoding fills them with blanks.
  EXPECT_EQ(PrintSwitchRecord{'1'}.Encode(), "1         ");
}

}  // namespace
}  // namespace variants
