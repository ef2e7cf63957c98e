#include "dayinterface/plu_index.h"

#include <cstring>

#include "common/library.h"
#include "common/number_format.h"
#include "common/progress.h"
#include "costing/item_codes.h"
#include "costing/master_file_set.h"
#include "dayinterface/day_notices.h"
#include "platform/runtime_error.h"

namespace dayinterface {

namespace {

const char kBuildNotice[] = "Creando indice PLU-CONCEPTO, favor de esperar...";
const char kSortNotice[] = "Ordenando indice PLU-CONCEPTO, favor de esperar...";
const char kSortFailedMessage[] =
    "*** ERROR AL ORDENAR ARCHIVO INDICE PLU/CONCEPTO...VERFIFIQUE QUE HAYA ESPACIO SUFICIENTE";
const char kBlankPlu[] = "     ";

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

// -1, 0, 1 as a is below, equal to or above b, byte by byte unsigned.
int ComparePlu(std::string_view a, std::string_view b) {
  int n = std::memcmp(a.data(), b.data(), 5);
  return n < 0 ? -1 : n > 0 ? 1 : 0;
}

std::string FivePlu(std::string_view plu) {
  std::string five(plu.substr(0, 5));
  five.resize(5, ' ');
  return five;
}

}  // namespace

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
  std::string f(index_name);
  std::string length = std::to_string(record_length);
  std::string last_two = std::to_string(record_length - 1);
  return "2\\1\\0\\0\\" + f + "\\" + f + "\\0\\" + length + "\\N\\N\\0\\1\\5\\A\\H\\0\\Y\\D\\" +
         last_two + "\\2\\I\\E\\0\\0";
}

void ShowSortFailure(common::Library& lib, int status) {
  lib.PrintLine();
  lib.PrintLine(std::string(kSortFailedMessage) +
                common::PlainNumber(status, common::NumberPrecision::kSingle));
}

PluIndexBuildOutcome BuildPluConceptIndex(common::Library& lib, costing::MasterFileSet& set,
                                          const PluIndexBuildSpec& spec) {
  PluIndexBuildOutcome outcome;
  platform::FileSystem& files = lib.env().files();
  ShowStepNotice(lib, common::Library::T(kBuildNotice), true, spec.status_row);

  // The index of the previous run goes, even when the new one ends empty.
  std::string index_name = set.DerivedName(costing::DerivedFile::kPlc);
  set.plu_index_record_length = spec.record_length;
  if (set.plu_index) set.plu_index->Close();
  costing::DeleteFileIfExists(files, index_name);
  costing::OpenPluConceptIndex(files, set);
  set.IndexCount = 0;

  const common::ModuleState& state = lib.state;
  int64_t total = costing::ConceptRecordCount(state.CodeStructure);
  common::RecordWalk walk(
      lib, common::PercentProgress(65, "###.##%", total, spec.status_row.figure_colour()));
  for (int64_t n = 1; n <= total; ++n) {
    costing::ConceptRecord concept_record = set.concepts.Get(n);
    if (walk.Cancelled(n)) {
      outcome.result = PluIndexBuildResult::kCancelled;
      outcome.IndexCount = set.IndexCount;
      return outcome;
    }
    if (concept_record.IsDeleted()) continue;
    costing::ConceptCentreSalesRecord sales_record = set.lcc.Get(n);
    if (HasNoPlu(sales_record.ConceptPlu)) continue;
    ++set.IndexCount;
    common::ShowProgressFigure(
        lib, 59, common::FormatPicture("#####", {static_cast<double>(set.IndexCount)}),
        spec.status_row.figure_colour());
    costing::PluConceptIndexRecord record =
        spec.make_record ? spec.make_record(n, concept_record, sales_record)
                         : DefaultIndexRecord(spec.record_length, n, concept_record, sales_record);
    record.record_length = spec.record_length;
    set.plu_index.Put(set.IndexCount, record);
  }
  outcome.IndexCount = set.IndexCount;

  ShowStepNotice(lib, common::Library::T(kSortNotice), true, spec.status_row);
  set.plu_index->Close();
  platform::SortResult sorted =
      lib.env().sort_kit().Sort(PluIndexSortSpecification(index_name, spec.record_length));
  outcome.sort_status = sorted.status;
  if (sorted.status != 0) {
    ShowSortFailure(lib, sorted.status);
    outcome.result = PluIndexBuildResult::kSortFailed;
    return outcome;
  }
  costing::OpenPluConceptIndex(files, set);
  return outcome;
}

bool SearchPluIndex(common::ModuleState& state, platform::RandomFile& index, int index_count,
                    std::string_view plu, costing::PluConceptIndexRecord* found) {
  std::string key = FivePlu(plu);
  int low = 1, high = index_count;
  while (low <= high) {
    int middle = (low + high) / 2;
    const std::string& bytes = index.Get(middle);
    int order = ComparePlu(key, bytes);
    if (order == 0) {
      state.ResultFlag = 1;
      if (found != nullptr)
        *found = costing::PluConceptIndexRecord::Decode(bytes, index.record_length());
      return true;
    }
    if (order < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  state.ResultFlag = 0;
  return false;
}

bool SearchPluIndex(common::ModuleState& state, costing::MasterFileSet& set, std::string_view plu,
                    costing::PluConceptIndexRecord* found) {
  return SearchPluIndex(state, *set.plu_index, set.IndexCount, plu, found);
}

}  // namespace dayinterface
