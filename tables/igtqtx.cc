// IGTQTX: the editor of "TERMPOS.QUE", the point-of-sale terminals whose
// sale lines the day closing leaves out without an error line.
#include "tables/igtqtx.h"

#include "costing/day_records.h"
#include "costing/file_names.h"
#include "platform/coding.h"
#include "tables/record_copy_editor.h"

namespace tables {

namespace {

using costing::IgnoredTerminalsRecord;

// "00" frees the slot; a terminal from 3 to 36 fills it, padded with a blank.
std::optional<std::string> TakeTerminal(std::string_view entry) {
  if (entry == "00") return std::string(2, ' ');
  double terminal = platform::Val(entry);
  if (terminal < 3 || terminal > 36) return std::nullopt;
  std::string slot(entry);
  slot.resize(2, ' ');
  return slot;
}

const RecordCopyEditor<IgnoredTerminalsRecord, IgnoredTerminalsRecord::kSlots>
    kIgnoredTerminalsEditor = {
        .subtitle = "Tabla de POS",
        .file_name = costing::kIgnoredTerminalsFileName,
        .layout =
            {
                .heading = "TABLA DE TERMINALES POS",
                .first_row = 8,
                .number_col = 10,
                .numbered_slots = IgnoredTerminalsRecord::kSlots,
                .areas = {{14, 2}},
                .help_row = 8,
                .help_block = {"Indique las terminales (de 03 a 36),   ",
                               "que el sistema debe ignorar en el      ",
                               "proceso de cierre velor.               ",
                               "El sistema no enviará mensaje de error.",
                               "Para dar de baja una POS, Indique 00.  ",
                               "El sistema crea el archivo TERMPOS.QUE ",
                               "La 1ra vez, indique 00 terminales POS. "},
                .texts = {},
            },
        .field_type = 1,
        .help = " Tabla de terminales POS a ignorar.  00=baja. ESC para regresar.  03-36 ",
        .rule = TakeTerminal,
        .slots = &IgnoredTerminalsRecord::IgnoredTerminal,
};

}  // namespace

void RunIgtqtx(common::Library& lib) { RunRecordCopyEditor(lib, kIgnoredTerminalsEditor); }

}  // namespace tables
