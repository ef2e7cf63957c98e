#include "tables/record_copy_editor.h"

#include <memory>

namespace tables {

void RunRecordCopyEditor(common::Library& lib, const RecordCopyEditor& table) {
  std::unique_ptr<platform::RandomFile> file;
  StartTableEditor(lib, table.subtitle, [&] {
    file = lib.env().files().OpenRandom(table.file_name, table.record_length);
  });
  std::vector<std::string> copy;
  TableEditor editor;
  editor.slot_count = table.layout.numbered_slots;
  editor.read = [&] { copy = table.slots_of(file->Get(1)); };
  editor.draw = [&] {
    DrawSlotTable(lib, table.layout, [&](int slot, int) { return copy[slot]; });
  };
  editor.edit_slot = [&](int slot) {
    EditorField field = SlotField(table.layout, slot, 0, table.field_type, table.help, table.rule);
    return EditField(lib, HelpLineForm::kOnRed, field, &copy[slot]);
  };
  editor.write = [&] { file->Put(1, table.record_of(copy)); };
  RunTableEditor(lib, editor);
}

}  // namespace tables
