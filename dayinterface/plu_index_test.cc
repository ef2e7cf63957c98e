/*
 * Checks the PLU index end to end on fake files: the sort text, the bytes of the built file, the
 * searches, the cancel and sort-failure exits, and the hook that makes records. One small set of
 * concepts, written by WriteSite, serves the tests that build an index, and its rows are chosen so
 * that five of seven are indexed. The fixture writes the site in its constructor but opens it only
 * in Open, so a test can change files before the set reads them. Expected records are assembled
 * byte by byte, apart from the code under test.
 */
#include "dayinterface/plu_index.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "common/library.h"
#include "costing/master_file_set.h"
#include "costing/test_site.h"
#include "platform/cp437.h"
#include "platform/env.h"
#include "tests/support/day_records.h"

namespace dayinterface {
namespace {

using namespace costing::testing;

TEST(PluIndexSortSpecificationTest, BothRecordLengths) {
  // The last two bytes move with the length, so the clause on them starts at byte 13 for 14-byte
  // records and at byte 20 for 21-byte ones. The key stays at bytes 1 to 5.
  EXPECT_EQ(PluIndexSortSpecification("PLCABC.QTX", 14),
            "2\\1\\0\\0\\PLCABC.QTX\\PLCABC.QTX\\0\\14\\N\\N\\0\\1\\5\\A\\H\\0\\Y\\D\\13\\2\\I\\E"
            "\\0\\0");
  EXPECT_EQ(PluIndexSortSpecification("C:PLCABC.QTX", 21),
            "2\\1\\0\\0\\C:PLCABC.QTX\\C:PLCABC.QTX\\0\\21\\N\\N\\0\\1\\5\\A\\H\\0\\Y\\D\\20\\2\\I"
            "\\E\\0\\0");
}

// The code of concept record n with 20 items per group.
std::string ConceptCode(int n) {
  char code[16];
  // Record 1 gives "6010001", record 20 gives "6010020", and record 21 starts the next group as
  // "6020001".
  snprintf(code, sizeof code, "6%02d%04d", (n - 1) / 20 + 1, (n - 1) % 20 + 1);
  return code;
}

void WriteSite(platform::FakeFileSystem& files) {
  costing::testing::PutRecord(files, "CORVAN.DWK", 72, 1, costing::testing::ConfigurationBytes());
  costing::testing::PutRecord(files, costing::testing::kParameterMaster, 512, 1,
                              costing::testing::ParameterBytes());
  struct Entry {
    int n;
    const char* plu;
    uint8_t status;
  };
  // Each row has its purpose: 1 and 22 share a PLU, 2 has a short PLU padded with blanks, 3 is
  // deleted and 4 has no PLU. The first byte of 21 is above 127, so it sorts last only when bytes
  // are compared as unsigned. Rows 1, 2, 5, 21 and 22 reach the index.
  const Entry entries[] = {
      {1, "00012", 0},
      {2, "1    ", 0},
      {3, "00001", 255},
      {4, "     ", 0},
      {5, "00005", 0},
      {21,
       "\xE9"
       "0001",
       0},
      {22, "00012", 0},
  };
  for (const Entry& e : entries) {
    costing::testing::ConceptSpec spec;
    spec.code = ConceptCode(e.n);
    spec.status = e.status;
    costing::testing::PutRecord(files, costing::testing::kConceptMaster, 673, e.n,
                                costing::testing::ConceptBytes(spec));
    // Both files are written under the same record number, since the build pairs a concept with
    // its accumulator record by number alone.
    costing::testing::PutRecord(files, "C:LCCABC.DAT", 941, e.n,
                                test_support::CentreSalesBytes(e.plu));
  }
  // Records 6-20 of both files are the zero bytes of records never written,
  // and 23-40 lie past the ends: they hold no PLU.
}

class PluIndexTest : public ::testing::Test {
 protected:
  PluIndexTest() : fake(), files(*fake.files), lib(*fake.env, common::Edition::kA) {
    WriteSite(files);
  }

  // Reading the parameter record fills the code structure in lib.state, from which the build takes
  // the number of concepts to visit. It must therefore come before any build.
  void Open() {
    set = costing::OpenMasterFileSet(files, costing::Dcpqtx3FileOptions());
    costing::ReadParameterRecord(set, lib.state);
  }

  // Records count from 1, and length must be that of the index just built: record 3 at length 21
  // starts at offset 42.
  std::string IndexRecord(int i, int length = 14) {
    return files.Contents("C:PLCABC.QTX").substr((i - 1) * length, length);
  }

  // The order matters: files and lib are initialised from fake, so it must be declared before
  // them. The set comes last and is destroyed first, while the file system it has files open on
  // still exists.
  platform::FakeEnv fake;
  platform::FakeFileSystem& files;
  common::Library lib;
  costing::MasterFileSet set;
};

TEST_F(PluIndexTest, BuildsAndSortsTheIndexByUnsignedBytes) {
  Open();
  PluIndexBuildOutcome outcome = BuildPluConceptIndex(lib, set);
  EXPECT_EQ(outcome.result, PluIndexBuildResult::kDone);
  // Seven concepts were written; the deleted one and the one with a blank PLU drop out.
  EXPECT_EQ(outcome.IndexCount, 5);
  EXPECT_EQ(set.IndexCount, 5);
  ASSERT_EQ(files.Contents("C:PLCABC.QTX").size(), 5u * 14);
  // Written at the layout positions: PLU 1-5, code 6-12, record 13-14.
  EXPECT_EQ(
      IndexRecord(1),
      costing::testing::Bytes(14).RawText(1, "00005").RawText(6, "6010005").Int16(13, 5).str());
  EXPECT_EQ(
      IndexRecord(2),
      costing::testing::Bytes(14).RawText(1, "00012").RawText(6, "6010001").Int16(13, 1).str());
  EXPECT_EQ(
      IndexRecord(3),
      costing::testing::Bytes(14).RawText(1, "00012").RawText(6, "6020002").Int16(13, 22).str());
  EXPECT_EQ(
      IndexRecord(4),
      costing::testing::Bytes(14).RawText(1, "1    ").RawText(6, "6010002").Int16(13, 2).str());
  // The literal is split because a hex escape takes in all hex digits that follow it; joined, the
  // digits 0001 would become part of the escape.
  EXPECT_EQ(IndexRecord(5).substr(0, 5),
            "\xE9"
            "0001");
  EXPECT_TRUE(set.plu_index->is_open());
  // The sort notice is still on row 23 after the build, in place of the build notice shown before
  // it.
  EXPECT_EQ(lib.screen().Text(23, 2, 50), "Ordenando indice PLU-CONCEPTO, favor de esperar...");
}

TEST_F(PluIndexTest, SearchFindsEachPlu) {
  Open();
  BuildPluConceptIndex(lib, set);
  struct Case {
    std::string plu;
    bool found;
    int record;
  };
  // The misses cover a PLU that no concept has, the PLU of the deleted concept 3 and the blank PLU
  // of concept 4. The last case passes one character and finds concept 2 through the padding to
  // five bytes.
  const Case cases[] = {
      {"00005", true, 5},
      {"1    ", true, 2},
      {"\xE9"
       "0001",
       true, 21},
      {"00013", false, 0},
      {"00001", false, 0},
      {"     ", false, 0},
      {"1", true, 2},
  };
  for (const Case& c : cases) {
    costing::PluConceptIndexRecord record;
    // The flag starts at the opposite of the expected value, so a search that failed to set it
    // would be noticed.
    lib.state.ResultFlag = c.found ? 0 : 1;
    EXPECT_EQ(SearchPluIndex(lib.state, set, c.plu, &record), c.found) << c.plu;
    EXPECT_EQ(lib.state.ResultFlag, c.found ? 1 : 0) << c.plu;
    if (c.found) {
      EXPECT_EQ(record.IndexConceptRecord, c.record) << c.plu;
    }
  }
  costing::PluConceptIndexRecord record;
  ASSERT_TRUE(SearchPluIndex(lib.state, set, "00012", &record));
  // Concepts 1 and 22 have equal keys, and the halving search may stop at either, so the test
  // accepts both.
  EXPECT_TRUE(record.IndexConceptRecord == 1 || record.IndexConceptRecord == 22);
}

TEST_F(PluIndexTest, SearchOfAnEmptyIndexFindsNothing) {
  Open();
  // The count is passed as 0 directly, with no build before it, so the result depends on the count
  // and not on what the file holds.
  EXPECT_FALSE(SearchPluIndex(lib.state, *set.plu_index, 0, "00005"));
  EXPECT_EQ(lib.state.ResultFlag, 0);
}

TEST_F(PluIndexTest, PreviousIndexGoesEvenWhenTheNewOneIsEmpty) {
  // Two stale records of 14 bytes stand in for the index of an earlier run. If the build kept the
  // old file, they would still be there afterwards.
  files.Contents("C:PLCABC.QTX") = std::string(28, 'X');
  // The concepts of the site stay in their files; only the code structure changes, and it brings
  // the number of concepts to visit down to 0.
  costing::testing::PutRecord(
      files, costing::testing::kParameterMaster, 512, 1,
      costing::testing::ParameterBytes({5, 100, 3, 200, 2, 50, 2, 50, 0, 20, 2, 20}));
  Open();
  PluIndexBuildOutcome outcome = BuildPluConceptIndex(lib, set);
  EXPECT_EQ(outcome.result, PluIndexBuildResult::kDone);
  EXPECT_EQ(outcome.IndexCount, 0);
  EXPECT_EQ(files.Contents("C:PLCABC.QTX"), "");
  EXPECT_FALSE(SearchPluIndex(lib.state, set, "00005"));
}

TEST_F(PluIndexTest, PrintCancelEndsTheBuild) {
  Open();
  // The keys are queued before the build starts, so the poll at the first concept already finds
  // the cancel.
  fake.keys->Type("PC\r");
  PluIndexBuildOutcome outcome = BuildPluConceptIndex(lib, set);
  EXPECT_EQ(outcome.result, PluIndexBuildResult::kCancelled);
  EXPECT_EQ(lib.state.PrintControl, 1);
  // Cancelled at the first concept, before anything was written.
  EXPECT_EQ(outcome.IndexCount, 0);
}

TEST_F(PluIndexTest, AlternateBuildCarriesTheAlternateCode) {
  // Only concepts 2 and 22 get an alternate code, each at its own concept number, because the step
  // reads the XX2 file by that number.
  costing::testing::PutRecord(files, "C:XX2ABC.QTX", 7, 2, "6020005");
  costing::testing::PutRecord(files, "C:XX2ABC.QTX", 7, 22, "6010003");
  Open();
  // The spec made from this file refers to it, so it is held in a local that outlives the build.
  auto xx2 = std::make_unique<platform::RecordFile<costing::AlternateRecipeRecord>>(
      files.OpenRandom("C:XX2ABC.QTX", 7, std::source_location::current()));
  PluIndexBuildOutcome outcome = BuildPluConceptIndex(lib, set, AlternatePluIndexBuildSpec(*xx2));
  EXPECT_EQ(outcome.IndexCount, 5);
  EXPECT_EQ(set.plu_index->record_length(), 21);
  ASSERT_EQ(files.Contents("C:PLCABC.QTX").size(), 5u * 21);
  // 13-19 the alternate code as stored, 20-21 the record number.
  EXPECT_EQ(IndexRecord(3, 21), costing::testing::Bytes(21)
                                    .RawText(1, "00012")
                                    .RawText(6, "6020002")
                                    .RawText(13, "6010003")
                                    .Int16(20, 22)
                                    .str());
  EXPECT_EQ(IndexRecord(4, 21), costing::testing::Bytes(21)
                                    .RawText(1, "1    ")
                                    .RawText(6, "6010002")
                                    .RawText(13, "6020005")
                                    .Int16(20, 2)
                                    .str());
  // Concept 5 lies past the end of the XX2 file: zero bytes.
  EXPECT_EQ(IndexRecord(1, 21).substr(12, 7), std::string(7, '\0'));
  costing::PluConceptIndexRecord record;
  ASSERT_TRUE(SearchPluIndex(lib.state, set, "1    ", &record));
  EXPECT_EQ(record.AlternateCode, "6020005");
  EXPECT_EQ(record.IndexConceptRecord, 2);
}

TEST_F(PluIndexTest, RecordStepIsAHook) {
  Open();
  PluIndexBuildSpec spec;
  spec.make_record = [](int64_t n, const costing::ConceptRecord& c,
                        const costing::ConceptCentreSalesRecord& s) {
    costing::PluConceptIndexRecord record;
    record.IndexPlu = s.ConceptPlu;
    record.IndexConceptCode = "HOOKED ";
    // Multiplying by 10 gives a number the default record would not hold: concept 5 is stored as
    // 50, which proves the hook's record was written.
    record.IndexConceptRecord = static_cast<int16_t>(n * 10);
    return record;
  };
  BuildPluConceptIndex(lib, set, spec);
  // The hook never sets a record length, yet the record comes out at 14 bytes, as the build
  // applies the length of the spec.
  EXPECT_EQ(
      IndexRecord(1),
      costing::testing::Bytes(14).RawText(1, "00005").RawText(6, "HOOKED ").Int16(13, 50).str());
}

TEST_F(PluIndexTest, TheCountFollowsThePercentageInTheNormalColour) {
  Open();
  // The row as each record with a PLU is about to be written: its
  // percentage and the count of the records before it.
  std::vector<std::array<platform::Cell, 2>> seen;
  PluIndexBuildSpec spec;
  spec.make_record = [this, &seen](int64_t n, const costing::ConceptRecord& c,
                                   const costing::ConceptCentreSalesRecord& s) {
    // The hook runs before its record is written, which makes it a place to look at row 23 in the
    // middle of a build. It is called only for concepts that reach the index, so the first two
    // entries are concepts 1 and 2.
    seen.push_back({lib.screen().At(23, 63), lib.screen().At(23, 71)});
    costing::PluConceptIndexRecord record;
    record.IndexPlu = s.ConceptPlu;
    record.IndexConceptCode = c.ConceptCode;
    record.IndexConceptRecord = static_cast<int16_t>(n);
    return record;
  };
  BuildPluConceptIndex(lib, set, spec);
  ASSERT_GE(seen.size(), 2u);
  // At the second call one record has been written, so the count reads 1.
  const platform::Cell& count = seen[1][0];
  const platform::Cell& percent = seen[1][1];
  EXPECT_EQ(count.ch, '1');
  // The count is bright white on black, while the percent sign below keeps the red background, 4.
  EXPECT_EQ(std::pair(int{count.fg}, int{count.bg}), std::pair(15, 0));
  EXPECT_EQ(percent.ch, '%');
  EXPECT_EQ(std::pair(int{percent.fg}, int{percent.bg}), std::pair(15, 4));
}

// An environment whose sort kit answers with a set status.
struct FailingSortEnv {
  FailingSortEnv() {
    auto files_owned = std::make_unique<platform::FakeFileSystem>();
    // The plain pointers are taken before ownership moves into env. They let a test reach the
    // fakes and stay valid as long as env lives.
    files = files_owned.get();
    auto kit = std::make_unique<platform::FakeSortKit>();
    kit->result.status = 13;
    sort_kit = kit.get();
    env = std::make_unique<platform::Env>(
        std::make_unique<platform::Console>(std::make_unique<platform::FakeDisplay>(),
                                            std::make_unique<platform::FakeKeySource>()),
        std::make_unique<platform::PrinterPort>(
            [] { return std::make_unique<platform::FakePrinterSink>(); }),
        std::move(files_owned), std::make_unique<platform::FakeProgramStarter>(),
        std::make_unique<platform::FakeClock>(), std::move(kit));
  }
  std::unique_ptr<platform::Env> env;
  platform::FakeFileSystem* files;
  platform::FakeSortKit* sort_kit;
};

TEST(PluIndexSortFailureTest, MessageWithTheStatus) {
  FailingSortEnv e;
  WriteSite(*e.files);
  common::Library lib(*e.env, common::Edition::kA);
  costing::MasterFileSet set = costing::OpenMasterFileSet(*e.files, costing::Dcpqtx3FileOptions());
  costing::ReadParameterRecord(set, lib.state);
  // The failure message is written at the cursor, so the cursor is first put at a known place.
  lib.Locate(5, 1);
  PluIndexBuildOutcome outcome = BuildPluConceptIndex(lib, set);
  EXPECT_EQ(outcome.result, PluIndexBuildResult::kSortFailed);
  EXPECT_EQ(outcome.sort_status, 13);
  // The kit was handed the index with its drive.
  ASSERT_EQ(e.sort_kit->specifications.size(), 1u);
  EXPECT_EQ(e.sort_kit->specifications[0], PluIndexSortSpecification("C:PLCABC.QTX", 14));
  std::string screen;
  // The message is longer than 80 characters, so the rows are joined without a separator and it
  // can be found even where it runs on to the next row.
  for (int row = 1; row <= 25; ++row) screen += lib.screen().Text(row);
  EXPECT_NE(screen.find("*** ERROR AL ORDENAR ARCHIVO INDICE PLU/CONCEPTO...VERFIFIQUE QUE HAYA "
                        "ESPACIO SUFICIENTE 13 "),
            std::string::npos);
}

}  // namespace
}  // namespace dayinterface
