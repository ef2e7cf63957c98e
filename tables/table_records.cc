#include "tables/table_records.h"

#include "platform/coding.h"

namespace tables {

using platform::GetText;
using platform::PutText;
using platform::SizedRecord;

SiteTitleRecord SiteTitleRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  return SiteTitleRecord{GetText(b, 1, 20)};
}

std::string SiteTitleRecord::Encode() const {
  std::string b(kLength, ' ');
  PutText(&b, 1, 20, SiteTitle);
  return b;
}

SuperCategoryClassRecord SuperCategoryClassRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  SuperCategoryClassRecord r;
  for (int s = 0; s < kSlots; ++s) r.SuperCategoryClass[s] = GetText(b, s + 1, 1);
  return r;
}

std::string SuperCategoryClassRecord::Encode() const {
  std::string b(kLength, ' ');
  for (int s = 0; s < kSlots; ++s) PutText(&b, s + 1, 1, SuperCategoryClass[s]);
  return b;
}

TerminalSubstitutionRecord TerminalSubstitutionRecord::Decode(std::string_view bytes) {
  std::string b = SizedRecord(bytes, kLength);
  TerminalSubstitutionRecord r;
  r.SubstitutionFromTime = GetText(b, 1, 4);
  r.SubstitutionToTime = GetText(b, 5, 4);
  r.SubstitutionTerminal = GetText(b, 9, 2);
  r.SubstitutionLocation = GetText(b, 11, 1);
  return r;
}

std::string TerminalSubstitutionRecord::Encode() const {
  std::string b(kLength, ' ');
  PutText(&b, 1, 4, SubstitutionFromTime);
  PutText(&b, 5, 4, SubstitutionToTime);
  PutText(&b, 9, 2, SubstitutionTerminal);
  PutText(&b, 11, 1, SubstitutionLocation);
  return b;
}

std::string ReadSiteTitle(platform::FileSystem& files) {
  auto file = files.OpenRandom(kSiteTitleFile, SiteTitleRecord::kLength);
  std::string title = SiteTitleRecord::Decode(file->Get(1)).SiteTitle;
  size_t last = title.find_last_not_of(' ');
  if (last != std::string::npos) title.resize(last + 1);
  return title;
}

}  // namespace tables
