// SCEQTX: the editor of "TABLASUP.QUE", food ("A") or beverage ("B") for
// each of the eight super-categories.
#include "tables/sceqtx.h"

#include "tables/record_copy_editor.h"
#include "tables/table_records.h"

namespace tables {

namespace {

// Only the capital letters.
std::optional<std::string> TakeClass(std::string_view entry) {
  // The match is exact and case-sensitive: "a", "b", a blank, an empty text or anything longer
  // falls through to nullopt.
  if (entry == "A" || entry == "B") return std::string(entry);
  return std::nullopt;
}

// Slot s lies on row 7 + s, counted from first_row 8, with its number at column 10 and its
// one-character field at column 14, so slot 8 is on row 15. The six help lines run down rows 8 to
// 13 beside them. The slot count comes from the record, and slots points at the array that holds
// the letters, so screen and record keep the same size.
const RecordCopyEditor<SuperCategoryClassRecord, SuperCategoryClassRecord::kSlots>
    kSuperCategoryEditor = {
        .subtitle = "Tabla de AyB",
        .file_name = kSuperCategoryFile,
        .layout =
            {
                .heading = "TABLA DE SUPERCATEGORIAS",
                .first_row = 8,
                .number_col = 10,
                .numbered_slots = SuperCategoryClassRecord::kSlots,
                .areas = {{14, 1}},
                .help_row = 8,
                .help_block = {"Indicar en cada supercategoría si es   ",
                               "      A (Alimento) o B (Bebida).       ",
                               "Si no indica una A o una B se asume    ",
                               "que es alimento.                       ",
                               "Debe ser letra mayúscula.              ",
                               "El sistema crea el archivo TABLASUP.QUE"},
                .texts = {{6, 29, "  SE REQUIERE PARA LA INTERFASE VELOR  "},
                          {8, 22, "A o B", &common::Library::ColourWhiteOnRed}},
            },
        .field_type = 3,
        .help = " La supercategoría es: A=alimento  B=bebida. ESC para regresar.",
        .rule = TakeClass,
        .slots = &SuperCategoryClassRecord::SuperCategoryClass,
};

}  // namespace

// Only the descriptor is particular to this table; the shared editor runs the whole session with
// it.
void RunSceqtx(common::Library& lib) { RunRecordCopyEditor(lib, kSuperCategoryEditor); }

}  // namespace tables
