// A small program on the common library: the standard screen, a notice, one
// prompt and the end message. The scenario tests run it headless to check
// the frame of every program from the outside.
#include "common/program_frame.h"

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kA, common::HandlerVariant::kStandard, "shows the common library at work"},
      [](common::Library& lib) {
        lib.env().printer().SetWidth(150);
        lib.BuildHeaderDate();
        lib.state.CompanyName = "DEMO";
        lib.SetUpScreen("INTERFASE VELOR", "Ventas-->Costos");
        lib.ShowCalculating();
        lib.AskContinueOrCancel();
        lib.ShowEndMessage();
      });
}
