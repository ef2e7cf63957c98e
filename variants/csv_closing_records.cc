#include "variants/csv_closing_records.h"

#include "platform/coding.h"

namespace variants {

ClosedDaysRecord ClosedDaysRecord::Decode(std::string_view bytes) {
  ClosedDaysRecord record;
  record.raw = platform::SizedRecord(bytes, kLength);
  return record;
}

LastRunResultRecord LastRunResultRecord::Decode(std::string_view bytes) {
  LastRunResultRecord record;
  record.LastRunResult =
      static_cast<char>(platform::GetByte(platform::SizedRecord(bytes, kLength), 1));
  return record;
}

AnalysisDayRecord AnalysisDayRecord::Decode(std::string_view bytes) {
  AnalysisDayRecord record;
  record.AnalysisDay = platform::GetText(platform::SizedRecord(bytes, kLength), 1, 8);
  return record;
}

std::string AnalysisDayRecord::Encode() const {
  std::string bytes(kLength, ' ');
  platform::PutText(&bytes, 1, 8, AnalysisDay);
  return bytes;
}

PrintSwitchRecord PrintSwitchRecord::Decode(std::string_view bytes) {
  PrintSwitchRecord record;
  record.PrintAnalysis =
      static_cast<char>(platform::GetByte(platform::SizedRecord(bytes, kLength), 1));
  return record;
}

}  // namespace variants
