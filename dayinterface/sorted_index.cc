#include "dayinterface/sorted_index.h"

#include <algorithm>
#include <cstring>

#include "common/number_format.h"
#include "common/progress.h"
#include "costing/master_file_set.h"

namespace dayinterface {

std::string SortedIndexSpecification(std::string_view index_name, int record_length,
                                     int key_length) {
  std::string f(index_name);
  std::string length = std::to_string(record_length);
  std::string last_two = std::to_string(record_length - 1);
  return "2\\1\\0\\0\\" + f + "\\" + f + "\\0\\" + length + "\\N\\N\\0\\1\\" +
         std::to_string(key_length) + "\\A\\H\\0\\Y\\D\\" + last_two + "\\2\\I\\E\\0\\0";
}

void ShowSortFailureMessage(common::Library& lib, std::string_view message, int status) {
  lib.PrintLine();
  lib.PrintLine(common::Library::T(message) +
                common::PlainNumber(status, common::NumberPrecision::kSingle));
}

SortedIndex BuildSortedIndex(common::Library& lib, const SortedIndexBuild& build) {
  SortedIndex index;
  platform::FileSystem& files = lib.env().files();
  ShowStepNotice(lib, common::Library::T(build.build_notice), true, build.status_row);

  // The index of the previous run goes, even when the new one ends empty.
  costing::DeleteFileIfExists(files, build.name);
  std::unique_ptr<platform::RandomFile> file =
      costing::OpenRecordFile(files, build.name, build.record_length);
  const common::ProgressColour colour = build.status_row.figure_colour();
  common::RecordWalk walk(lib, common::PercentProgress(65, "###.##%", build.count, colour));
  for (int64_t n = 1; n <= build.count; ++n) {
    if (walk.Cancelled(n)) {
      index.result = IndexBuildResult::kCancelled;
      return index;
    }
    std::optional<std::string> record = build.record_of(n);
    if (!record) continue;
    ++index.IndexCount;
    common::ShowProgressFigure(lib, 59, common::FormatCount(index.IndexCount, 5), colour);
    file->Put(index.IndexCount, *record);
  }

  ShowStepNotice(lib, common::Library::T(build.sort_notice), true, build.status_row);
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

const char* Bytes(const std::string* record) { return record->data(); }
const char* Bytes(const char* record) { return record; }

// The order of key and the first key.size() bytes of record, as unsigned
// bytes (a key is a few bytes long: no call to memcmp).
int CompareKey(std::string_view key, const char* record) {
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
  table.key_length_ = static_cast<size_t>(std::min(key_length, table.record_length_));
  const int records = std::max(count, 0);
  table.count_ = records;
  table.bytes_.reserve(static_cast<size_t>(records) * table.record_length_);
  for (int n = 1; n <= records; ++n) table.bytes_.append(index.Get(n));
  auto record_at = [&table](int n) {
    return table.bytes_.data() + static_cast<size_t>(n - 1) * table.record_length_;
  };
  // A key the records do not hold is never found; one they hold is found
  // where the halving search finds it (or not, past a record it cannot
  // pass).
  for (int n = 1; n <= records; ++n) {
    std::string key(record_at(n), table.key_length_);
    if (table.found_.contains(key)) continue;
    const char* found = HalvingSearch(records, key, record_at);
    table.found_.emplace(std::move(key), found == nullptr ? 0 : table.NumberOf(found));
  }
  table.loaded_ = true;
  return table;
}

const char* SortedIndexTable::Search(std::string_view key) const {
  if (key.size() != key_length_) {
    return HalvingSearch(count_, key, [this](int n) {
      return bytes_.data() + static_cast<size_t>(n - 1) * record_length_;
    });
  }
  auto it = found_.find(std::string(key));
  if (it == found_.end() || it->second == 0) return nullptr;
  return bytes_.data() + static_cast<size_t>(it->second - 1) * record_length_;
}

}  // namespace dayinterface
