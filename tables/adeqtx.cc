// ADEQTX: the editor of the adjustment PLU table "AJUSTEAB.QUE". Rows 1 to
// 14 take a PLU beginning "94" and its name and are written as soon as they
// are accepted, with their amounts cleared; row 15 is left to the day
// interfaces, which book there every adjustment PLU without a row.
#include "tables/adeqtx.h"

#include <array>

#include "costing/day_records.h"
#include "costing/file_names.h"
#include "costing/master_file_set.h"
#include "platform/record_file.h"
#include "tables/editor_frame.h"

namespace tables {

namespace {

using costing::AdjustmentPluRecord;

constexpr int kEditedRows = 14;
constexpr char kPluHelp[] = " Plu de ajuste.  Debe iniciar con 94.  00000=baja. ESC para regresar.";
constexpr char kNameHelp[] = " Nombre del plu de ajuste.  Cortesía, descuento, etc.  ESC regresar.";
const std::string kFreePlu(5, ' ');

const SlotTableLayout kLayout = {
    .heading = "TABLA DE PLUS DE AJUSTE",
    .first_row = 7,
    .number_col = 3,
    .numbered_slots = AdjustmentPluRecord::kRecords,
    .areas = {{6, 5}, {12, 15}},
    .help_row = 7,
    .help_block =
        {"Indique todos los plus de ajuste que   ", "utiliza (cortesias, descuentos, etc).  ",
         "El plu debe tener 5 dígitos e iniciar  ", "con 94.                                ",
         "Para dar de baja un plu, indique 00000.", "El sistema crea el archivo AJUSTEAB.QUE",
         "Si se tienen mas de 15 plus de ajuste, ", "el sistema los grabará en el plu 15.   ",
         "La 1ra vez, indique 00000 en plus.     "},
    .texts = {{21, 29, "Campo reservado. Posición 15.          "}},
};

// "00000" frees the row; any other PLU has five characters and begins "94".
std::optional<std::string> TakePlu(std::string_view entry) {
  if (entry == "00000") return kFreePlu;
  if (entry.substr(0, 2) != "94" || entry.size() != 5) return std::nullopt;
  return std::string(entry);
}

std::optional<std::string> TakeName(std::string_view entry) { return std::string(entry); }

class AdjustmentTableEditor {
 public:
  explicit AdjustmentTableEditor(common::Library& lib) : lib_(lib) {}

  void Run() {
    StartTableEditor(lib_, "Tabla Ajustes", [&] {
      table_ = costing::OpenRecords<AdjustmentPluRecord>(lib_.env().files(),
                                                         costing::kAdjustmentFileName);
    });
    TableEditor editor;
    editor.slot_count = kEditedRows;
    editor.transmits = false;
    editor.read = [] {};
    editor.draw = [&] { Draw(); };
    editor.edit_slot = [&](int row) { return EditRow(row); };
    RunTableEditor(lib_, editor);
  }

 private:
  // The screen shows the table as the file holds it.
  void Draw() {
    std::array<AdjustmentPluRecord, AdjustmentPluRecord::kRecords> rows;
    for (int r = 0; r < AdjustmentPluRecord::kRecords; ++r) {
      rows[r] = table_.Get(r + 1);
    }
    DrawSlotTable(lib_, kLayout, [&](int row, int area) {
      return area == 0 ? rows[row].AdjustmentPlu : rows[row].AdjustmentName;
    });
  }

  // The PLU, then its name unless the row is freed; Esc on the name goes
  // back to the PLU and writes nothing.
  FieldOutcome EditRow(int row) {
    for (;;) {
      std::string plu;
      FieldOutcome outcome = EditField(lib_, HelpLineForm::kOnRed,
                                       SlotField(kLayout, row, 0, 1, kPluHelp, TakePlu), &plu);
      if (outcome != FieldOutcome::kTaken) return outcome;
      std::string name;  // nothing typed gives a blank name
      if (plu != kFreePlu) {
        EditorField field = SlotField(kLayout, row, 1, 3, kNameHelp, TakeName);
        if (EditField(lib_, HelpLineForm::kOnRed, field, &name) == FieldOutcome::kEscape) continue;
      }
      WriteRow(row, plu, name);
      return FieldOutcome::kTaken;
    }
  }

  // The row on the screen and in the file, its amounts cleared.
  void WriteRow(int row, const std::string& plu, const std::string& name) {
    AdjustmentPluRecord record;
    record.AdjustmentPlu = plu;
    record.AdjustmentName = name;
    record.AdjustmentPlu.resize(5, ' ');
    record.AdjustmentName.resize(15, ' ');
    lib_.Locate(kLayout.RowOf(row), kLayout.areas[0].col);
    lib_.Print(record.AdjustmentPlu);
    lib_.Locate(kLayout.RowOf(row), kLayout.areas[1].col);
    lib_.Print(record.AdjustmentName);
    table_.Put(row + 1, record);
  }

  common::Library& lib_;
  platform::RecordFile<AdjustmentPluRecord> table_;
};

}  // namespace

void RunAdeqtx(common::Library& lib) { AdjustmentTableEditor(lib).Run(); }

}  // namespace tables
