/*
 * Gives the PLU slots in use their names and list values from the text file of PLU names. The file
 * is read whole into a map by code; then the slots are walked once, and those with a matching
 * entry are written back. Reading waits for the first slot in use, so with no slot in use the name
 * file is not opened.
 */
#include "stats/plu_names.h"

#include <string>
#include <unordered_map>

#include "common/basic_text.h"
#include "common/number_format.h"
#include "platform/coding.h"
#include "platform/runtime_error.h"
#include "stats/statistics_run.h"

namespace stats {

namespace {

using common::Mid;

struct PluNameEntry {
  int number = 0;  // entry number in the file, from 1
  std::string name;
  std::string list_value;
};

struct PluNameFile {
  std::unordered_map<std::string, PluNameEntry> entries;  // the first naming entry of each code
  int entry_count = 0;
};

PluNameFile ReadPluNameFile(common::Library& lib) {
  std::unique_ptr<platform::TextReader> reader =
      platform::Attempt(std::source_location::current(),
                        [&] { return lib.env().files().OpenText(kPluNameFileName); });
  PluNameFile file;
  std::string line;
  while (reader->ReadLine(&line)) {
    // Counts skipped entries too, so the number shown as progress is the entry's place in the
    // file.
    int number = ++file.entry_count;
    std::vector<std::string> fields = platform::SplitFields(line);
    // Fields count from 0, and the first character is dropped: "P 1234" gives " 1234", whose value
    // of 1234 is too low to name a PLU.
    std::string code = Mid(platform::Field(fields, 1), 2, 5);
    if (platform::Val(code) <= 9999) continue;
    // try_emplace leaves an existing code alone, so the first of several entries wins.
    file.entries.try_emplace(code, PluNameEntry{number, Mid(platform::Field(fields, 2), 2, 24),
                                                Mid(platform::Field(fields, 3), 2, 8)});
  }
  reader->Close();
  return file;
}

}  // namespace

void NamePlusFromPluFile(common::Library& lib, PluSlots& plus) {
  bool read = false;
  PluNameFile file;
  for (int slot = 1; slot <= plus.size(); ++slot) {
    if (plus[slot].SlotStatus == kFreeSlot) continue;
    if (!read) {
      file = ReadPluNameFile(lib);
      read = true;
    }
    // The entry that named the PLU, or the last one read when none did.
    auto it = file.entries.find(plus[slot].PluCode);
    bool named = it != file.entries.end();
    ShowProgress(lib, common::FormatPicture("TraN ##### ###.##%",
                                            {double(named ? it->second.number : file.entry_count),
                                             slot * 100.0 / plus.size()}));
    if (!named) continue;
    PluSalesRecord record = plus[slot];
    record.PluName = it->second.name;
    record.PluListValue = it->second.list_value;
    plus.Put(slot, record);
  }
}

}  // namespace stats
