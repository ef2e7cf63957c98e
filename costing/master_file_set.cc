#include "costing/master_file_set.h"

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
  platform::Attempt(where, [&] {
    if (files.Exists(dos_name)) files.Delete(dos_name, where);
  });
}

MasterFileOptions Dcpqtx3FileOptions() {
  MasterFileOptions options;
  options.lcc = options.vpl = options.lci = options.tit = options.tsa = true;
  options.plu_index = true;
  return options;
}

std::string MasterFileSet::DerivedName(DerivedFile file) const {
  return DerivedFileName(MasterName(DerivedFileMaster(file)), file);
}

MasterFileSet OpenMasterFileSet(platform::FileSystem& files, const MasterFileOptions& options) {
  MasterFileSet set;
  set.configuration_file =
      OpenRecordFile(files, kConfigurationFileName, ConfigurationRecord::kLength);
  set.configuration = ConfigurationRecord::Decode(set.configuration_file->Get(1));
  set.MasterFileNames = set.configuration.MasterNames();

  set.ingredients =
      OpenRecordFile(files, MasterFileName(set.MasterName(1)), kIngredientRecordLength);
  set.parameters = OpenRecordFile(files, MasterFileName(set.MasterName(5)), kParameterRecordLength);
  set.sub_recipes =
      OpenRecordFile(files, MasterFileName(set.MasterName(2)), kSubRecipeRecordLength);
  set.concepts = OpenRecordFile(files, MasterFileName(set.MasterName(3)), kConceptRecordLength);
  // The fourth master belongs to the cost system; it is opened with the set
  // as the other systems expect, and closed once the set is open.
  auto fourth = OpenRecordFile(files, MasterFileName(set.MasterName(4)), kFourthMasterRecordLength);
  set.composites =
      OpenRecordFile(files, MasterFileName(set.MasterName(6)), kCompositeRecipeRecordLength);

  if (options.lcc) {
    set.lcc = OpenRecordFile(files, set.DerivedName(DerivedFile::kLcc),
                             ConceptCentreSalesRecord::kLength);
  }
  if (options.vpl) {
    set.vpl =
        OpenRecordFile(files, set.DerivedName(DerivedFile::kVpl), CentreDayMonthTotals::kLength);
  }
  if (options.lci) {
    set.lci =
        OpenRecordFile(files, set.DerivedName(DerivedFile::kLci), CentreDayMonthTotals::kLength);
  }
  if (options.tit) {
    set.tit = OpenRecordFile(files, set.DerivedName(DerivedFile::kTit), kTitleRecordLength);
  }
  if (options.tsa) {
    set.tsa =
        OpenRecordFile(files, set.DerivedName(DerivedFile::kTsa), TerminalRoutingRecord::kLength);
  }
  set.plu_index_record_length = options.plu_index_record_length;
  if (options.plu_index) OpenPluConceptIndex(files, set);
  fourth->Close();
  return set;
}

void OpenPluConceptIndex(platform::FileSystem& files, MasterFileSet& set) {
  if (set.plu_index) set.plu_index->Close();
  set.plu_index =
      OpenRecordFile(files, set.DerivedName(DerivedFile::kPlc), set.plu_index_record_length);
}

std::string LoadedCompanyName(std::string_view stored) {
  std::string_view trimmed = platform::TrimRight(stored);
  if (trimmed.empty()) return std::string(stored);
  return std::string(trimmed);
}

void ReadParameterRecord(MasterFileSet& set, common::StartupState& state) {
  set.parameter_record = ParameterRecord::Decode(set.parameters->Get(1));
  const ParameterRecord& p = set.parameter_record;
  state.MasterFileNames = set.MasterFileNames;
  state.CompanyName = LoadedCompanyName(p.CompanyName);
  for (int i = 0; i < 12; ++i) state.CodeStructure[i] = p.CodeStructure[i];
  state.UhPercent = p.UhPercent;
  state.IndPercent = p.IndPercent;
  state.CostTaxPercent = p.CostTaxPercent;
  state.ParameterSwitch1 = p.ParameterSwitch1;
  state.OmitDescriptionLines = p.OmitDescriptionLines;
  state.UseStoredCost = p.UseStoredCost;
  if (set.configuration_file) set.configuration_file->Close();
}

void StoreLastSalesDate(MasterFileSet& set, std::string_view sales_date) {
  std::string record = set.parameters->Get(1);
  platform::PutText(&record, 278, 6, sales_date);
  set.parameters->Put(1, record);
  set.parameter_record.LastSalesDate = platform::GetText(record, 278, 6);
}

void WriteConceptBack(MasterFileSet& set, int64_t record_number, const ConceptRecord& record) {
  set.concepts->Put(record_number, record.Encode());
}

std::string DateFileName(std::string_view master_name_1) {
  std::string name = MasterFileName(master_name_1);
  return "FECHA" + std::string(platform::TrimRight(name.substr(8, 4)));
}

std::unique_ptr<platform::RandomFile> OpenDateFile(platform::FileSystem& files) {
  auto configuration_file =
      OpenRecordFile(files, kConfigurationFileName, ConfigurationRecord::kLength);
  ConfigurationRecord configuration = ConfigurationRecord::Decode(configuration_file->Get(1));
  configuration_file->Close();
  return OpenRecordFile(files, DateFileName(configuration.MasterName1), kDateFileRecordLength);
}

}  // namespace costing
