// The PLU-to-concept index: rebuilt at every run from the PLU that the
// concept accumulator (LCC) keeps for each concept, sorted in place by the
// sort kit on the 5 PLU bytes (unsigned), and searched by halving.
//
// The alternate-recipe build keeps 21-byte records with the alternate
// concept's code; it passes its record length and its own record step.
#ifndef DAYINTERFACE_PLU_INDEX_H_
#define DAYINTERFACE_PLU_INDEX_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/module_state.h"
#include "costing/day_records.h"
#include "costing/master_records.h"
#include "dayinterface/day_notices.h"
#include "dayinterface/sorted_index.h"
#include "platform/random_file.h"
#include "platform/record_file.h"

namespace common {
class Library;
}
namespace costing {
struct MasterFileSet;
}

namespace dayinterface {

// The index record of concept record_number (not deleted, with a PLU).
using IndexRecordStep = std::function<costing::PluConceptIndexRecord(
    int64_t record_number, const costing::ConceptRecord& concept_record,
    const costing::ConceptCentreSalesRecord& sales_record)>;

struct PluIndexBuildSpec {
  int record_length = costing::PluConceptIndexRecord::kLength;
  // Empty: IndexPlu = the accumulator's ConceptPlu, IndexConceptCode =
  // ConceptCode, IndexConceptRecord = the record number.
  IndexRecordStep make_record;
  // The look of the build's notices and figures.
  StatusRowForm status_row = kRedBarStatusRow;
};

// The 21-byte build: the default record plus AlternateCode = record n of
// the XX2 file, as stored.
PluIndexBuildSpec AlternatePluIndexBuildSpec(
    platform::RecordFile<costing::AlternateRecipeRecord>& alternate_recipes);

// The sort kit's specification text for an index file of record_length
// bytes: key bytes 1-5 ascending as unsigned bytes, and the clause that drops
// a record whose last two bytes hold the integer 0.
std::string PluIndexSortSpecification(std::string_view index_name, int record_length);

// A failed sort of an index: an empty line and the message with the kit's
// status, on the screen at the cursor.
void ShowSortFailure(common::Library& lib, int status);

// kCancelled: a print cancel at a concept, the caller ends the run;
// kSortFailed: the message is on the screen, the caller closes all files
// and ends.
using PluIndexBuildResult = IndexBuildResult;

struct PluIndexBuildOutcome {
  PluIndexBuildResult result = PluIndexBuildResult::kDone;
  int IndexCount = 0;
  int sort_status = 0;
};

// The build with its notices on row 23, the progress figures and the
// print-pause poll per concept: the index of set (set.plu_index) closed,
// deleted and opened empty; one record per concept of the code structure
// that is not deleted and whose accumulator record has a PLU other than
// five blanks; the sort; the index opened again. set.IndexCount takes the
// count. The sort kit is handed the index's full name (with its drive), so
// it sorts the very file just written. The set must have the concept file
// and the LCC file open.
PluIndexBuildOutcome BuildPluConceptIndex(common::Library& lib, costing::MasterFileSet& set,
                                          const PluIndexBuildSpec& spec = {});

// The halving search over records 1..index_count for plu (5 bytes compared
// as unsigned bytes). Found: state.ResultFlag = 1, *found (may be null)
// holds the index record and the file's buffer holds it too; not found:
// ResultFlag = 0. Returns whether it was found.
bool SearchPluIndex(common::ModuleState& state, platform::RandomFile& index, int index_count,
                    std::string_view plu, costing::PluConceptIndexRecord* found = nullptr);
// The same on the index of the set with set.IndexCount.
bool SearchPluIndex(common::ModuleState& state, costing::MasterFileSet& set, std::string_view plu,
                    costing::PluConceptIndexRecord* found = nullptr);
// The index of set (set.IndexCount records) read whole, once its sort is
// done.
SortedIndexTable LoadPluIndex(costing::MasterFileSet& set);
// The search on the index as loaded after its sort.
bool SearchPluIndex(common::ModuleState& state, const SortedIndexTable& index, std::string_view plu,
                    costing::PluConceptIndexRecord* found = nullptr);

}  // namespace dayinterface

#endif  // DAYINTERFACE_PLU_INDEX_H_
