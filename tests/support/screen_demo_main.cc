// SCREEN_DEMO: a check of the screen and the keyboard on the platform layer
// alone. Draws a double box with "Año" inside and shows the byte codes of
// the keys it reads, until "q"; "c" starts the program CHILD and waits for
// it, "x" replaces this program by NEXT.
#include <string>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/env.h"
#include "platform/program_main.h"

namespace {

void DrawBox(platform::TextScreen& screen, int top, int left, int bottom, int right) {
  const std::string horizontal = platform::Cp437FromUtf8("═");
  const std::string vertical = platform::Cp437FromUtf8("║");
  std::string line;
  for (int col = left + 1; col < right; ++col) line += horizontal;
  screen.Locate(top, left);
  screen.Write(platform::Cp437FromUtf8("╔") + line + platform::Cp437FromUtf8("╗"));
  for (int row = top + 1; row < bottom; ++row) {
    screen.Locate(row, left);
    screen.Write(vertical);
    screen.Locate(row, right);
    screen.Write(vertical);
  }
  screen.Locate(bottom, left);
  screen.Write(platform::Cp437FromUtf8("╚") + line + platform::Cp437FromUtf8("╝"));
}

}  // namespace

int main(int argc, char** argv) {
  return platform::RunProgramMain(
      argc, argv, "shows a box and the codes of the keys read", [](platform::Env& env) {
        platform::TextScreen& screen = env.screen();
        screen.SetColour(15, 1);
        screen.Clear();
        DrawBox(screen, 2, 10, 6, 50);
        screen.Locate(4, 14);
        screen.Write(platform::Cp437FromUtf8("Año ░▒▓█"));
        screen.SetColour(14, 1);
        screen.Locate(8, 10);
        screen.Write("Keys, q ends:");
        std::string codes = "Codes:";
        for (;;) {
          uint8_t b = env.console().WaitByte();
          if (b == 'q') break;
          if (b == 'c') {
            int status = env.programs().RunChild("CHILD");
            screen.Locate(12, 10);
            screen.Write("CHILD ended with status " + std::to_string(status));
            continue;
          }
          if (b == 'x') env.programs().Replace("NEXT");
          codes += " " + std::to_string(b);
          screen.Locate(10, 10);
          screen.Write(codes.substr(0, 70));
        }
      });
}
