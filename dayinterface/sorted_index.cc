/*
 * Writes an index file from records the caller supplies, has the sort kit order it in place, and
 * finds keys in the result by halving. BuildSortedIndex hands back the file reopened after the
 * sort, which is then searched directly or loaded into a SortedIndexTable. Both ways go through
 * one HalvingSearch, so they probe the same record numbers and agree on which of several equal
 * keys is found.
 */
#include "dayinterface/sorted_index.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "common/number_format.h"
#include "common/progress.h"
#include "costing/master_file_set.h"

namespace dayinterface {

std::string SortedIndexSpecification(std::string_view index_name, int record_length,
                                     int key_length) {
  std::string f(index_name);
  std::string length = std::to_string(record_length);
  // Where the last two bytes begin, counted from 1: 20 for a record of 21.
  std::string last_two = std::to_string(record_length - 1);
  return "2\\1\\0\\0\\" + f + "\\" + f + "\\0\\" + length + "\\N\\N\\0\\1\\" +
         std::to_string(key_length) + "\\A\\H\\0\\Y\\D\\" + last_two + "\\2\\I\\E\\0\\0";
}

void ShowSortFailureMessage(common::Library& lib, std::string_view message, int status) {
  lib.PrintLine();
  lib.PrintLine(common::Library::T(message) +
                common::PlainNumber(status, common::NumberPrecision::kSingle));
}

// On a cancel or a failed sort the result returns with file still null, so check result before
// using it.
SortedIndex BuildSortedIndex(common::Library& lib, const SortedIndexBuild& build) {
  SortedIndex index;
  platform::FileSystem& files = lib.env().files();
  ShowStepNotice(lib, common::Library::T(build.build_notice), true, build.status_row);

  // The index of the previous run goes, even when the new one ends empty.
  costing::DeleteFileIfExists(files, build.name);
  std::unique_ptr<platform::RandomFile> file =
      costing::OpenRecordFile(files, build.name, build.record_length);
  const common::ProgressColour colour =
      build.percent_colour.value_or(build.status_row.figure_colour());
  common::RecordWalk walk(lib, common::PercentProgress(65, "###.##%", build.count, colour));
  for (int64_t n = 1; n <= build.count; ++n) {
    if (walk.Cancelled(n)) {
      index.result = IndexBuildResult::kCancelled;
      return index;
    }
    std::optional<std::string> record = build.record_of(n);
    // A walk record that gives nothing leaves no gap: if walk record 2 is skipped, walk record 3
    // becomes index record 2.
    if (!record) continue;
    ++index.IndexCount;
    common::ShowProgressFigure(
        lib, 59, common::FormatCount(index.IndexCount, 5),
        build.count_in_colour_in_force ? common::ProgressColour::kAsItIs : colour);
    file->Put(index.IndexCount, *record);
  }

  ShowStepNotice(lib, common::Library::T(build.sort_notice), true, build.status_row);
  // The kit works on the file by name, so the writing handle is closed first and a new one opened
  // once the order is final.
  file->Close();
  platform::SortResult sorted = lib.env().sort_kit().Sort(
      SortedIndexSpecification(build.name, build.record_length, build.key_length));
  index.sort_status = sorted.status;
  if (sorted.status != 0) {
    ShowSortFailureMessage(lib, build.sort_failed_message, sorted.status);
    index.result = IndexBuildResult::kSortFailed;
    return index;
  }
  index.file = costing::OpenRecordFile(files, build.name, build.record_length);
  return index;
}

namespace {

// The two overloads let HalvingSearch take either a string from the file or a pointer into the
// table.
const char* Bytes(const std::string* record) { return record->data(); }
const char* Bytes(const char* record) { return record; }

// The order of key and the first key.size() bytes of record, as unsigned
// bytes (a key is a few bytes long: no call to memcmp).
int CompareKey(std::string_view key, const char* record) {
  // Only the key's length is compared, so a short key matches any record that starts with it. The
  // record must hold at least that many bytes.
  for (size_t i = 0; i < key.size(); ++i) {
    auto a = static_cast<unsigned char>(key[i]), b = static_cast<unsigned char>(record[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

// Records 1..count halved until record_at(middle) holds key in its first
// key.size() bytes (compared as unsigned bytes); that record, or nullptr.
template <class RecordAt>
auto HalvingSearch(int count, std::string_view key, RecordAt&& record_at)
    -> decltype(record_at(1)) {
  // A count of 0 never enters the loop. Among equal keys the first middle to hit wins: with
  // records 2 to 4 of 6 equal, (1 + 6) / 2 gives record 3.
  int low = 1, high = count;
  while (low <= high) {
    int middle = (low + high) / 2;
    auto record = record_at(middle);
    int order = CompareKey(key, Bytes(record));
    if (order == 0) return record;
    if (order < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return nullptr;
}

}  // namespace

const std::string* SearchSortedIndex(platform::RandomFile& index, int count, std::string_view key) {
  return HalvingSearch(count, key, [&index](int n) { return &index.Get(n); });
}

SortedIndexTable SortedIndexTable::Load(platform::RandomFile& index, int count, int key_length) {
  SortedIndexTable table;
  table.record_length_ = index.record_length();
  // Clamped so that a key view never runs past its record.
  table.key_length_ = static_cast<size_t>(std::clamp(key_length, 0, table.record_length_));
  table.count_ = std::max(count, 0);
  table.bytes_.reserve(static_cast<size_t>(table.count_) * table.record_length_);
  for (int n = 1; n <= table.count_; ++n) table.bytes_.append(index.Get(n));
  table.loaded_ = true;
  // Without slots, Search falls back on halving over the loaded bytes.
  if (table.key_length_ == 0 || table.key_length_ > sizeof(uint64_t)) return table;

  // At least twice the count, so a free slot always remains to end a probe. Five records give 16
  // slots and a shift of 60, which keeps the top 4 bits of the hash.
  size_t slots = 2;
  while (slots < 2 * static_cast<size_t>(table.count_)) slots *= 2;
  table.slots_.resize(slots);
  table.shift_ = 64 - std::countr_zero(slots);
  // A key the records do not hold is never found; one they hold is found
  // where the halving search finds it (or not, past a record it cannot
  // pass).
  auto record_at = [&table](int n) { return table.RecordAt(n); };
  for (int n = 1; n <= table.count_; ++n) {
    std::string_view key(table.RecordAt(n), table.key_length_);
    Slot& slot = table.slots_[table.SlotIndex(Packed(key))];
    // A slot in use here already holds this same key, so duplicates are searched once.
    if (slot.record >= 0) continue;
    // The record number n is not stored directly, because halving may settle on another of the
    // equal keys.
    const char* found = HalvingSearch(table.count_, key, record_at);
    slot.key = Packed(key);
    // From byte offset to record number: offset 42 with 21-byte records is record 3.
    slot.record = found == nullptr ? 0 : static_cast<int>((found - table.bytes_.data()) /
                                                          table.record_length_) + 1;
  }
  return table;
}

// Takes at most 8 bytes; shorter keys leave the rest zero. The number serves only for equality,
// not for order.
uint64_t SortedIndexTable::Packed(std::string_view key) {
  uint64_t packed = 0;
  std::memcpy(&packed, key.data(), key.size());
  return packed;
}

size_t SortedIndexTable::SlotIndex(uint64_t key) const {
  const size_t mask = slots_.size() - 1;
  // The multiplication spreads similar keys over the top bits; a collision moves on one slot at a
  // time and wraps round at the end.
  size_t at = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  while (slots_[at].record >= 0 && slots_[at].key != key) at = (at + 1) & mask;
  return at;
}

const char* SortedIndexTable::Search(std::string_view key) const {
  // Slots answer only for keys of the loaded length; others, such as a four-byte prefix, are
  // halved.
  if (slots_.empty() || key.size() != key_length_) {
    return HalvingSearch(count_, key, [this](int n) { return RecordAt(n); });
  }
  const Slot& slot = slots_[SlotIndex(Packed(key))];
  // Both 0, a key that halving cannot reach, and -1, a free slot, mean not found.
  return slot.record > 0 ? RecordAt(slot.record) : nullptr;
}

}  // namespace dayinterface
