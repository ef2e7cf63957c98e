// The common screen, input and printing library of every program. The
// routines take no arguments and return nothing: inputs and results pass
// through the module variables in `state`, exactly as the programs expect
// their side effects (a frame leaves ScreenRow changed, a prompt leaves
// KeyAnswer, the date check leaves ResultFlag).
//
// One library serves all editions. The generic routine (ShowNotice,
// DrawScreenHeader, CheckPrintPause, ...) picks the form of the program's
// edition; the edition forms also exist under their own names
// (ShowNoticeB, ShowNoticeNoClear, DrawScreenHeaderB, ...). What differs per
// edition is decided in one table (editions.cc).
#ifndef COMMON_LIBRARY_H_
#define COMMON_LIBRARY_H_

#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "common/module_state.h"
#include "platform/env.h"

namespace common {

struct EditionTraits;
class CommonErrorHandler;

enum class Edition {
  kA,
  kAAlternativeColours,  // LCPQTXX
  kB,
  kC,      // IGTQTX
  kMixed,  // the set of DCPQTX2
};

// The values of the line editor module, shared with the including program.
struct LineEditorState {
  int ExitCode = 0;
  // The cursor position at which an edit ends by itself (as Enter); -1 is a
  // position the cursor never reaches.
  int AutoExitPosition = -1;
};

class Library {
 public:
  Library(platform::Env& env, Edition edition);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  ModuleState state;
  LineEditorState line_editor;
  // The program's page-header routine, called by CountReportLine.
  std::function<void()> PageHeader;
  // The handler in force for the run (set by RunProgram; nullptr for the
  // programs without one).
  CommonErrorHandler* error_handler = nullptr;

  platform::Env& env() { return env_; }
  platform::TextScreen& screen() { return env_.screen(); }
  Edition edition() const { return edition_; }

  // UTF-8 literal to code page 437 bytes.
  static std::string T(std::string_view utf8);

  // Text output for programs: cursor placement without touching ScreenRow,
  // and bytes at the cursor in the current colour.
  void Locate(int row, int col);
  void Print(std::string_view bytes);
  void PrintLine(std::string_view bytes = {});

  // --- Cursor and screen -------------------------------------------------
  void PositionCursor();
  void ClearScreen();
  void SetBrightText();
  void SetNormalText();
  void ComputeCenterColumn();
  void ShadeArea();

  // --- Colour presets (foreground, background) ----------------------------
  void ColourWhiteOnRed();   // alternative colours: 14, 4
  void ColourWhiteOnBlue();  // alternative colours: 14, 1
  void ColourYellowOnBlack();
  void ColourBlackOnGrey();
  void ColourNormal();
  void ColourBlueOnRed();
  void ColourBlueOnBlue();
  void ColourWhiteOnGrey();  // alternative colours: 1, 7
  void ColourBlinkYellowOnRed();
  void ColourBlinkYellowOnBlue();
  void ColourBlinkYellowOnBlack();
  void ColourRedOnBlue();
  void ColourRedOnGrey();
  void ColourRedOnRed();
  // The pairs of the alternative colours under their own names.
  void ColourYellowOnRed();
  void ColourYellowOnBlue();
  void ColourBlueOnGrey();

  // Foreground only; the background stays.
  void SetForeground(int fg);
  void SetForeground01() { SetForeground(1); }
  void SetForeground02() { SetForeground(2); }
  void SetForeground03() { SetForeground(3); }
  void SetForeground04() { SetForeground(4); }
  void SetForeground05() { SetForeground(5); }
  void SetForeground06() { SetForeground(6); }
  void SetForeground07() { SetForeground(7); }
  void SetForeground08() { SetForeground(8); }
  void SetForeground09() { SetForeground(9); }
  void SetForeground10() { SetForeground(10); }
  void SetForeground11() { SetForeground(11); }
  void SetForeground12() { SetForeground(12); }
  void SetForeground13() { SetForeground(13); }
  void SetForeground14() { SetForeground(14); }
  void SetForeground15() { SetForeground(15); }
  void SetForeground16() { SetForeground(16); }
  void SetForeground17() { SetForeground(17); }
  void SetForeground18() { SetForeground(18); }
  void SetForeground19() { SetForeground(19); }
  void SetForeground20() { SetForeground(20); }
  void SetForeground21() { SetForeground(21); }
  void SetForeground22() { SetForeground(22); }
  void SetForeground23() { SetForeground(23); }
  void SetForeground24() { SetForeground(24); }
  void SetForeground25() { SetForeground(25); }
  void SetForeground26() { SetForeground(26); }
  void SetForeground27() { SetForeground(27); }
  void SetForeground28() { SetForeground(28); }
  void SetForeground29() { SetForeground(29); }
  void SetForeground30() { SetForeground(30); }
  void SetForeground31() { SetForeground(31); }

  // Colour pair k of ColourScheme; the background of pair 1 for both.
  void ApplySchemeColour1() { ApplySchemeColour(1); }
  void ApplySchemeColour2() { ApplySchemeColour(2); }
  void ApplySchemeColour3() { ApplySchemeColour(3); }
  void ApplySchemeColour4() { ApplySchemeColour(4); }
  void ApplySchemeColour5() { ApplySchemeColour(5); }
  void ApplySchemeColour6() { ApplySchemeColour(6); }
  void ApplySchemeBackground();

  // --- Frames and boxes (they place through PositionCursor) ---------------
  void DrawFrame80();
  void DrawFrame79Tall();
  void DrawFrame79();
  void DrawFrame80Plain();
  void DrawHeaderBox();
  void DrawBlockFrame();
  void FillScreenBlue();
  void DrawRuleLine();
  void DrawFrame80B();
  void DrawFrame79TallB();
  void DrawFrame79B();
  void DrawFrame80PlainB();
  void DrawHeaderBoxB();
  void DrawBlockFrameB();
  void DrawRaisedBox();
  void DrawSunkenBox();

  // --- Header ----------------------------------------------------------------
  void DrawScreenHeader();
  void DrawScreenHeaderTwoDigitYear();
  void DrawScreenHeaderB();
  void DrawScreenHeaderC();

  // --- Screen save and restore: 2000 character/attribute pairs -------------
  // The attribute is the PC's: foreground in bits 0-3, background 0-7 in
  // bits 4-6, blinking in bit 7. plain_copy only chose the copy loop on the
  // PC and changes nothing here.
  void SaveScreen(std::string& buffer, int plain_copy = 0);
  void RestoreScreen(const std::string& buffer, int plain_copy = 0);

  // --- Status line ------------------------------------------------------------
  void Beep();
  void BeepB();
  void ClearStatusLine();
  void ClearStatusLineB();
  void ClearStatusLineShort();  // 75 blanks
  void ShowErrorAndWait();
  void ShowErrorAndWaitB();
  void ShowErrorAndWaitShort();
  void ShowStatusText();
  void ShowStatusTextB();
  void ShowNotice();
  void ShowNoticeB();
  void ShowNoticeNoClear();
  void ShowTimedNotice();
  void ShowTimedNoticeB();
  void ShowTimedNoticeShort();
  void ShowMessageOnRed();
  void WaitForEnter();
  void WaitForEnterB();
  void WaitForEnterC();

  void ShowCheckPrinter();
  void ShowCheckPrinterB();
  void ShowCheckPrinterShort();
  void ShowNoSpace();
  void ShowAlreadyExists();
  void ShowDoesNotExist();
  void ShowInvoiceCancelled();
  void ShowInvoiceRemoved();
  void ShowInvalid();
  void ShowOutOfStock();
  void ShowAlreadyTransmitted();
  void ShowPriceNotAuthorised();
  void ShowDateOutOfPeriod();
  void ShowHasMovements();
  void ShowPleaseWait();
  void ShowPleaseWaitB();

  void ShowInitialising();
  void ShowCreatingBarcodeFile();
  void ShowCalculating();
  void ShowPrinting();
  void ShowCalculatingStatistics();
  void ShowSorting();

  void NotifyPrintFinished();
  void NotifyPrintCancelled();
  void NotifyPrintCancelledB();
  void NotifyProcessFinished();

  void AskContinueOrCancel();
  void AskContinueCancelOrBack();
  void AskTransmit();
  void AskContinueOrCancelB();
  void AskContinueCancelOrBackB();
  void AskTransmitB();
  void AskStart();
  void AskContinueOrCancelShort();
  void AskContinueCancelOrBackShort();
  void AskTransmitShort();

  // --- Field input -------------------------------------------------------------
  void InputField();
  void InputFieldUntilEnter();
  void InputFieldB();
  void InputFieldUntilEnterB();

  // --- Printing ------------------------------------------------------------------
  void CheckPrintPause();
  void CheckPrintPauseB();
  void CheckPrintPauseInline();
  void CheckPrintPauseNoNotice();
  void CountReportLine();
  void EjectPage();
  void ShowPrinterReadyBox();
  void ShowPrinterReadyBoxB();

  // --- Dates and rounding ----------------------------------------------------
  void ValidateDate();
  void ValidateDateMonthFirst();
  void GetMonthAbbreviation();
  void GetMonthAbbreviationFromNumber();
  void YearsBetween();
  void DayNumber1900s();
  void DayNumber2000s();
  void RoundCents();
  void RoundTenThousandths();

  // --- Settings file "CORCRT.GRL" ----------------------------------------------
  void ReadRuleStyle();
  void SetSettingsFlag();
  void ClearSettingsFlag();
  void ReadSettingsFlag();

  // --- Start-up and end ----------------------------------------------------------
  void BuildHeaderDate();
  // The work area shaded from column 2, shade_width columns wide (the
  // fuel-station and retail screens leave column 79 out).
  void SetUpScreen(int shade_width = 78);
  // Sets ScreenTitle and ScreenSubtitle (code page 437) first.
  void SetUpScreen(std::string_view title, std::string_view subtitle, int shade_width = 78);
  void ShowEndMessage();
  void ShowStartupScreens();
  // Closes all files and ends the program with status 0.
  [[noreturn]] void EndProgram();

  // --- Text files (edition B) ------------------------------------------------------
  void ShowTextFilePage();
  void PrintTextFile();

  // --- Line editor ---------------------------------------------------------------
  void EditLine(int& column, int& row, int& width, std::string& text, int& exit_code);

  // --- Other programs --------------------------------------------------------------
  // Closes all files, hands the screen and the key script over and replaces
  // the program; a program that cannot be started is error 53 through the
  // handler.
  void ReplaceProgram(std::string_view dos_name,
                      std::source_location where = std::source_location::current());
  // Starts a child and waits for it; the screen is shown again afterwards.
  // Returns the child's exit status.
  int RunChildProgram(std::string_view dos_name,
                      std::source_location where = std::source_location::current());

 private:
  const EditionTraits& traits() const;

  // Places the cursor for text: through ScreenRow, ScreenCol and
  // PositionCursor in the editions that do so, directly otherwise.
  void PlaceAt(int row, int col);
  void WriteAt(int row, int col, std::string_view bytes);
  // The frame routines place through PositionCursor in every edition.
  void DrawAt(int row, int col, std::string_view bytes);
  void SetColour(int fg, int bg);
  void ApplySchemeColour(int k);

  // Shared bodies of the edition forms.
  void DrawOutline(int right, int bottom, int separator_row);
  void DrawBand(int first_row, int last_row, int col, int count);
  void DrawHeaderText(bool expand_year);
  void DrawBlockFrameShape();
  void DrawBoxWithEdges(int top_left_fg, int bottom_right_fg);
  void ClearStatusColumns(int count);
  void ShowErrorNotice(const char* utf8_text);
  void ShowProgressNotice(const char* utf8_text);
  void ShowTimedNoticeText(const char* utf8_text);
  // The notice and its counted delay; form A writes a dot at every step.
  void ShowTimedNoticeSteps(bool dots);
  // Edition B's error wait: the bell, the status text in colour 30, a key
  // into KeyAnswer, then colour 15.
  void WaitOnStatusTextB();
  void WaitForEnterCounted(int polls, bool dots);
  void AskA(const char* utf8_prompt, int answer_col, bool bright_after);
  void AskB(const char* utf8_prompt, int answer_col);
  void AskShort(const char* utf8_prompt, int answer_col);
  // The prompt in the form of the edition's status line.
  void AskInForm(const char* utf8_prompt, int answer_col, bool bright_after);
  // One key through the field input (edition B's with form_b) at row 23 and
  // answer_col, kept in KeyAnswer.
  void InputAnswerKey(int answer_col, bool form_b);
  // Polls for a key: true for a capital P; any other key (or none) leaves
  // PrintControl 3.
  bool PauseAsked();
  void ReadFieldKeys(bool command_keys, bool until_enter);
  void FinishPauseCheck();
  void DrawPrinterReadyBox();
  void StartupScreenA(bool first);
  void StartupScreenB(bool first);
  void DrawEmblem(bool first);
  void GetMonthAbbreviationOf(int month);
  void DayNumberFrom(int century, double k);
  void WriteSettingsFlag(char value);

  // A whole key: one byte, or byte 0 and the scan code of an extended key.
  std::string WaitKey();
  // A whole key if one is waiting, else empty text (never waits).
  std::string PollKey();
  // Paces a counted delay so that it lasts about two seconds on a terminal;
  // headless runs only count.
  void PaceCountedStep(int step, int total);

  platform::Env& env_;
  Edition edition_;
};

}  // namespace common

#endif  // COMMON_LIBRARY_H_
