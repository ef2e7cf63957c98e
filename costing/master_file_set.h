// The cost system's file set as the day interfaces open it: "CORVAN.DWK",
// the six master files, the derived files a program asks for and the
// PLU-to-concept index; the start-up values of the parameter record; and
// the two writes the suite makes into the masters (the last sales date,
// a concept's cost and price).
#ifndef COSTING_MASTER_FILE_SET_H_
#define COSTING_MASTER_FILE_SET_H_

#include <array>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "common/module_state.h"
#include "costing/day_records.h"
#include "costing/file_names.h"
#include "costing/master_records.h"
#include "platform/file_system.h"
#include "platform/random_file.h"
#include "platform/record_file.h"

namespace costing {

// Opens a random file through the program's error handler (a failed open
// is tried again or ends the program as the handler decides).
std::unique_ptr<platform::RandomFile> OpenRecordFile(
    platform::FileSystem& files, std::string_view dos_name, int record_length,
    std::source_location where = std::source_location::current());
// The same as a file of records of type R.
template <class R>
platform::RecordFile<R> OpenRecords(platform::FileSystem& files, std::string_view dos_name,
                                    int record_length = R::kLength,
                                    std::source_location where = std::source_location::current()) {
  return platform::RecordFile<R>(OpenRecordFile(files, dos_name, record_length, where));
}
// Deletes a file through the handler; a missing file is not an error.
void DeleteFileIfExists(platform::FileSystem& files, std::string_view dos_name,
                        std::source_location where = std::source_location::current());

// The derived files that a program opens with the set, in this order.
struct MasterFileOptions {
  bool lcc = false;  // concept accumulator by consumption centre
  bool vpl = false;  // concept accumulator by location
  bool lci = false;  // ingredient use by warehouse
  bool tit = false;  // titles
  bool tsa = false;  // terminal routing
  bool plu_index = false;
  int plu_index_record_length = PluConceptIndexRecord::kLength;  // 14 or 21
};

// The set of DCPQTX3: LCC, VPL, LCI, TIT, TSA and the 14-byte index.
MasterFileOptions Dcpqtx3FileOptions();

// Record lengths of the derived files.
inline constexpr int kTitleRecordLength = 20;  // opened, never read by the day interfaces

struct MasterFileSet {
  ConfigurationRecord configuration;
  // The six names as stored (index k - 1 for MasterName k).
  std::array<std::string, 6> MasterFileNames;

  // Open until ReadParameterRecord has loaded the values.
  platform::RecordFile<ConfigurationRecord> configuration_file;
  platform::RecordFile<IngredientRecord> ingredients;  // master 1
  platform::RecordFile<RecipeRecord> sub_recipes;      // master 2
  platform::RecordFile<ConceptRecord> concepts;        // master 3
  platform::RecordFile<ParameterRecord> parameters;    // master 5
  platform::RecordFile<RecipeRecord> composites;       // master 6
  platform::RecordFile<ConceptCentreSalesRecord> lcc;
  platform::RecordFile<ConceptLocationSalesRecord> vpl;
  platform::RecordFile<IngredientWarehouseUseRecord> lci;
  std::unique_ptr<platform::RandomFile> tit;
  platform::RecordFile<TerminalRoutingRecord> tsa;
  platform::RecordFile<PluConceptIndexRecord> plu_index;
  int plu_index_record_length = PluConceptIndexRecord::kLength;
  // Records written by the last index build (the search works on it).
  int IndexCount = 0;

  // Record 1 of the parameter file as ReadParameterRecord found it; the
  // values beyond the common start-up state (SalesTaxPercent,
  // ReportClassSelector, ReportOption(k)) are read from here.
  ParameterRecord parameter_record;

  // The name of a derived file of this set.
  std::string DerivedName(DerivedFile file) const;
  // MasterName k (1-6) as stored.
  const std::string& MasterName(int k) const { return MasterFileNames[k - 1]; }
};

// Reads record 1 of "CORVAN.DWK" (record length 72) and keeps the six
// names, opens the masters 1, 5, 2, 3, 4 and 6 with their record lengths,
// the derived files of options, then closes the fourth master again.
// "CORVAN.DWK" stays open until ReadParameterRecord.
MasterFileSet OpenMasterFileSet(platform::FileSystem& files, const MasterFileOptions& options);

// Opens (again) the PLU-to-concept index of the set with its record length.
void OpenPluConceptIndex(platform::FileSystem& files, MasterFileSet& set);

// Reads record 1 of the parameter file into set.parameter_record and fills
// the start-up values: the six master names, CompanyName without trailing
// blanks (35 blanks stay 35 blanks), CodeStructure, UhPercent, IndPercent,
// CostTaxPercent, ParameterSwitch1, OmitDescriptionLines, UseStoredCost.
// Then closes "CORVAN.DWK".
void ReadParameterRecord(MasterFileSet& set, common::StartupState& state);

// The company name as loaded: cut after its last non-blank character; a
// name of blanks only stays as it is.
std::string LoadedCompanyName(std::string_view stored);

// Reads record 1 of the parameter file, puts sales_date into LastSalesDate
// and writes it back; every other byte stays.
void StoreLastSalesDate(MasterFileSet& set, std::string_view sales_date);

// Writes a concept record back under its record number, every byte as read
// except the named fields (NetUnitPrice, StoredRecipeCost, ...).
void WriteConceptBack(MasterFileSet& set, int64_t record_number, const ConceptRecord& record);
// The same for the fields of a view: only they are written, the record's
// other bytes stay as the file holds them.
void WriteConceptBack(MasterFileSet& set, int64_t record_number, const ConceptSaleFields& record);

// The date file of the cost system: "FECHA" followed by characters 9-12 of
// MasterName1 (read from "CORVAN.DWK", which is closed again), records of a
// 6-character date and a 5-character field.
inline constexpr int kDateFileRecordLength = 11;
std::string DateFileName(std::string_view master_name_1);
std::unique_ptr<platform::RandomFile> OpenDateFile(platform::FileSystem& files);

}  // namespace costing

#endif  // COSTING_MASTER_FILE_SET_H_
