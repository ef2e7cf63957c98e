// The UPC-to-ingredient index: rebuilt at every run of the UPC posting
// from the bar codes (UpcCode) that the stock file keeps for the
// ingredients, sorted in place on the 12 code bytes (unsigned) and searched
// by halving. Its name is "C:" + "UPC" + characters 6-9 of MasterName3 +
// "QTX": always on drive C:.
#ifndef INVENTORY_UPC_INDEX_H_
#define INVENTORY_UPC_INDEX_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/library.h"
#include "costing/master_file_set.h"
#include "dayinterface/sorted_index.h"
#include "platform/random_file.h"
#include "platform/record_layout.h"

namespace inventory {

// One record per ingredient with a bar code; IndexKeepFlag is 1 in every
// record (the sort drops records whose flag is 0).
struct UpcIngredientIndexRecord {
  static constexpr int kLength = 21;
  static constexpr int kKeyLength = 12;
  std::string IndexUpcCode;
  std::string IndexIngredientCode;
  int16_t IndexKeepFlag = 1;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.RawText(1, 12, r.IndexUpcCode);
    f.Text(13, 7, r.IndexIngredientCode);
    f.Int16(20, r.IndexKeepFlag);
  }

  static UpcIngredientIndexRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct UpcIndex {
  dayinterface::IndexBuildResult result = dayinterface::IndexBuildResult::kDone;
  int UpcIndexCount = 0;  // records written by this run
  std::unique_ptr<platform::RandomFile> file;  // sorted and open again
  // The sorted index read whole, searched for every line of the day.
  dayinterface::SortedIndexTable table;
};

// The rebuild with its notices and figures on row 23 and the print pause
// polled at every ingredient: the index deleted and written anew, one
// record per ingredient record of the code structure that is not empty and
// whose stock record holds a bar code (the stock file open for the walk),
// then sorted. A print cancel or a failed sort (its message on the screen)
// comes back in result; the caller ends the run.
UpcIndex RebuildUpcIndex(common::Library& lib, costing::MasterFileSet& set);

// The index record whose IndexUpcCode is the 12 bytes of upc, if any.
std::optional<UpcIngredientIndexRecord> SearchUpcIndex(UpcIndex& index, std::string_view upc);

}  // namespace inventory

#endif  // INVENTORY_UPC_INDEX_H_
