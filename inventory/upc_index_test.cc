/*
 * Checks the byte layout of an index record and the rebuild of the index from ingredient and stock
 * files held in memory. The fixture names the master files, from which the names of the stock file
 * and the index are derived. Tests put in records, call Rebuild and compare the raw bytes of the
 * index file as well as the search results.
 */
#include "inventory/upc_index.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "gtest/gtest.h"
#include "inventory/inventory_test_util.h"
#include "tests/support/layout_check.h"

namespace inventory {
namespace {

using testing::IngredientBytes;
using testing::RecordBuilder;

// The fields fill the record without gaps: 12 + 7 + 2 = 21 bytes. The fresh record leaves the flag
// alone, which proves that its default is the stored 1.
TEST(UpcIngredientIndexRecordTest, GoldenBytesAndRoundTrip) {
  std::string bytes = RecordBuilder(21)
                          .RawText(1, 12, "750100000017")
                          .Text(13, 7, "1010002")
                          .Int16(20, 1)
                          .Bytes();
  UpcIngredientIndexRecord r = UpcIngredientIndexRecord::Decode(bytes);
  EXPECT_EQ(r.IndexUpcCode, "750100000017");
  EXPECT_EQ(r.IndexIngredientCode, "1010002");
  EXPECT_EQ(r.IndexKeepFlag, 1);
  EXPECT_EQ(r.Encode(), bytes);
  UpcIngredientIndexRecord fresh;
  fresh.IndexUpcCode = "750100000017";
  fresh.IndexIngredientCode = "1010002";
  EXPECT_EQ(fresh.Encode(), bytes);
  EXPECT_EQ(test_support::LayoutProblems(r), "");
}

class UpcIndexTest : public ::testing::Test {
 protected:
  UpcIndexTest() {
    // MasterName1 and MasterName3 on drive D:; the index stays on C:.
    set_.MasterFileNames = {"D:INGABC.DAT", "D:SUBABC.DAT", "D:CONABC.DAT",
                            "D:CUAABC.DAT", "D:PARABC.DAT", "D:COMABC.DAT"};
    // Status 255 marks the records as empty, so only those a test overwrites can reach the index.
    for (int64_t r = 1; r <= 120; ++r) f_.Put("D:INGABC.DAT", r, IngredientBytes("", "", 0, 0, 0, 255));
  }
  void Ingredient(int64_t record, std::string_view code, std::string_view upc, uint8_t status = 0) {
    f_.Put("D:INGABC.DAT", record, IngredientBytes(code, "INSUMO", 0, 0, 0, status));
    // The bytes around the bar code are filled with s, so reading at a wrong offset would not find
    // blanks or zeros by chance.
    f_.Put("D:EXIABC.ALM", record, RecordBuilder(2941, 's').RawText(2896, 12, upc).Bytes());
  }
  UpcIndex Rebuild() {
    // Opens the ingredient file after the test has put in its records; RebuildUpcIndex expects it
    // to be open in the set.
    set_.ingredients = platform::RecordFile<costing::IngredientRecord>(f_.Open("D:INGABC.DAT", 123));
    return RebuildUpcIndex(f_.lib, set_);
  }
  bool Opened(const std::string& name) {
    const auto& opened = f_.fake.files->opened;
    return std::find(opened.begin(), opened.end(), name) != opened.end();
  }

  testing::FakeRun f_;
  costing::MasterFileSet set_;
};

TEST_F(UpcIndexTest, OneSortedRecordPerIngredientWithABarCode) {
  f_.Put("C:UPCABC.QTX", 7, std::string(21, 'z'));  // the previous run's index goes
  // Of the eight ingredients four remain: records 2, 7, 41 and 120. The others are deleted or have
  // a code of blanks, zeros or NUL bytes.
  Ingredient(2, "1010002", "750100000024");
  Ingredient(3, "1010003", "750100000031", 255);  // an empty ingredient record
  Ingredient(4, "1010004", "            ");
  Ingredient(5, "1010005", "000000000000");
  Ingredient(6, "1010006", std::string(12, '\0'));
  Ingredient(7, "1010007", "12345       ");
  Ingredient(41, "2010001", "750100000017");
  Ingredient(120, "3020020", "990000000000");  // the last record of the code structure
  UpcIndex index = Rebuild();
  ASSERT_EQ(index.result, dayinterface::IndexBuildResult::kDone);
  EXPECT_EQ(index.UpcIndexCount, 4);
  // The flag 1 as two bytes, low byte first. The explicit length keeps the NUL, which would
  // otherwise end the string.
  std::string flag("\x01\x00", 2);
  EXPECT_EQ(f_.fake.files->Contents("C:UPCABC.QTX"),
            "12345       1010007" + flag + "7501000000172010001" + flag + "7501000000241010002" +
                flag + "9900000000003020020" + flag);
  EXPECT_TRUE(Opened("D:EXIABC.ALM"));

  std::optional<UpcIngredientIndexRecord> found = SearchUpcIndex(index, "750100000017");
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->IndexIngredientCode, "2010001");
  // This code stands in the stock file, but its ingredient record is deleted.
  EXPECT_FALSE(SearchUpcIndex(index, "750100000031").has_value());
  EXPECT_FALSE(SearchUpcIndex(index, "            ").has_value());
}

TEST_F(UpcIndexTest, WithoutIngredientRecordsTheIndexIsEmptyAndNoStockIsRead) {
  f_.Put("C:UPCABC.QTX", 3, std::string(21, 'z'));
  // With this structure the ingredient count is zero, so the stock file must not be opened, while
  // the old index is still replaced by an empty one.
  f_.lib.state.CodeStructure = {0, 20, 0, 20, 2, 0, 2, 20, 2, 20, 2, 20};
  UpcIndex index = Rebuild();
  ASSERT_EQ(index.result, dayinterface::IndexBuildResult::kDone);
  EXPECT_EQ(index.UpcIndexCount, 0);
  EXPECT_EQ(f_.fake.files->Contents("C:UPCABC.QTX"), "");
  EXPECT_FALSE(Opened("D:EXIABC.ALM"));
  // Searching an empty index is allowed and finds nothing.
  EXPECT_FALSE(SearchUpcIndex(index, "750100000017").has_value());
}

}  // namespace
}  // namespace inventory
