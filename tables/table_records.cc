/*
 * Turns the table records into bytes and back through the generic coder, which follows each
 * record's Layout, so both directions share one statement of the field positions. ReadSiteTitle
 * fetches record 1 through the same record type.
 */
#include "tables/table_records.h"

#include "costing/master_file_set.h"

namespace tables {

using platform::DecodeRecord;
using platform::EncodeRecord;

SiteTitleRecord SiteTitleRecord::Decode(std::string_view bytes) {
  return DecodeRecord<SiteTitleRecord>(bytes);
}
std::string SiteTitleRecord::Encode() const { return EncodeRecord(*this); }

SuperCategoryClassRecord SuperCategoryClassRecord::Decode(std::string_view bytes) {
  return DecodeRecord<SuperCategoryClassRecord>(bytes);
}
std::string SuperCategoryClassRecord::Encode() const { return EncodeRecord(*this); }

TerminalSubstitutionRecord TerminalSubstitutionRecord::Decode(std::string_view bytes) {
  return DecodeRecord<TerminalSubstitutionRecord>(bytes);
}
std::string TerminalSubstitutionRecord::Encode() const { return EncodeRecord(*this); }

std::string ReadSiteTitle(platform::FileSystem& files) {
  auto file = costing::OpenRecords<SiteTitleRecord>(files, kSiteTitleFile);
  std::string title = file.Get(1).SiteTitle;
  size_t last = title.find_last_not_of(' ');
  // For a title of blanks only, npos + 1 would wrap to 0 and resize would empty it.
  if (last != std::string::npos) title.resize(last + 1);
  return title;
}

}  // namespace tables
