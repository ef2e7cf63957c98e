// The records of the small tables that only the table programs keep: the
// site title, the super-category classes and the hour, terminal and
// location substitution. Every field is text, left-justified and
// blank-padded, decoded as stored.
#ifndef TABLES_TABLE_RECORDS_H_
#define TABLES_TABLE_RECORDS_H_

#include <array>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/record_layout.h"

namespace tables {

inline constexpr char kSiteTitleFile[] = "TITULO.QUE";
inline constexpr char kSuperCategoryFile[] = "TABLASUP.QUE";
inline constexpr char kSubstitutionFile[] = "POSPRM.QUE";

// "TITULO.QUE", record 1.
struct SiteTitleRecord {
  static constexpr int kLength = 20;
  static constexpr char kFill = ' ';
  std::string SiteTitle;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 20, r.SiteTitle);
  }

  static SiteTitleRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "TABLASUP.QUE", record 1: SuperCategoryClass s (index s - 1) is the
// letter of super-category s, "A" food or "B" beverage.
struct SuperCategoryClassRecord {
  static constexpr int kLength = 8;
  static constexpr char kFill = ' ';
  static constexpr int kSlots = 8;
  std::array<std::string, kSlots> SuperCategoryClass;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    for (int s = 0; s < kSlots; ++s) f.Text(1 + s, 1, r.SuperCategoryClass[s]);
  }

  static SuperCategoryClassRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "POSPRM.QUE", record 1, written by HPEQTX and read by RTLQTX: the window
// of the day (both times HHMM, the end included), and the terminal and
// location that its tickets and sale lines take.
struct TerminalSubstitutionRecord {
  static constexpr int kLength = 11;
  static constexpr char kFill = ' ';
  std::string SubstitutionFromTime;
  std::string SubstitutionToTime;
  std::string SubstitutionTerminal;
  std::string SubstitutionLocation;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 4, r.SubstitutionFromTime);
    f.Text(5, 4, r.SubstitutionToTime);
    f.Text(9, 2, r.SubstitutionTerminal);
    f.Text(11, 1, r.SubstitutionLocation);
  }

  static TerminalSubstitutionRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The site title of "TITULO.QUE" (created empty when missing) without its
// trailing blanks; a title of blanks only is kept whole.
std::string ReadSiteTitle(platform::FileSystem& files);

}  // namespace tables

#endif  // TABLES_TABLE_RECORDS_H_
