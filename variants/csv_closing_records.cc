/*
 * Converts the four record types to and from bytes through the record codec, which follows each
 * type's Layout. Field positions therefore change in the header, never here.
 */
#include "variants/csv_closing_records.h"

#include "platform/record_layout.h"

namespace variants {

using platform::DecodeRecord;
using platform::EncodeRecord;

// Missing bytes come back as zero bytes, not as the blanks a new record starts with, so an
// unwritten day reads as neither "1" nor "0".
ClosedDaysRecord ClosedDaysRecord::Decode(std::string_view bytes) {
  return DecodeRecord<ClosedDaysRecord>(bytes);
}
std::string ClosedDaysRecord::Encode() const { return EncodeRecord(*this); }

LastRunResultRecord LastRunResultRecord::Decode(std::string_view bytes) {
  return DecodeRecord<LastRunResultRecord>(bytes);
}
std::string LastRunResultRecord::Encode() const { return EncodeRecord(*this); }

AnalysisDayRecord AnalysisDayRecord::Decode(std::string_view bytes) {
  return DecodeRecord<AnalysisDayRecord>(bytes);
}
std::string AnalysisDayRecord::Encode() const { return EncodeRecord(*this); }

PrintSwitchRecord PrintSwitchRecord::Decode(std::string_view bytes) {
  return DecodeRecord<PrintSwitchRecord>(bytes);
}
std::string PrintSwitchRecord::Encode() const { return EncodeRecord(*this); }

}  // namespace variants
