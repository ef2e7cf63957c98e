// The records of the small tables that only the table programs keep: the
// site title, the super-category classes and the hour, terminal and
// location substitution. Positions are 1-based bytes; every field is text,
// left-justified and blank-padded, decoded as stored.
#ifndef TABLES_TABLE_RECORDS_H_
#define TABLES_TABLE_RECORDS_H_

#include <array>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace tables {

inline constexpr char kSiteTitleFile[] = "TITULO.QUE";
inline constexpr char kSuperCategoryFile[] = "TABLASUP.QUE";
inline constexpr char kSubstitutionFile[] = "POSPRM.QUE";
inline constexpr char kIgnoredTerminalsFile[] = "TERMPOS.QUE";
inline constexpr char kAdjustmentTableFile[] = "AJUSTEAB.QUE";

// "TITULO.QUE", record 1.
//   1-20 SiteTitle
struct SiteTitleRecord {
  static constexpr int kLength = 20;
  std::string SiteTitle;

  static SiteTitleRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "TABLASUP.QUE", record 1.
//   s (s = 1-8) SuperCategoryClass s: "A" food, "B" beverage (at index s - 1)
struct SuperCategoryClassRecord {
  static constexpr int kLength = 8;
  static constexpr int kSlots = 8;
  std::array<std::string, kSlots> SuperCategoryClass;

  static SuperCategoryClassRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "POSPRM.QUE", record 1, written by HPEQTX and read by RTLQTX.
//   1-4 SubstitutionFromTime (HHMM)   5-8 SubstitutionToTime (HHMM, included)
//   9-10 SubstitutionTerminal         11  SubstitutionLocation
struct TerminalSubstitutionRecord {
  static constexpr int kLength = 11;
  std::string SubstitutionFromTime;
  std::string SubstitutionToTime;
  std::string SubstitutionTerminal;
  std::string SubstitutionLocation;

  static TerminalSubstitutionRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The site title of "TITULO.QUE" (created empty when missing) without its
// trailing blanks; a title of blanks only is kept whole.
std::string ReadSiteTitle(platform::FileSystem& files);

}  // namespace tables

#endif  // TABLES_TABLE_RECORDS_H_
