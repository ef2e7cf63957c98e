/*
 * Builds the sorted file that maps a PLU to its concept and searches it, from disk or from a table
 * loaded into memory. The build gives the shared sorted-index code a callback that turns each
 * concept number into an encoded record or nothing, then stores the reopened file and its count in
 * the master file set. The searches rely on that pair, so a build that ended with kDone has to
 * come first. Each search pads or cuts the PLU to five bytes and reports the result both as its
 * return value and in ResultFlag.
 */
#include "dayinterface/plu_index.h"

#include <optional>
#include <utility>

#include "common/library.h"
#include "common/number_format.h"
#include "common/progress.h"
#include "costing/item_codes.h"
#include "costing/master_file_set.h"
#include "dayinterface/day_notices.h"
#include "dayinterface/sorted_index.h"
#include "platform/runtime_error.h"

namespace dayinterface {

namespace {

const char kBuildNotice[] = "Creando indice PLU-CONCEPTO, favor de esperar...";
const char kSortNotice[] = "Ordenando indice PLU-CONCEPTO, favor de esperar...";
const char kSortFailedMessage[] =
    "*** ERROR AL ORDENAR ARCHIVO INDICE PLU/CONCEPTO...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE";
const char kBlankPlu[] = "     ";
constexpr int kPluKeyLength = 5;

// Five blanks: the concept is sold under no PLU. An accumulator record that
// was never written (zero bytes, or past the end of the file) holds none
// either.
bool HasNoPlu(const std::string& plu) { return plu == kBlankPlu || plu == std::string(5, '\0'); }

costing::PluConceptIndexRecord DefaultIndexRecord(
    int record_length, int64_t record_number, const costing::ConceptRecord& concept_record,
    const costing::ConceptCentreSalesRecord& sales_record) {
  costing::PluConceptIndexRecord record;
  record.record_length = record_length;
  record.IndexPlu = sales_record.ConceptPlu;
  record.IndexConceptCode = concept_record.ConceptCode;
  // A record number past 32767 does not fit the field: error 6, not a wrapped number.
  record.IndexConceptRecord = platform::ToInt16(static_cast<double>(record_number));
  return record;
}

// Keys are stored padded with blanks, so a shorter PLU must be padded to match: "1" becomes "1
// ", and "123456" is cut to "12345".
std::string FivePlu(std::string_view plu) {
  std::string five(plu.substr(0, 5));
  five.resize(5, ' ');
  return five;
}

}  // namespace

// The step holds a reference to alternate_recipes, so that file must stay open and outlive each
// build made with the spec.
PluIndexBuildSpec AlternatePluIndexBuildSpec(
    platform::RecordFile<costing::AlternateRecipeRecord>& alternate_recipes) {
  PluIndexBuildSpec spec;
  spec.record_length = costing::PluConceptIndexRecord::kAlternateLength;
  spec.make_record = [&alternate_recipes](int64_t n, const costing::ConceptRecord& concept_record,
                                          const costing::ConceptCentreSalesRecord& sales_record) {
    costing::PluConceptIndexRecord record = DefaultIndexRecord(
        costing::PluConceptIndexRecord::kAlternateLength, n, concept_record, sales_record);
    record.AlternateCode = alternate_recipes.Get(n).AlternateCode;
    return record;
  };
  return spec;
}

std::string PluIndexSortSpecification(std::string_view index_name, int record_length) {
  return SortedIndexSpecification(index_name, record_length, kPluKeyLength);
}

void ShowSortFailure(common::Library& lib, int status) {
  ShowSortFailureMessage(lib, kSortFailedMessage, status);
}

PluIndexBuildOutcome BuildPluConceptIndex(common::Library& lib, costing::MasterFileSet& set,
                                          const PluIndexBuildSpec& spec) {
  SortedIndexBuild build;
  build.name = set.DerivedName(costing::DerivedFile::kPlc);
  build.record_length = spec.record_length;
  build.key_length = kPluKeyLength;
  build.build_notice = kBuildNotice;
  build.sort_notice = kSortNotice;
  build.sort_failed_message = kSortFailedMessage;
  build.status_row = spec.status_row;
  // The percentage ends in the normal colour with bright text; the count
  // follows in it.
  build.count_in_colour_in_force = true;
  build.count = costing::ConceptRecordCount(lib.state.CodeStructure);
  // Returning nullopt leaves the concept out of the index and out of its count. The lambda
  // captures locals by reference, which holds because the build runs within this call.
  build.record_of = [&](int64_t n) -> std::optional<std::string> {
    costing::ConceptRecord concept_record = set.concepts.Get(n);
    if (concept_record.IsDeleted()) return std::nullopt;
    costing::ConceptCentreSalesRecord sales_record = set.lcc.Get(n);
    if (HasNoPlu(sales_record.ConceptPlu)) return std::nullopt;
    costing::PluConceptIndexRecord record =
        spec.make_record ? spec.make_record(n, concept_record, sales_record)
                         : DefaultIndexRecord(spec.record_length, n, concept_record, sales_record);
    // A hook may leave the length at its default, so it is set here: records of mixed lengths
    // would shift every later record in the file.
    record.record_length = spec.record_length;
    return record.Encode();
  };

  set.plu_index_record_length = spec.record_length;
  // The old handle is closed first because the build deletes and recreates the file under the same
  // name.
  if (set.plu_index) set.plu_index->Close();
  SortedIndex index = BuildSortedIndex(lib, build);
  set.IndexCount = index.IndexCount;
  // With no file handed back, plu_index stays closed or null, so the caller must check the result
  // before searching.
  if (index.file) {
    set.plu_index = platform::RecordFile<costing::PluConceptIndexRecord>(std::move(index.file));
  }

  PluIndexBuildOutcome outcome;
  outcome.IndexCount = index.IndexCount;
  outcome.sort_status = index.sort_status;
  outcome.result = index.result;
  return outcome;
}

bool SearchPluIndex(common::ModuleState& state, platform::RandomFile& index, int index_count,
                    std::string_view plu, costing::PluConceptIndexRecord* found) {
  const std::string* bytes = SearchSortedIndex(index, index_count, FivePlu(plu));
  state.ResultFlag = bytes != nullptr ? 1 : 0;
  // Decoding at the file's own record length lets one search serve both the 14-byte and the
  // 21-byte index. On a miss, *found keeps its former contents.
  if (bytes != nullptr && found != nullptr) {
    *found = costing::PluConceptIndexRecord::Decode(*bytes, index.record_length());
  }
  return bytes != nullptr;
}

bool SearchPluIndex(common::ModuleState& state, costing::MasterFileSet& set, std::string_view plu,
                    costing::PluConceptIndexRecord* found) {
  return SearchPluIndex(state, *set.plu_index, set.IndexCount, plu, found);
}

SortedIndexTable LoadPluIndex(costing::MasterFileSet& set) {
  return SortedIndexTable::Load(*set.plu_index, set.IndexCount, kPluKeyLength);
}

bool SearchPluIndex(common::ModuleState& state, const SortedIndexTable& index, std::string_view plu,
                    costing::PluConceptIndexRecord* found) {
  // A PLU of exactly five bytes is searched as it stands, which saves building a string. The
  // padded temporary lives until the end of this statement, long enough for the search.
  const char* bytes =
      plu.size() == size_t{kPluKeyLength} ? index.Search(plu) : index.Search(FivePlu(plu));
  state.ResultFlag = bytes != nullptr ? 1 : 0;
  if (bytes != nullptr && found != nullptr) {
    *found = costing::PluConceptIndexRecord::Decode(std::string_view(bytes, index.record_length()),
                                                    index.record_length());
  }
  return bytes != nullptr;
}

}  // namespace dayinterface
