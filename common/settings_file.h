// The settings file "CORCRT.GRL": the rule style of printed reports and
// the settings flags.
// A component of the common library (library.h gathers them); it builds on
// Dates and keeps its routines' module values in `state`.
#ifndef COMMON_SETTINGS_FILE_H_
#define COMMON_SETTINGS_FILE_H_

#include <string>
#include <string_view>

#include "common/dates.h"

namespace common {

class SettingsFlags : public Dates {
 public:
  using Dates::Dates;

  void ReadRuleStyle();
  void SetSettingsFlag();
  void ClearSettingsFlag();
  void ReadSettingsFlag();

 protected:
  void WriteSettingsFlag(char value);
};

}  // namespace common

#endif  // COMMON_SETTINGS_FILE_H_
