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

// The first naming entry of each code.
std::unordered_map<std::string, PluNameEntry> ReadPluNameFile(common::Library& lib) {
  std::unique_ptr<platform::TextReader> reader =
      platform::Attempt(std::source_location::current(),
                        [&] { return lib.env().files().OpenText(kPluNameFileName); });
  std::unordered_map<std::string, PluNameEntry> entries;
  std::string line;
  for (int number = 1; reader->ReadLine(&line); ++number) {
    std::vector<std::string> fields = platform::SplitFields(line);
    std::string code = Mid(platform::Field(fields, 1), 2, 5);
    if (platform::Val(code) <= 9999) continue;
    entries.try_emplace(code, PluNameEntry{number, Mid(platform::Field(fields, 2), 2, 24),
                                           Mid(platform::Field(fields, 3), 2, 8)});
  }
  reader->Close();
  return entries;
}

}  // namespace

void NamePlusFromPluFile(common::Library& lib, PluSlots& plus) {
  bool read = false;
  std::unordered_map<std::string, PluNameEntry> entries;
  for (int slot = 1; slot <= plus.size(); ++slot) {
    if (plus[slot].SlotStatus == kFreeSlot) continue;
    if (!read) {
      entries = ReadPluNameFile(lib);
      read = true;
    }
    auto it = entries.find(plus[slot].PluCode);
    ShowProgress(lib, common::FormatPicture("TraN ##### ###.##%",
                                            {double(it != entries.end() ? it->second.number : 0),
                                             slot * 100.0 / plus.size()}));
    if (it == entries.end()) continue;
    PluSalesRecord record = plus[slot];
    record.PluName = it->second.name;
    record.PluListValue = it->second.list_value;
    plus.Put(slot, record);
  }
}

}  // namespace stats
