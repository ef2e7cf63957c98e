#include "fuel/retail_export_records.h"

#include "platform/coding.h"

namespace fuel {

using platform::GetDouble;
using platform::GetInt16;
using platform::GetText;
using platform::PutDouble;
using platform::PutInt16;
using platform::PutRawText;
using platform::PutText;
using platform::SizedRecord;

std::string RetailExportHeader::CountText(int n) { return std::to_string(n); }

double RetailExportHeader::RecordCountValue() const { return platform::Val(RecordCountText); }

RetailExportHeader RetailExportHeader::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  RetailExportHeader r;
  r.RecordCountText = GetText(b, 1, 6);
  r.SalesDate = GetText(b, 7, 6);
  return r;
}

std::string RetailExportHeader::Encode() const {
  std::string b(kLength, ' ');
  PutText(&b, 1, 6, RecordCountText);
  PutText(&b, 7, 6, SalesDate);
  return b;
}

RetailExportRecord RetailExportRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  RetailExportRecord r;
  r.Department = GetText(b, 1, 6);
  r.ArticleCode = GetText(b, 7, 12);
  r.Quantity = GetDouble(b, 19);
  r.UnitPrice = GetDouble(b, 27);
  return r;
}

std::string RetailExportRecord::Encode() const {
  std::string b(kLength, ' ');
  PutText(&b, 1, 6, Department);
  PutText(&b, 7, 12, ArticleCode);
  PutDouble(&b, 19, Quantity);
  PutDouble(&b, 27, UnitPrice);
  return b;
}

RetailSortRecord RetailSortRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  RetailSortRecord r;
  r.ExportBytes = GetText(b, 1, RetailExportRecord::kLength);
  r.SortFlag = GetInt16(b, 35);
  return r;
}

std::string RetailSortRecord::Encode() const {
  std::string b(kLength, '\0');
  PutRawText(&b, 1, RetailExportRecord::kLength, ExportBytes);
  PutInt16(&b, 35, SortFlag);
  return b;
}

std::string RetailSortSpecification() {
  std::string f = kRetailSortFileName;
  return "2\\1\\0\\0\\" + f + "\\" + f +
         "\\0\\36\\N\\N\\0\\1\\6\\A\\H\\7\\12\\A\\H\\0\\Y\\D\\35\\2\\I\\E\\0\\0";
}

}  // namespace fuel
