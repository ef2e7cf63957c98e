// The editors whose slots are one array of texts in record 1 of their table
// file (IGTQTX, SCEQTX): the record is read into a copy, each slot is one
// field of the slot table, and "1" at the confirmation writes the copy.
#ifndef TABLES_RECORD_COPY_EDITOR_H_
#define TABLES_RECORD_COPY_EDITOR_H_

#include <array>
#include <string>

#include "common/library.h"
#include "costing/master_file_set.h"
#include "platform/record_file.h"
#include "tables/editor_frame.h"

namespace tables {

template <class R, size_t kSlots>
struct RecordCopyEditor {
  const char* subtitle = "";  // UTF-8
  const char* file_name = "";
  SlotTableLayout layout;  // one area a slot
  int field_type = 1;
  const char* help = "";  // the help line of every slot
  EntryRule rule = nullptr;
  std::array<std::string, kSlots> R::*slots = nullptr;
};

// The start of the frame, then the editor until Esc on slot 1.
template <class R, size_t kSlots>
void RunRecordCopyEditor(common::Library& lib, const RecordCopyEditor<R, kSlots>& table) {
  platform::RecordFile<R> file;
  StartTableEditor(lib, table.subtitle,
                   [&] { file = costing::OpenRecords<R>(lib.env().files(), table.file_name); });
  R copy;
  TableEditor editor;
  editor.slot_count = static_cast<int>(kSlots);
  editor.read = [&] { copy = file.Get(1); };
  editor.draw = [&] {
    DrawSlotTable(lib, table.layout, [&](int slot, int) { return (copy.*table.slots)[slot]; });
  };
  editor.edit_slot = [&](int slot) {
    EditorField field = SlotField(table.layout, slot, 0, table.field_type, table.help, table.rule);
    return EditField(lib, HelpLineForm::kOnRed, field, &(copy.*table.slots)[slot]);
  };
  editor.write = [&] { file.Put(1, copy); };
  RunTableEditor(lib, editor);
}

}  // namespace tables

#endif  // TABLES_RECORD_COPY_EDITOR_H_
