/*
 * Opens the cost system's files as one set and moves the parameter record's values into the
 * start-up state. Control runs from the configuration record, which supplies the master names, to
 * the masters and then to the derived files, whose names are built from the master names.
 * OpenMasterFileSet has to come first; ReadParameterRecord then checks the code structure, fills
 * the state and closes the configuration file. The write functions need only an open set. Opens
 * and deletes run inside platform::Attempt with the caller's source location, so a failure is
 * reported for the place that asked.
 */
#include "costing/master_file_set.h"

#include <source_location>

#include "costing/item_codes.h"
#include "platform/coding.h"
#include "platform/runtime_error.h"

namespace costing {

std::unique_ptr<platform::RandomFile> OpenRecordFile(platform::FileSystem& files,
                                                     std::string_view dos_name, int record_length,
                                                     std::source_location where) {
  return platform::Attempt(where, [&] { return files.OpenRandom(dos_name, record_length, where); });
}

void DeleteFileIfExists(platform::FileSystem& files, std::string_view dos_name,
                        std::source_location where) {
  // The existence test is inside the attempted action, so it is made again if the action is
  // repeated.
  platform::Attempt(where, [&] {
    if (files.Exists(dos_name)) files.Delete(dos_name, where);
  });
}

// plu_index_record_length is left at its default, PluConceptIndexRecord::kLength.
MasterFileOptions Dcpqtx3FileOptions() {
  MasterFileOptions options;
  options.lcc = options.vpl = options.lci = options.tit = options.tsa = true;
  options.plu_index = true;
  return options;
}

// Each derived file takes its name from one particular master, so MasterFileNames must be filled
// before this is called.
std::string MasterFileSet::DerivedName(DerivedFile file) const {
  return DerivedFileName(MasterName(DerivedFileMaster(file)), file);
}

MasterFileSet OpenMasterFileSet(platform::FileSystem& files, const MasterFileOptions& options) {
  MasterFileSet set;
  set.configuration_file = OpenRecords<ConfigurationRecord>(files, kConfigurationFileName);
  set.configuration = set.configuration_file.Get(1);
  // Must come before every open below, since MasterName and DerivedName read this array.
  set.MasterFileNames = set.configuration.MasterNames();

  // The order is 1, 5, 2, 3, 4, 6 and not numeric; the tests compare the whole sequence of opened
  // names.
  set.ingredients = OpenRecords<IngredientRecord>(files, MasterFileName(set.MasterName(1)));
  set.parameters = OpenRecords<ParameterRecord>(files, MasterFileName(set.MasterName(5)));
  set.sub_recipes =
      OpenRecords<RecipeRecord>(files, MasterFileName(set.MasterName(2)), kSubRecipeRecordLength);
  set.concepts = OpenRecords<ConceptRecord>(files, MasterFileName(set.MasterName(3)));
  // The fourth master belongs to the cost system; it is opened with the set
  // as the other systems expect, and closed once the set is open.
  auto fourth = OpenRecordFile(files, MasterFileName(set.MasterName(4)), kFourthMasterRecordLength);
  set.composites = OpenRecords<RecipeRecord>(files, MasterFileName(set.MasterName(6)),
                                             kCompositeRecipeRecordLength);

  // A file that is not asked for leaves its member empty, so code using the set must know which
  // options it was opened with.
  if (options.lcc) {
    set.lcc = OpenRecords<ConceptCentreSalesRecord>(files, set.DerivedName(DerivedFile::kLcc));
  }
  if (options.vpl) {
    set.vpl = OpenRecords<ConceptLocationSalesRecord>(files, set.DerivedName(DerivedFile::kVpl));
  }
  if (options.lci) {
    set.lci = OpenRecords<IngredientWarehouseUseRecord>(files, set.DerivedName(DerivedFile::kLci));
  }
  if (options.tit) {
    set.tit = OpenRecordFile(files, set.DerivedName(DerivedFile::kTit), kTitleRecordLength);
  }
  if (options.tsa) {
    set.tsa = OpenRecords<TerminalRoutingRecord>(files, set.DerivedName(DerivedFile::kTsa));
  }
  // Stored before the index is opened, because OpenPluConceptIndex takes the length from the set.
  // It is stored even without the index, so that a later open uses the right length.
  set.plu_index_record_length = options.plu_index_record_length;
  if (options.plu_index) OpenPluConceptIndex(files, set);
  fourth->Close();
  return set;
}

void OpenPluConceptIndex(platform::FileSystem& files, MasterFileSet& set) {
  // Any earlier handle is closed before the file is opened again. On the call from
  // OpenMasterFileSet the member has not been opened yet. IndexCount is not touched here.
  set.plu_index.Close();
  set.plu_index = OpenRecords<PluConceptIndexRecord>(files, set.DerivedName(DerivedFile::kPlc),
                                                     set.plu_index_record_length);
}

std::string LoadedCompanyName(std::string_view stored) {
  std::string_view trimmed = platform::TrimRight(stored);
  // Without this case a name of 35 blanks would shrink to an empty string and lose its width.
  if (trimmed.empty()) return std::string(stored);
  return std::string(trimmed);
}

void ReadParameterRecord(MasterFileSet& set, common::StartupState& state) {
  // The set keeps the record even if the check below finds damage; the start-up state is written
  // only after that check.
  set.parameter_record = set.parameters.Get(1);
  const ParameterRecord& p = set.parameter_record;
  CodeStructureValues structure;
  for (int i = 0; i < 12; ++i) structure[i] = p.CodeStructure[i];
  // A damaged structure ends the run through the error handler here,
  // before any walk over it writes a record.
  if (std::string damage = CodeStructureDamage(structure); !damage.empty()) {
    const std::source_location where = std::source_location::current();
    // The error is thrown inside Attempt so that it reaches the handler like a failed file
    // operation, with the file, record 1 and the damage text attached.
    platform::Attempt(where, [&] {
      platform::RunTimeError error(platform::kSubscriptOutOfRange, "Subscript out of range", where);
      error.Involving("file", set.parameters->name(), set.parameters->host_path())
          .AtRecord(1)
          .Because(damage);
      throw error;
    });
  }
  state.MasterFileNames = set.MasterFileNames;
  state.CompanyName = LoadedCompanyName(p.CompanyName);
  state.CodeStructure = structure;
  state.UhPercent = p.UhPercent;
  state.IndPercent = p.IndPercent;
  state.CostTaxPercent = p.CostTaxPercent;
  state.ParameterSwitch1 = p.ParameterSwitch1;
  state.OmitDescriptionLines = p.OmitDescriptionLines;
  state.UseStoredCost = p.UseStoredCost;
  set.configuration_file.Close();
}

void StoreLastSalesDate(MasterFileSet& set, std::string_view sales_date) {
  // The record is read afresh instead of taken from parameter_record, so the write carries the
  // file's present contents and changes nothing but the date.
  ParameterRecord record = set.parameters.Get(1);
  record.LastSalesDate = sales_date;
  set.parameters.Put(1, record);
  // The date as the field holds it (cut or padded to its width).
  set.parameter_record.LastSalesDate = ParameterRecord::Decode(record.Encode()).LastSalesDate;
}

// Writes the whole record. Bytes changed in the file since this record was read are overwritten
// with the older ones; the overload for ConceptSaleFields avoids that.
void WriteConceptBack(MasterFileSet& set, int64_t record_number, const ConceptRecord& record) {
  set.concepts.Put(record_number, record);
}

void WriteConceptBack(MasterFileSet& set, int64_t record_number, const ConceptSaleFields& record) {
  set.concepts.PutFields(record_number, record);
}

std::string DateFileName(std::string_view master_name_1) {
  std::string name = MasterFileName(master_name_1);
  // In "C:INGABC.DAT" characters 9-12 are ".DAT", which gives "FECHA.DAT"; with no extension only
  // "FECHA" remains. substr throws if the name has fewer than 8 characters.
  return "FECHA" + std::string(platform::TrimRight(name.substr(8, 4)));
}

// Works without a MasterFileSet: it reads the configuration through a handle of its own and closes
// that before opening the date file.
std::unique_ptr<platform::RandomFile> OpenDateFile(platform::FileSystem& files) {
  auto configuration_file = OpenRecords<ConfigurationRecord>(files, kConfigurationFileName);
  ConfigurationRecord configuration = configuration_file.Get(1);
  configuration_file.Close();
  return OpenRecordFile(files, DateFileName(configuration.MasterName1), kDateFileRecordLength);
}

}  // namespace costing
