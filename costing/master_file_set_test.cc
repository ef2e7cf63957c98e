/*
 * Runs the file set against a fake file system that holds a configuration record and a parameter
 * record. The tests follow the set's life: opening in a fixed order, loading the start-up state,
 * and writing back the sales date or a concept. The write tests compare complete byte images, so
 * damage to bytes outside the changed fields shows up as well.
 */
#include "costing/master_file_set.h"

#include <gtest/gtest.h>

#include "costing/test_site.h"

namespace costing {
namespace {

using namespace costing::testing;

class MasterFileSetTest : public ::testing::Test {
 protected:
  MasterFileSetTest() {
    PutRecord(files, "CORVAN.DWK", 72, 1, ConfigurationBytes());
    Bytes parameters = ParameterBytes();
    // Positions count from 1 and both ends are included. The patterned stretches lie between and
    // behind the fields set below (260 is the first number, 512 the last byte), so a write that
    // blanks them is noticed.
    parameters.Pattern(60, 259).Pattern(328, 512);
    parameters.RawText(1, 35, "EL  PATIO DE LA ABUELA");
    parameters.Float(260, 5).Float(264, 10).Float(268, 15).Float(314, 16);
    parameters.RawText(272, "XY").RawText(274, "SI").RawText(276, "NO").RawText(278, "260301");
    // The ten options fill 318 to 327. Option k is the k-th character, so options 1 and 4 are '1',
    // 6 is '2' and 3 is blank.
    parameters.RawText(295, "K").RawText(318, "11 1 2    ");
    PutRecord(files, kParameterMaster, 512, 1, parameters);
  }

  platform::FakeFileSystem files;
};

TEST_F(MasterFileSetTest, OpensTheSetInOrder) {
  MasterFileSet set = OpenMasterFileSet(files, Dcpqtx3FileOptions());
  const std::vector<std::string> expected = {"CORVAN.DWK", "INGABC.DAT", "PARABC.DAT", "SUBABC.DAT",
                                             "CONABC.DAT", "CUAABC.DAT", "COMABC.DAT", "LCCABC.DAT",
                                             "VPLABC.DAT", "LCIABC.DAT", "TITABC.QTX", "TSAABC.QTX",
                                             "PLCABC.QTX"};
  // CUAABC.DAT, the fourth master, appears in the list although the set has no member for it: it
  // is opened in its turn and closed before the set is returned.
  EXPECT_EQ(files.opened, expected);
  EXPECT_EQ(set.MasterName(3), "C:CONABC.DAT");
  EXPECT_EQ(set.ingredients->record_length(), 123);
  EXPECT_EQ(set.parameters->record_length(), 512);
  EXPECT_EQ(set.sub_recipes->record_length(), 270);
  EXPECT_EQ(set.concepts->record_length(), 673);
  EXPECT_EQ(set.composites->record_length(), 270);
  EXPECT_EQ(set.lcc->record_length(), 941);
  EXPECT_EQ(set.vpl->record_length(), 936);
  EXPECT_EQ(set.lci->record_length(), 936);
  EXPECT_EQ(set.tit->record_length(), 20);
  EXPECT_EQ(set.tsa->record_length(), 4);
  EXPECT_EQ(set.plu_index->record_length(), 14);
  // Opening alone does not close the configuration file; ReadParameterRecord does, as the load
  // test below checks.
  EXPECT_TRUE(set.configuration_file->is_open());
}

TEST_F(MasterFileSetTest, OnlyTheDerivedFilesAskedFor) {
  MasterFileOptions options;
  options.lcc = true;
  options.plu_index = true;
  options.plu_index_record_length = 21;
  MasterFileSet set = OpenMasterFileSet(files, options);
  // One configuration file, six masters, LCC and the index make nine.
  EXPECT_EQ(files.opened.size(), 9u);
  EXPECT_EQ(files.opened.back(), "PLCABC.QTX");
  EXPECT_EQ(set.plu_index->record_length(), 21);
  EXPECT_EQ(set.vpl, nullptr);
  EXPECT_EQ(set.tsa, nullptr);
}

TEST_F(MasterFileSetTest, ParameterValuesGoToTheStartupState) {
  MasterFileSet set = OpenMasterFileSet(files, Dcpqtx3FileOptions());
  common::StartupState state;
  ReadParameterRecord(set, state);
  // The field was stored padded to 35 characters. The blanks at its end go, while the double blank
  // inside the name stays.
  EXPECT_EQ(state.CompanyName, "EL  PATIO DE LA ABUELA");
  EXPECT_EQ(state.CodeStructure, kTestCodeStructure);
  EXPECT_EQ(state.MasterFileNames[0], "C:INGABC.DAT");
  EXPECT_EQ(state.MasterFileNames[5], "C:COMABC.DAT");
  EXPECT_EQ(state.UhPercent, 5);
  EXPECT_EQ(state.IndPercent, 10);
  EXPECT_EQ(state.CostTaxPercent, 15);
  EXPECT_EQ(state.ParameterSwitch1, "XY");
  EXPECT_EQ(state.OmitDescriptionLines, "SI");
  EXPECT_EQ(state.UseStoredCost, "NO");
  // The values beyond the common state stay in the set.
  EXPECT_EQ(set.parameter_record.SalesTaxPercent, 16);
  EXPECT_EQ(set.parameter_record.ReportClassSelector, 'K');
  EXPECT_EQ(set.parameter_record.ReportOption(1), '1');
  EXPECT_EQ(set.parameter_record.ReportOption(4), '1');
  EXPECT_EQ(set.parameter_record.ReportOption(6), '2');
  EXPECT_FALSE(set.configuration_file->is_open());
}

TEST(LoadedCompanyNameTest, OnlyTrailingBlanksGo) {
  EXPECT_EQ(LoadedCompanyName("LA  FONDA   "), "LA  FONDA");
  EXPECT_EQ(LoadedCompanyName(std::string(35, ' ')), std::string(35, ' '));
  EXPECT_EQ(LoadedCompanyName("  X"), "  X");
}

// ReadParameterRecord is not called here, so storing the date must work on a set that has only
// been opened. The expected image is the old one with the six bytes from 278 replaced.
TEST_F(MasterFileSetTest, StoringTheSalesDateKeepsEveryOtherByte) {
  std::string before = files.Contents(kParameterMaster);
  MasterFileSet set = OpenMasterFileSet(files, MasterFileOptions{});
  StoreLastSalesDate(set, "260307");
  std::string after = files.Contents(kParameterMaster);
  Bytes expected(before);
  expected.RawText(278, "260307");
  EXPECT_EQ(after, expected.str());
}

TEST_F(MasterFileSetTest, ConceptWriteBackKeepsEveryOtherByte) {
  ConceptSpec spec;
  Bytes bytes(ConceptBytes(spec));
  // Fills stretches around the two fields changed below: the cost occupies 634 to 641 and the
  // price 666 to 673, the record's last eight bytes.
  bytes.Pattern(580, 617).Pattern(626, 633).Pattern(642, 657);
  PutRecord(files, kConceptMaster, 673, 3, bytes);
  MasterFileSet set = OpenMasterFileSet(files, MasterFileOptions{});
  // The arrow reaches the underlying random file, whose Get returns raw bytes, so the record is
  // decoded by hand.
  ConceptRecord concept_record = ConceptRecord::Decode(set.concepts->Get(3));
  concept_record.NetUnitPrice = 9.5;
  concept_record.StoredRecipeCost = 3.25;
  WriteConceptBack(set, 3, concept_record);
  Bytes expected(bytes.str());
  expected.Double(666, 9.5).Double(634, 3.25);
  // Record numbers start at 1, so record 3 begins at offset 2 x 673 = 1346.
  EXPECT_EQ(files.Contents(kConceptMaster).substr(2 * 673, 673), expected.str());
}

// Reading record 1 of an empty file does not fail but yields zeros. A structure of twelve zeros
// passes the damage check, so loading goes through to the end.
TEST_F(MasterFileSetTest, EmptyParameterFileLoadsZeros) {
  files.Contents(kParameterMaster).clear();
  MasterFileSet set = OpenMasterFileSet(files, MasterFileOptions{});
  common::StartupState state;
  // Filled with a value other than 0, so the zeros expected below must have been written by the
  // load.
  state.CodeStructure.fill(7);
  ReadParameterRecord(set, state);
  EXPECT_EQ(state.CodeStructure, (std::array<int, 12>{}));
  EXPECT_EQ(state.UhPercent, 0);
}

TEST_F(MasterFileSetTest, DateFileIsNamedFromTheIngredientMasterExtension) {
  EXPECT_EQ(DateFileName("C:INGABC.DAT"), "FECHA.DAT");
  EXPECT_EQ(DateFileName("C:INGABC"), "FECHA");
  // No set is open at this point; the name comes from the configuration record that the fixture
  // stored.
  auto date_file = OpenDateFile(files);
  EXPECT_EQ(date_file->record_length(), 11);
  EXPECT_EQ(files.opened.back(), "FECHA.DAT");
}

}  // namespace
}  // namespace costing
