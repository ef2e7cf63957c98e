/*
 * HHMM texts of fixed width sort in clock order, so both functions work on characters without
 * converting to numbers.
 */
#include "tables/substitution.h"

namespace tables {

bool IsCompactTime(std::string_view text) {
  if (text.size() != 4) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return text.substr(0, 2) <= "23" && text.substr(2, 2) <= "59";
}

bool InSubstitutionWindow(std::string_view time, std::string_view from, std::string_view to) {
  // std::string_view compares bytes as unsigned char.
  if (from <= to) return from <= time && time <= to;
  // From 2200 to 0600, 2330 passes the first comparison and 0100 the second.
  return time >= from || time <= to;
}

}  // namespace tables
