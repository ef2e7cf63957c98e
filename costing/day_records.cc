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

void CentreDayMonthTotals::ClearDays(std::string* record, int block_position) {
  for (int n = 1; n <= 9; ++n) platform::PutDouble(record, block_position - 1 + DayPosition(n), 0);
}

void CentreDayMonthTotals::AddQuantity(std::string* record, int block_position, int n, int month,
                                       double quantity) {
  // A figure that is no number counts as 0 (common/rounding.h).
  auto add = [&](int position) {
    platform::PutDouble(record, position,
                        common::FiniteOrZero(platform::GetDouble(*record, position)) + quantity);
  };
  const int base = block_position - 1;
  add(base + DayPosition(n));
  if (month == 0) return;
  add(base + MonthPosition(n, month));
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
