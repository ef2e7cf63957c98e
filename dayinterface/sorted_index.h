// An index file rebuilt at every run: deleted, written anew with one record
// per item of a walk over a master file, sorted in place by the sort kit on
// its first key_length bytes (ascending, unsigned bytes) with the clause
// that drops a record whose last two bytes hold the integer 0, and then
// searched by halving. The PLU-to-concept index and the UPC-to-ingredient
// index are two of them.
#ifndef DAYINTERFACE_SORTED_INDEX_H_
#define DAYINTERFACE_SORTED_INDEX_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/library.h"
#include "dayinterface/day_notices.h"
#include "platform/random_file.h"

namespace dayinterface {

// The sort kit's specification text: "2\1\0\0\" + f + "\" + f + "\0\" +
// record length + "\N\N\0\1\" + key length + "\A\H\0\Y\D\" + (record
// length - 1) + "\2\I\E\0\0".
std::string SortedIndexSpecification(std::string_view index_name, int record_length,
                                     int key_length);

struct SortedIndexBuild {
  // The index's full DOS name (with its drive): the delete, the opens and
  // the sort kit take the very same file.
  std::string name;
  int record_length = 0;
  int key_length = 0;
  // Row-23 notices of the build and of the sort, and the screen message of
  // a failed sort, which the kit's status follows (UTF-8).
  const char* build_notice = "";
  const char* sort_notice = "";
  const char* sort_failed_message = "";
  StatusRowForm status_row = kRedBarStatusRow;
  // The count of records written is shown in the colour that the
  // percentage left, not in the figure colour of its own.
  bool count_in_colour_in_force = false;
  // The percentage's colour where it is not the status row's figure colour
  // (the UPC index leaves it white on red).
  std::optional<common::ProgressColour> percent_colour;
  // Records of the walk (1..count; none when count is 0 or less).
  int64_t count = 0;
  // The index record of walk record n, or nothing when that record gives
  // none (an empty master record, an item without a key).
  std::function<std::optional<std::string>(int64_t n)> record_of;
};

enum class IndexBuildResult {
  kDone,
  kCancelled,   // print cancel at a record: the caller ends the run
  kSortFailed,  // the message is on the screen: the caller closes all files and ends
};

struct SortedIndex {
  IndexBuildResult result = IndexBuildResult::kDone;
  int IndexCount = 0;  // records written by the build
  int sort_status = 0;
  // The sorted index, open again (only when kDone).
  std::unique_ptr<platform::RandomFile> file;
};

// The build with its notices, the percentage of walk record n at row 23,
// column 65 and the count of records written at column 59, and the print
// pause polled at every record of the walk; then the sort.
SortedIndex BuildSortedIndex(common::Library& lib, const SortedIndexBuild& build);

// The halving search over records 1..count of a sorted index for key
// (compared over key.size() bytes as unsigned bytes). Returns the bytes of
// the record found, or nullptr; they stay in the file's buffer.
const std::string* SearchSortedIndex(platform::RandomFile& index, int count, std::string_view key);

// A sorted index read whole once its sort is done, and searched in memory:
// the run that built it is the only one that writes it, so a walk that
// searches it for every line reads it once.
class SortedIndexTable {
 public:
  SortedIndexTable() = default;
  // Records 1..count of index, as a get reads them (zero bytes past the
  // end), searched by keys of key_length bytes.
  static SortedIndexTable Load(platform::RandomFile& index, int count, int key_length);

  // What the halving search of SearchSortedIndex finds over the records
  // read: the bytes of the record found (record_length() of them), or
  // nullptr. For keys of up to 8 bytes the search is made once for every
  // key the index holds, when it is loaded, so a line costs one look-up in
  // a small hashed table; longer keys are searched by halving in memory.
  const char* Search(std::string_view key) const;

  bool loaded() const { return loaded_; }
  int record_length() const { return record_length_; }

 private:
  // A key of the records and the number of the record the halving search
  // finds for it (0: none; -1: a free slot).
  struct Slot {
    uint64_t key = 0;
    int record = -1;
  };
  static uint64_t Packed(std::string_view key);
  // The slot that holds key, or the free one where it would go.
  size_t SlotIndex(uint64_t key) const;
  const char* RecordAt(int n) const {
    return bytes_.data() + static_cast<size_t>(n - 1) * record_length_;
  }

  std::string bytes_;
  int record_length_ = 0;
  int count_ = 0;
  bool loaded_ = false;
  size_t key_length_ = 0;
  std::vector<Slot> slots_;  // a power of two of them, at most half in use
  int shift_ = 64;
};

// A failed sort: an empty line and the message with the kit's status, on
// the screen at the cursor.
void ShowSortFailureMessage(common::Library& lib, std::string_view message, int status);

}  // namespace dayinterface

#endif  // DAYINTERFACE_SORTED_INDEX_H_
