// HPEQTX: the editor of "POSPRM.QUE", the window of the day (start and end
// time) whose tickets and sale lines RTLQTX moves to one terminal and one
// location. An edition-B program with the start-up screens.
#include "tables/hpeqtx.h"

#include <array>

#include "common/basic_text.h"
#include "costing/master_file_set.h"
#include "tables/editor_frame.h"
#include "tables/substitution.h"
#include "tables/table_records.h"

namespace tables {

namespace {

std::optional<std::string> TakeTime(std::string_view entry) {
  if (!IsCompactTime(entry)) return std::nullopt;
  return std::string(entry);
}

// The terminal and the location are taken whatever their value.
std::optional<std::string> TakeAny(std::string_view entry) { return std::string(entry); }

// The fields in the order they are edited; each has a label of four
// characters at column 2 of its row.
constexpr int kFields = 4;
const std::array<EditorField, kFields> kFieldTable = {{
    {6, 7, 4, 1, " Hora a partir de la cual se hace el cambio.  HHMM. ESC para terminar.",
     TakeTime},
    {7, 7, 4, 1, " Hora hasta la cual se hace el cambio.  HHMM. ESC para regresar.", TakeTime},
    {8, 7, 2, 1, " Número terminal POS a sustituir. xx.  ESC para regresar.", TakeAny},
    {10, 7, 1, 1, " Número de localización a sustituir. x.  ESC para regresar.", TakeAny},
}};
const std::array<const char*, kFields> kLabels = {"HORA", "FIN ", "POS ", "LOC "};

std::array<std::string*, kFields> FieldsOf(TerminalSubstitutionRecord& record) {
  return {&record.SubstitutionFromTime, &record.SubstitutionToTime, &record.SubstitutionTerminal,
          &record.SubstitutionLocation};
}

}  // namespace

void RunHpeqtx(common::Library& lib) {
  lib.state.VersionLine = common::Library::T(" Versión 14-Feb-96 ");
  lib.ShowStartupScreens();
  lib.BuildHeaderDate();
  lib.state.CompanyName = common::Repeat(' ', 30);
  lib.SetUpScreen("INTERFASE VELOR", "Hora, Pos y Loc");
  auto file =
      costing::OpenRecords<TerminalSubstitutionRecord>(lib.env().files(), kSubstitutionFile);

  TerminalSubstitutionRecord copy;
  TableEditor editor;
  editor.slot_count = kFields;
  editor.escape_edits_last_slot = true;
  editor.cancel_reads_again = true;
  editor.ends_with_process_finished = true;
  editor.read = [&] { copy = file.Get(1); };
  editor.draw = [&] {
    lib.ColourNormal();
    for (int i = 0; i < kFields; ++i) {
      lib.Locate(kFieldTable[i].row, 2);
      lib.Print(kLabels[i]);
    }
    lib.SetBrightText();
    for (const EditorField& field : kFieldTable) {
      lib.Locate(field.row, field.col);
      lib.Print(common::Repeat(' ', field.length));
    }
    std::array<std::string*, kFields> values = FieldsOf(copy);
    for (int i = 0; i < kFields; ++i) {
      lib.Locate(kFieldTable[i].row, kFieldTable[i].col);
      lib.Print(*values[i]);
    }
  };
  editor.edit_slot = [&](int i) {
    return EditField(lib, HelpLineForm::kBlackOnGrey, kFieldTable[i], FieldsOf(copy)[i]);
  };
  editor.write = [&] { file.Put(1, copy); };
  RunTableEditor(lib, editor);
}

}  // namespace tables
