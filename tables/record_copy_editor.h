// The editors whose slots are the fields of record 1 of their table file
// (IGTQTX, SCEQTX): the record is read into a copy of one text per slot,
// each slot is one field of the slot table, and "1" at the confirmation
// writes the copy back.
#ifndef TABLES_RECORD_COPY_EDITOR_H_
#define TABLES_RECORD_COPY_EDITOR_H_

#include <string>
#include <string_view>
#include <vector>

#include "common/library.h"
#include "tables/editor_frame.h"

namespace tables {

struct RecordCopyEditor {
  const char* subtitle = "";  // UTF-8
  const char* file_name = "";
  int record_length = 0;
  SlotTableLayout layout;  // one area a slot; every numbered slot is edited
  int field_type = 1;
  const char* help = "";  // the help line of every slot
  EntryRule rule = nullptr;
  // Record 1 as the slot texts, and the slot texts as record 1.
  std::vector<std::string> (*slots_of)(std::string_view record) = nullptr;
  std::string (*record_of)(const std::vector<std::string>& slots) = nullptr;
};

// The start of the frame, then the editor until Esc on slot 1.
void RunRecordCopyEditor(common::Library& lib, const RecordCopyEditor& table);

}  // namespace tables

#endif  // TABLES_RECORD_COPY_EDITOR_H_
