/*
 * Turns the export's header, article and sort records into bytes and back, leaving every position
 * to the Layout of each struct. The header's count travels as text: CountText makes the digits,
 * and RecordCountValue parses the padded field back to a number.
 */
#include "fuel/retail_export_records.h"

#include "platform/coding.h"

namespace fuel {

using platform::DecodeRecord;
using platform::EncodeRecord;

std::string RetailExportHeader::CountText(int n) { return std::to_string(n); }

double RetailExportHeader::RecordCountValue() const { return platform::Val(RecordCountText); }

RetailExportHeader RetailExportHeader::Decode(std::string_view bytes) {
  return DecodeRecord<RetailExportHeader>(bytes);
}
std::string RetailExportHeader::Encode() const { return EncodeRecord(*this); }

RetailExportRecord RetailExportRecord::Decode(std::string_view bytes) {
  return DecodeRecord<RetailExportRecord>(bytes);
}
std::string RetailExportRecord::Encode() const { return EncodeRecord(*this); }

RetailSortRecord RetailSortRecord::Decode(std::string_view bytes) {
  return DecodeRecord<RetailSortRecord>(bytes);
}
std::string RetailSortRecord::Encode() const { return EncodeRecord(*this); }

// The 36, 1\6, 7\12 and 35\2 of the text repeat the layout of RetailSortRecord by hand, so a field
// that moves there must move here too.
std::string RetailSortSpecification() {
  std::string f = kRetailSortFileName;
  return "2\\1\\0\\0\\" + f + "\\" + f +
         "\\0\\36\\N\\N\\0\\1\\6\\A\\H\\7\\12\\A\\H\\0\\Y\\D\\35\\2\\I\\E\\0\\0";
}

}  // namespace fuel
