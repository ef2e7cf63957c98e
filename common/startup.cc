// The standard start-up and end of a program: the header date, the standard
// screen, the start-up screens with the version line and the end message.
#include "common/startup.h"

#include "common/basic_text.h"
#include "common/editions.h"
#include "platform/runtime_error.h"

namespace common {

void Startup::BuildHeaderDate() {
  std::string date = env_.clock().Date();  // MM-DD-YYYY
  state.TodayDate = Mid(date, 9, 2) + Mid(date, 1, 2) + Mid(date, 4, 2);
  state.CheckDate = state.TodayDate;
  ValidateDate();
  if (state.ResultFlag == 1) {
    // An invalid system date is no error: the header shows a fixed date.
    state.HeaderDay = "01";
    state.HeaderMonth = "Jun";
    state.HeaderYear = "93";
    return;
  }
  GetMonthAbbreviation();
  state.HeaderDay = state.DateDay;
  state.HeaderMonth = state.DateMonth;
  state.HeaderYear = state.DateYear;
}

void Startup::SetUpScreen(int shade_width) {
  ClearScreen();
  DrawFrame80();
  DrawScreenHeader();
  state.ShadeTop = 5;
  state.ShadeBottom = 21;
  state.ShadeLeft = 2;
  state.ShadeWidth = shade_width;
  ShadeArea();
  SetNormalText();
}

void Startup::SetUpScreen(std::string_view title, std::string_view subtitle,
                          int shade_width) {
  state.ScreenTitle = std::string(title);
  state.ScreenSubtitle = std::string(subtitle);
  SetUpScreen(shade_width);
}

void Startup::ShowEndMessage(int cleared_columns) {
  ColourNormal();
  WriteAt(23, 2, Repeat(' ', cleared_columns));
  ColourWhiteOnRed();
  WriteAt(23, 2, "EL PROCESO TERMINO, GRACIAS...");
  ColourNormal();
  SetBrightText();
  env_.files().CloseAll();
}

void Startup::EndProgram() {
  env_.files().CloseAll();
  throw platform::ProgramExit{0};
}

// --- Start-up screens ---------------------------------------------------------

// The emblem of the first screen and the text of the second, inside the
// blue area (edition A) or the block frame (edition B).
void Startup::DrawEmblem(bool first) {
  if (!traits().startup_screens_b) ColourWhiteOnBlue();
  const std::string rule = Repeat('\xCD', 40);  // ═
  WriteAt(6, 21, '\xC9' + rule + '\xBB');       // ╔ ╗
  for (int row = 7; row <= 13; ++row) {
    WriteAt(row, 21, std::string(1, '\xBA') + Repeat(' ', 40) + '\xBA');  // ║
  }
  WriteAt(14, 21, '\xC8' + rule + '\xBC');  // ╚ ╝
  if (first) {
    WriteAt(8, 34, "V  E  L  O  R");
    WriteAt(10, 27, T("Interfase de ventas a costos"));
    WriteAt(12, 29, T("Sistema de restaurantes"));
  } else {
    WriteAt(9, 33, "INTERFASE VELOR");
    WriteAt(11, 27, T("Oprima <Enter> para continuar"));
  }
}

void Startup::StartupScreenA(bool first) {
  ClearScreen();
  FillScreenBlue();
  DrawEmblem(first);
  ColourNormal();
}

void Startup::StartupScreenB(bool first) {
  ClearScreen();
  DrawBlockFrameB();
  DrawEmblem(first);
}

void Startup::ShowStartupScreens() {
  if (traits().startup_screens_b) {
    StartupScreenB(true);
    constexpr int kSteps = 4000;
    for (state.LoopRow = 1; state.LoopRow <= kSteps; ++state.LoopRow) {
      PaceCountedStep(state.LoopRow, kSteps);
    }
    BeepB();
  } else {
    StartupScreenA(true);
  }
  ColourBlackOnGrey();
  WriteAt(17, 31, state.VersionLine);
  ColourNormal();
  WaitForEnter();
  env_.printer().SetWidth(150);
  if (traits().startup_screens_b) {
    StartupScreenB(false);
    WaitForEnterB();
  } else {
    StartupScreenA(false);
  }
  WaitForEnter();
}

}  // namespace common
