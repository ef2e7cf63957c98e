// The hour, terminal and location substitution that HPEQTX edits and RTLQTX
// applies to the day sales file: the time check of the editor and the
// window test of the rewrite.
#ifndef TABLES_SUBSTITUTION_H_
#define TABLES_SUBSTITUTION_H_

#include <string_view>

namespace tables {

// A time of the window: exactly four digits HHMM, HH at most 23 and MM at
// most 59. The window test compares times as text, so "9" or "-100" would
// open a wrong window.
bool IsCompactTime(std::string_view text);

// Whether a record's time lies in the window from `from` to `to`, both
// included, the four-character texts compared byte by byte as unsigned
// values. A `from` above `to` is a window across midnight.
bool InSubstitutionWindow(std::string_view time, std::string_view from, std::string_view to);

}  // namespace tables

#endif  // TABLES_SUBSTITUTION_H_
