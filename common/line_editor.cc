// A field editor that edits an existing text in place: the cursor moves
// inside the text, characters are inserted or overwritten, and the key that
// ended the edit is reported so that the caller can move between fields.
#include "common/line_editor.h"

#include "platform/coding.h"
#include "platform/console.h"

namespace common {

namespace {
constexpr int kExitEnter = 13;
constexpr int kExitEsc = 27;
}  // namespace

// Redraws the whole field before each key and loops until an exit code is set. Enter and Esc
// report 13 and 27, the other ending keys their scan code.
void LineEditor::EditLine(int& column, int& row, int& width, std::string& text, int& exit_code) {
  platform::TextScreen& s = screen();
  text = std::string(platform::TrimRight(text));
  // A reference to the shared value, so the including program sees the same code as the caller's
  // exit_code.
  int& exit = line_editor.ExitCode;
  exit = 0;
  bool insert = true;
  s.SetColour(0, 15);
  int p = static_cast<int>(text.size());
  auto show = [&] {
    s.SetCursorVisible(false);
    s.Locate(row, column);
    // The blanks wipe out characters left from a longer text; a text beyond the width gets none
    // and is written whole.
    int pad = width - static_cast<int>(text.size());
    s.Write(text + std::string(pad > 0 ? pad : 0, ' '));
  };
  do {
    show();
    s.Locate(row, column + p);
    if (insert) {
      s.SetCursorShape(7, 8);
    } else {
      s.SetCursorShape(0, 8);
    }
    s.SetCursorVisible(true);
    int key = env_.console().WaitByte();
    int length = static_cast<int>(text.size());
    if (key == 27) {
      exit = kExitEsc;
    } else if (key == 13) {
      exit = kExitEnter;
    } else if (key == 8) {
      if (p > 0) {
        text.erase(p - 1, 1);
        --p;
      }
    } else if (key == 0) {
      // The byte after a zero is a scan code and must be read here, or it would be taken as a
      // typed character.
      switch (env_.console().WaitByte()) {
        case platform::kScanHome:
          p = 0;
          break;
        case platform::kScanLeft:
          if (p > 0) --p;
          break;
        case platform::kScanRight:
          if (p < length) ++p;
          break;
        case platform::kScanEnd:
          p = length;
          break;
        case platform::kScanDel:
          if (p < length) text.erase(p, 1);
          break;
        case platform::kScanIns:
          insert = !insert;
          break;
        case platform::kScanUp:
          exit = platform::kScanUp;
          break;
        case platform::kScanDown:
          exit = platform::kScanDown;
          break;
        case platform::kScanF8:
          exit = platform::kScanF8;
          break;
        case platform::kScanF9:
          exit = platform::kScanF9;
          break;
        case platform::kScanF10:
          exit = platform::kScanF10;
          break;
        default:
          break;
      }
    } else if (key >= 32) {
      char c = static_cast<char>(key);
      if (insert) {
        // A full field ignores inserted characters, without a bell.
        if (length < width) {
          text.insert(text.begin() + p, c);
          ++p;
        }
      } else if (p < width) {
        // At the end of the text there is nothing to overwrite, so the character is appended.
        if (p == length) {
          text.push_back(c);
        } else {
          text[p] = c;
        }
        ++p;
      }
    }
    // Checked after cursor movements too, not just typing; an exit already set by a key is kept.
    if (exit == 0 && p == line_editor.AutoExitPosition) exit = kExitEnter;
  } while (exit == 0);
  s.SetCursorVisible(false);
  s.SetColour(15, 0);
  // Drawn again because the new colours apply only to text written after the change.
  show();
  exit_code = exit;
}

}  // namespace common
