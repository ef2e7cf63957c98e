// The module variables through which the common routines take their inputs
// and leave their results. Every program starts with all of them 0 or empty.
// Texts are code page 437 byte strings.
#ifndef COMMON_MODULE_STATE_H_
#define COMMON_MODULE_STATE_H_

#include <array>
#include <string>

namespace common {

// The group of module variables that programs working on the cost system's
// files fill at start-up. It is the base of ModuleState, so each member is
// one module variable (state.CompanyName is the name that the header centres)
// and a loader can fill the group alone through a StartupState&.
struct StartupState {
  int RuleCharCode = 0;     // character of printed rule lines (205, 223, ...)
  std::string CompanyName;  // without trailing blanks
  std::array<int, 12> CodeStructure{};
  std::string HeaderDay;    // "07"
  std::string HeaderMonth;  // "Mar"
  std::string HeaderYear;   // "26", four digits once the header is drawn
  std::array<std::string, 6> MasterFileNames;
  float UhPercent = 0;
  float IndPercent = 0;
  float CostTaxPercent = 0;
  std::string ParameterSwitch1;      // two characters
  std::string OmitDescriptionLines;  // "SI" or other
  std::string UseStoredCost;         // "NO" or other
};

struct ModuleState : StartupState {
  // Screen and layout.
  int ScreenRow = 0;
  int ScreenCol = 0;
  std::string CenterText;
  int CenterWidth = 0;
  int CenterColumn = 0;
  std::string ScreenTitle;
  std::string ScreenSubtitle;
  int ShadeTop = 0;
  int ShadeBottom = 0;
  int ShadeLeft = 0;
  int ShadeWidth = 0;
  std::string ColourScheme;  // six fg/bg pairs of two digits each
  int LoopRow = 0;

  // Keyboard.
  int FieldLength = 0;
  int FieldType = 0;  // 1 integer, 2 decimal, 3 any; others act as 1
  std::string FieldText;
  std::string LastKey;
  int FieldCount = 0;
  std::string KeyAnswer;
  std::string PolledKey;

  // Status line.
  std::string StatusText;
  std::string MessageText;
  int PrintControl = 0;  // 1 cancelled, 2 paused and continued, 3 not paused

  // Results.
  int ResultFlag = 0;
  double RoundValue = 0;

  // Printing.
  int LineCount = 0;
  int PageNumber = 0;
  int PagesPrinted = 0;
  int FirstPageDone = 0;

  // Dates.
  std::string TodayDate;  // YYMMDD
  std::string CheckDate;  // YYMMDD
  std::string DateYear;
  std::string DateMonth;
  std::string DateDay;
  int MonthNumber = 0;
  int YearsResult = 0;
  std::string SerialDate;
  double DayNumber = 0;

  // Settings file.
  int SettingsFlagIndex = 0;

  // Text-file viewer and printer.
  std::string TextFileName;
  int TextStartLine = 0;
  int TextLineCount = 0;
  int TextFirstLineValue = 0;

  // Boxes.
  int BoxTop = 0;
  int BoxLeft = 0;
  int BoxHeight = 0;
  int BoxWidth = 0;

  // Start-up screen.
  std::string VersionLine;
};

}  // namespace common

#endif  // COMMON_MODULE_STATE_H_
