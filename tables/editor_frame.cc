#include "tables/editor_frame.h"

#include "common/basic_text.h"
#include "common/number_format.h"
#include "tables/end_messages.h"
#include "tables/table_records.h"

namespace tables {

using common::Library;

namespace {

constexpr int kStatusRow = 23;
constexpr char kEsc[] = "\x1b";

void ShowHelpLine(Library& lib, HelpLineForm form, const char* help) {
  if (form == HelpLineForm::kOnRed) {
    lib.state.MessageText = Library::T(help);
    lib.ShowMessageOnRed();
    return;
  }
  lib.ClearStatusLine();
  lib.ColourBlackOnGrey();
  lib.Locate(kStatusRow, 2);
  lib.Print(Library::T(help));
  lib.SetNormalText();
  lib.SetBrightText();
}

enum class Confirmation { kWritten, kBack, kCancelled };

// " <1> para transmitir " until "1", "C" or Esc; any other key is refused.
Confirmation ConfirmTransmit(Library& lib, const TableEditor& editor) {
  for (;;) {
    lib.AskTransmit();
    const std::string& answer = lib.state.KeyAnswer;
    if (answer == "1") {
      editor.write();
      lib.Beep();
      lib.ClearStatusLine();
      return Confirmation::kWritten;
    }
    if (answer == kEsc) return Confirmation::kBack;
    if (answer == "C") return Confirmation::kCancelled;
    lib.ShowInvalid();
  }
}

void ShowEnd(Library& lib, const TableEditor& editor) {
  if (editor.ends_with_process_finished) {
    ShowProcessEndMessage(lib, 78);
  } else {
    ShowEditorEndMessage(lib);
  }
}

}  // namespace

FieldOutcome EditField(Library& lib, HelpLineForm form, const EditorField& field,
                       std::string* value) {
  for (;;) {
    ShowHelpLine(lib, form, field.help);
    lib.state.ScreenRow = field.row;
    lib.state.ScreenCol = field.col;
    lib.state.FieldLength = field.length;
    lib.state.FieldType = field.type;
    lib.InputField();
    if (lib.state.LastKey == kEsc) return FieldOutcome::kEscape;
    if (lib.state.FieldText.empty()) return FieldOutcome::kKept;
    if (std::optional<std::string> taken = field.rule(lib.state.FieldText)) {
      *value = std::move(*taken);
      return FieldOutcome::kTaken;
    }
    lib.ShowInvalid();
  }
}

void RunTableEditor(Library& lib, const TableEditor& editor) {
  editor.read();
  editor.draw();
  int slot = 0;
  while (slot >= 0) {
    if (slot == editor.slot_count) {
      if (!editor.transmits) {
        editor.draw();
        slot = 0;
        continue;
      }
      Confirmation answer = ConfirmTransmit(lib, editor);
      if (answer == Confirmation::kBack && editor.escape_edits_last_slot) {
        slot = editor.slot_count - 1;
        continue;
      }
      if (answer == Confirmation::kWritten ||
          (answer == Confirmation::kCancelled && editor.cancel_reads_again)) {
        editor.read();
      }
      editor.draw();
      slot = 0;
      continue;
    }
    slot += editor.edit_slot(slot) == FieldOutcome::kEscape ? -1 : 1;
  }
  ShowEnd(lib, editor);
}

void StartTableEditor(Library& lib, const char* subtitle, const std::function<void()>& open_table) {
  lib.state.CompanyName = ReadSiteTitle(lib.env().files());
  lib.BuildHeaderDate();
  // These editors show no fallback date: an invalid system date leaves the
  // header date blank.
  if (lib.state.ResultFlag == 1) {
    lib.state.HeaderDay.clear();
    lib.state.HeaderMonth.clear();
    lib.state.HeaderYear.clear();
  }
  open_table();
  lib.SetUpScreen("SISTEMA VELOR", Library::T(subtitle));
}

void DrawSlotTable(Library& lib, const SlotTableLayout& layout,
                   const std::function<std::string(int slot, int area)>& value) {
  lib.ColourWhiteOnRed();
  lib.Locate(6, 3);
  lib.Print(Library::T(layout.heading));
  for (int s = 0; s < layout.numbered_slots; ++s) {
    lib.ColourWhiteOnBlue();
    lib.Locate(layout.RowOf(s), layout.number_col);
    lib.Print(common::FormatPicture("##", {static_cast<double>(s + 1)}));
    lib.SetBrightText();
    for (const SlotTableLayout::Area& area : layout.areas) {
      lib.Locate(layout.RowOf(s), area.col);
      lib.Print(common::Repeat(' ', area.width));
    }
  }
  for (int s = 0; s < layout.numbered_slots; ++s) {
    for (size_t a = 0; a < layout.areas.size(); ++a) {
      lib.Locate(layout.RowOf(s), layout.areas[a].col);
      lib.Print(value(s, static_cast<int>(a)));
    }
  }
  lib.ColourWhiteOnBlue();
  for (size_t i = 0; i < layout.help_block.size(); ++i) {
    lib.Locate(layout.help_row + static_cast<int>(i), 29);
    lib.Print(Library::T(layout.help_block[i]));
  }
  for (const ScreenText& text : layout.texts) {
    (lib.*text.colour)();
    lib.Locate(text.row, text.col);
    lib.Print(Library::T(text.text));
  }
  lib.SetNormalText();
  lib.SetBrightText();
}

EditorField SlotField(const SlotTableLayout& layout, int slot, int area, int type, const char* help,
                      EntryRule rule) {
  const SlotTableLayout::Area& a = layout.areas.at(area);
  return EditorField{layout.RowOf(slot), a.col, a.width, type, help, rule};
}

}  // namespace tables
