/*
 * Converts the fixed-length records of the day files to structs and back, following the field
 * table in each type's Layout. Decode and Encode hand the work to the platform's record functions.
 * CentreDayMonthTotals can also change single figures straight in a file's record, without
 * decoding the block.
 */
#include "costing/day_records.h"

#include "common/rounding.h"
#include "platform/coding.h"
#include "platform/record_layout.h"

namespace costing {

using platform::DecodeRecord;
using platform::EncodeRecord;

ClosingStatusRecord ClosingStatusRecord::Decode(std::string_view bytes) {
  return DecodeRecord<ClosingStatusRecord>(bytes);
}
std::string ClosingStatusRecord::Encode() const { return EncodeRecord(*this); }

PluConceptIndexRecord PluConceptIndexRecord::Decode(std::string_view bytes, int record_length) {
  PluConceptIndexRecord r;
  // Must be set before decoding, because Layout reads it to decide whether AlternateCode is
  // present and where the record number lies: at byte 13 of 14, or byte 20 of 21.
  r.record_length = record_length;
  platform::DecodeRecordInto(bytes, record_length, &r);
  return r;
}
std::string PluConceptIndexRecord::Encode() const { return EncodeRecord(*this, record_length); }

TerminalRoutingRecord TerminalRoutingRecord::Decode(std::string_view bytes) {
  return DecodeRecord<TerminalRoutingRecord>(bytes);
}
std::string TerminalRoutingRecord::Encode() const { return EncodeRecord(*this); }

bool IgnoredTerminalsRecord::Lists(double terminal) const {
  for (const std::string& slot : IgnoredTerminal) {
    if (platform::Val(slot) == terminal) return true;
  }
  return false;
}

IgnoredTerminalsRecord IgnoredTerminalsRecord::Decode(std::string_view bytes) {
  return DecodeRecord<IgnoredTerminalsRecord>(bytes);
}
std::string IgnoredTerminalsRecord::Encode() const { return EncodeRecord(*this); }

CentreDayMonthTotals CentreDayMonthTotals::Decode(std::string_view bytes) {
  return DecodeRecord<CentreDayMonthTotals>(bytes);
}
std::string CentreDayMonthTotals::Encode() const { return EncodeRecord(*this); }

void CentreDayMonthTotals::ClearDays(platform::RandomFile& file, int64_t record,
                                     int block_position) {
  // With the block at position 6, as in ConceptCentreSalesRecord, the day figures start at 6 and
  // their 72 bytes end at 77.
  const int first = block_position - 1 + DayPosition(1);
  const std::string zeros(9 * 8, '\0');
  // Compared as bytes (a figure of -0 is not 0 bytes); a record the file
  // does not hold whole is written all the same, as it makes the file longer.
  std::string_view bytes = file.View(record);
  // Positions count from 1 and substr from 0, hence first - 1.
  if (!file.eof() && bytes.substr(first - 1, zeros.size()) == zeros) return;
  const platform::RecordPart days[] = {{first, zeros}};
  file.PutParts(record, days);
}

void CentreDayMonthTotals::AddQuantity(platform::RandomFile& file, int64_t record,
                                       int block_position, int n, int month, double quantity) {
  const int base = block_position - 1;
  const int day = base + DayPosition(n);
  // For n = 2 and month 3 in a block at position 6, the day figure is at 5 + 9 = 14 and the month
  // figure at 5 + 73 + 96 + 16 = 190. Month 0 has no position, and the 0 given here is not used.
  const int in_month = month == 0 ? 0 : base + MonthPosition(n, month);
  // A figure that is no number counts as 0 (common/rounding.h).
  std::string_view bytes = file.View(record);
  // Returns the eight bytes of the stored figure plus quantity. `position` counts within the whole
  // record, while the result is written at position 1 of its own small string.
  auto added = [&](int position) {
    std::string figure(8, '\0');
    platform::PutDouble(&figure, 1,
                        common::FiniteOrZero(platform::GetDouble(bytes, position)) + quantity);
    return figure;
  };
  // `bytes` is a view and not a copy, so both sums are worked out before PutParts writes to the
  // record.
  const std::string day_figure = added(day);
  const std::string month_figure = month == 0 ? std::string() : added(in_month);
  const platform::RecordPart figures[] = {{day, day_figure}, {in_month, month_figure}};
  // With month 0 the span stops after the day figure, so the empty second part is not passed on.
  file.PutParts(record, std::span(figures, month == 0 ? 1 : 2));
}

ConceptCentreSalesRecord ConceptCentreSalesRecord::Decode(std::string_view bytes) {
  return DecodeRecord<ConceptCentreSalesRecord>(bytes);
}
std::string ConceptCentreSalesRecord::Encode() const { return EncodeRecord(*this); }

AdjustmentPluRecord AdjustmentPluRecord::Decode(std::string_view bytes) {
  return DecodeRecord<AdjustmentPluRecord>(bytes);
}
std::string AdjustmentPluRecord::Encode() const { return EncodeRecord(*this); }

DailyAnalysisRecord DailyAnalysisRecord::Decode(std::string_view bytes) {
  return DecodeRecord<DailyAnalysisRecord>(bytes);
}
std::string DailyAnalysisRecord::Encode() const { return EncodeRecord(*this); }

// The digits are interpreted only on request: the fields keep the characters as read, so Encode
// writes a blank back as a blank and not as "0".
int RecipeSelectorRecord::SwitchValue() const { return platform::DigitValue(AlternateSwitch); }
int RecipeSelectorRecord::LocationValue() const { return platform::DigitValue(AlternateLocation); }

RecipeSelectorRecord RecipeSelectorRecord::Decode(std::string_view bytes) {
  return DecodeRecord<RecipeSelectorRecord>(bytes);
}
std::string RecipeSelectorRecord::Encode() const { return EncodeRecord(*this); }

AlternateRecipeRecord AlternateRecipeRecord::Decode(std::string_view bytes) {
  return DecodeRecord<AlternateRecipeRecord>(bytes);
}
std::string AlternateRecipeRecord::Encode() const { return EncodeRecord(*this); }

}  // namespace costing
