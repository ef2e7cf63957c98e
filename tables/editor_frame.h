// The frame that the table editors ADEQTX, IGTQTX, SCEQTX and HPEQTX share:
// the start with the site title, the editing screen of numbered slots and
// a help block, the field loop (help line on row 23, Esc stepping back, an
// empty entry keeping the value, "Invalido..." for a refused entry), the
// transmit confirmation and the end. An editor is a table of values
// (TableEditor) and the frame runs it.
#ifndef TABLES_EDITOR_FRAME_H_
#define TABLES_EDITOR_FRAME_H_

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/library.h"

namespace tables {

// The rule of a field: the text that an entry stores, or no value when the
// entry is refused ("Invalido..." and the same field again).
using EntryRule = std::optional<std::string> (*)(std::string_view entry);

// One field: where it is read, its length and character filter, its help
// line (UTF-8) and its rule.
struct EditorField {
  int row = 0;
  int col = 0;
  int length = 0;
  int type = 1;  // 1 digits and "-", 3 any character
  const char* help = "";
  EntryRule rule = nullptr;
};

enum class FieldOutcome {
  kEscape,  // Esc: the field before, or the end on the first one
  kKept,    // Enter with nothing typed: the value stays
  kTaken,   // an accepted entry replaced the value
};

// How the help line is shown: through ShowMessageOnRed (a red status line),
// or in black on grey on a cleared row 23.
enum class HelpLineForm { kOnRed, kBlackOnGrey };

// Shows the field's help line and reads the field until Esc, an empty
// entry or an entry that the rule accepts (which replaces *value).
FieldOutcome EditField(common::Library& lib, HelpLineForm form, const EditorField& field,
                       std::string* value);

// An editor as the frame runs it: its slots, how it reads, shows and
// writes its table, and the few points where it departs from the frame.
struct TableEditor {
  int slot_count = 0;
  // false: each slot is written as it is accepted, and after the last slot
  // the editing screen is shown again from slot 1 (no confirmation).
  bool transmits = true;
  // Esc at the confirmation goes back to the last slot instead of showing
  // the editing screen again.
  bool escape_edits_last_slot = false;
  // "C" at the confirmation reads the record again, dropping the changes,
  // instead of keeping them in the copy.
  bool cancel_reads_again = false;
  // The end: "FIN DE PROCESO..." over the help line, or row 23 cleared
  // and "EL PROCESO TERMINO, GRACIAS..." in the colour in force.
  bool ends_with_process_finished = false;

  // Reads the table into the editor's copy: at the start, after a transmit
  // and, with cancel_reads_again, after "C".
  std::function<void()> read;
  // The editing screen from its table heading on, with the values held.
  std::function<void()> draw;
  // Edits slot s (from 0) and says how it ended: kEscape steps back.
  std::function<FieldOutcome(int slot)> edit_slot;
  // Writes the copy on "1" at the confirmation.
  std::function<void()> write;
};

// Runs the editor until Esc on its first slot, then shows its end message
// and closes all files.
void RunTableEditor(common::Library& lib, const TableEditor& editor);

// The start of ADEQTX, IGTQTX and SCEQTX: the site title of "TITULO.QUE"
// (trailing blanks cut) as the company name, today's date in the header
// (left blank for an invalid system date) and the standard screen titled
// "SISTEMA VELOR" with the editor's subtitle (UTF-8). The table file is
// opened by open_table between the date and the screen.
void StartTableEditor(common::Library& lib, const char* subtitle,
                      const std::function<void()>& open_table);

// A text placed on the editing screen in a colour preset of the library.
struct ScreenText {
  int row = 0;
  int col = 0;
  const char* text = "";  // UTF-8
  void (common::Library::*colour)() = &common::Library::ColourWhiteOnBlue;
};

// The editing screen of the numbered-slot editors: the heading at row 6,
// column 3 in white on red; each slot's number ("##", white on blue) with
// its field areas blanked in bright text; the values in the areas; the help
// block from column 29 in white on blue; the other texts; then normal and
// bright text.
struct SlotTableLayout {
  const char* heading = "";  // UTF-8
  int first_row = 0;         // the row of slot 1
  int number_col = 0;
  int numbered_slots = 0;  // slots shown (ADEQTX shows one it never edits)
  struct Area {
    int col;
    int width;
  };
  std::vector<Area> areas;  // the field areas of a slot, in order
  int help_row = 0;
  std::vector<const char*> help_block;  // UTF-8 lines of 39 characters
  std::vector<ScreenText> texts;

  int RowOf(int slot) const { return first_row + slot; }
};

// value(s, a) gives the text of area a of slot s (both from 0).
void DrawSlotTable(common::Library& lib, const SlotTableLayout& layout,
                   const std::function<std::string(int slot, int area)>& value);

// The field of area a of slot s in a slot table.
EditorField SlotField(const SlotTableLayout& layout, int slot, int area, int type, const char* help,
                      EntryRule rule);

}  // namespace tables

#endif  // TABLES_EDITOR_FRAME_H_
