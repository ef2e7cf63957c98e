#include "dayinterface/sorted_index.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/library.h"
#include "platform/env.h"

namespace dayinterface {
namespace {

TEST(SortedIndexSpecificationTest, KeyLengthAndRecordLength) {
  EXPECT_EQ(SortedIndexSpecification("C:UPCABC.QTX", 21, 12),
            "2\\1\\0\\0\\C:UPCABC.QTX\\C:UPCABC.QTX\\0\\21\\N\\N\\0\\1\\12\\A\\H\\0\\Y\\D\\20\\2"
            "\\I\\E\\0\\0");
}

class SortedIndexTest : public ::testing::Test {
 protected:
  SortedIndexTest() : lib(*fake.env, common::Edition::kA) {}

  // An index of 21-byte records whose keys are the first 12 bytes.
  SortedIndexBuild Build(std::vector<std::string> keys) {
    SortedIndexBuild build;
    build.name = "C:IDX.QTX";
    build.record_length = 21;
    build.key_length = 12;
    build.build_notice = "Creando";
    build.sort_notice = "Ordenando";
    build.sort_failed_message = "*** ERROR AL ORDENAR";
    build.count = static_cast<int64_t>(keys.size());
    build.record_of = [keys](int64_t n) -> std::optional<std::string> {
      const std::string& key = keys[n - 1];
      if (key.empty()) return std::nullopt;
      return key + std::string(7, 'c') + std::string("\x01\x00", 2);
    };
    return build;
  }

  platform::FakeEnv fake;
  common::Library lib;
};

TEST_F(SortedIndexTest, FiguresTakeTheColoursTheBuildGives) {
  struct Case {
    std::optional<common::ProgressColour> percent_colour;
    bool count_in_colour_in_force;
    std::pair<int, int> count, percent;  // foreground, background
  } cases[] = {
      {std::nullopt, false, {15, 4}, {15, 4}},                        // both white on red
      {std::nullopt, true, {15, 0}, {15, 4}},                         // the count in normal
      {common::ProgressColour::kWhiteOnRed, true, {15, 4}, {15, 4}},  // left white on red
  };
  for (const Case& c : cases) {
    SortedIndexBuild build = Build({"750100000024", "750100000017"});
    build.percent_colour = c.percent_colour;
    build.count_in_colour_in_force = c.count_in_colour_in_force;
    // The row as the second record is about to be written: its percentage
    // and the count of the record before it.
    std::vector<std::pair<platform::Cell, platform::Cell>> seen;
    auto record_of = build.record_of;
    build.record_of = [&](int64_t n) {
      seen.emplace_back(lib.screen().At(23, 63), lib.screen().At(23, 71));
      return record_of(n);
    };
    BuildSortedIndex(lib, build);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].first.ch, '1');
    EXPECT_EQ(std::pair(int{seen[1].first.fg}, int{seen[1].first.bg}), c.count);
    EXPECT_EQ(seen[1].second.ch, '%');
    EXPECT_EQ(std::pair(int{seen[1].second.fg}, int{seen[1].second.bg}), c.percent);
  }
}

TEST_F(SortedIndexTest, WritesOneRecordPerItemWithAKeyAndSortsThem) {
  fake.files->Contents("C:IDX.QTX") = std::string(5 * 21, 'x');  // the previous run's
  SortedIndex index = BuildSortedIndex(
      lib, Build({"750100000024", "", "\xE9" "50100000000", "000000000099", "750100000017"}));
  ASSERT_EQ(index.result, IndexBuildResult::kDone);
  EXPECT_EQ(index.IndexCount, 4);
  ASSERT_NE(index.file, nullptr);
  std::string keys;
  for (int n = 1; n <= 4; ++n) keys += index.file->Get(n).substr(0, 12) + "|";
  EXPECT_EQ(keys, "000000000099|750100000017|750100000024|\xE9" "50100000000|");
  EXPECT_EQ(fake.files->Contents("C:IDX.QTX").size(), 4u * 21);

  // The halving search compares unsigned bytes over the key's length.
  for (const char* key : {"000000000099", "750100000017", "750100000024", "\xE9" "50100000000"}) {
    const std::string* found = SearchSortedIndex(*index.file, 4, key);
    ASSERT_NE(found, nullptr) << key;
    EXPECT_EQ(found->substr(0, 12), key);
  }
  EXPECT_EQ(SearchSortedIndex(*index.file, 4, "750100000018"), nullptr);
  EXPECT_EQ(SearchSortedIndex(*index.file, 0, "000000000099"), nullptr);
}

// The index read whole finds what the search of the file finds: the same
// record among equal keys, nothing past the records, zero bytes where the
// count reaches past the file's end (a tail the halving cannot always
// pass), and a shorter key compared over its own length.
TEST_F(SortedIndexTest, TheLoadedIndexFindsWhatTheFileSearchFinds) {
  std::vector<std::string> keys = {"000000000099",
                                   "750100000017",
                                   "750100000017",
                                   "750100000017",
                                   "750100000024",
                                   "\xE9"
                                   "50100000000"};
  SortedIndex index = BuildSortedIndex(lib, Build(keys));
  ASSERT_EQ(index.result, IndexBuildResult::kDone);
  // Equal keys told apart by what follows them.
  for (int n = 2; n <= 4; ++n) {
    std::string record = index.file->Get(n);
    record[12] = static_cast<char>('0' + n);
    index.file->Put(n, record);
  }
  std::vector<std::string> probes = keys;
  probes.insert(probes.end(), {"000000000000", "750100000018",
                               "\xFF"
                               "00000000000",
                               std::string(12, '\0'), "7501", "0000"});
  // Keys of 12 bytes, and of their first 8 (the length a table answers
  // from its hashed slots).
  for (int key_length : {12, 8}) {
    for (int count : {0, 1, 3, 6, 8}) {
      SortedIndexTable table = SortedIndexTable::Load(*index.file, count, key_length);
      ASSERT_TRUE(table.loaded());
      for (const std::string& probe : probes) {
        std::string key = probe.substr(0, probe.size() == 12 ? key_length : probe.size());
        const std::string* from_file = SearchSortedIndex(*index.file, count, key);
        const char* from_table = table.Search(key);
        ASSERT_EQ(from_table != nullptr, from_file != nullptr) << count << " " << key;
        if (from_file != nullptr) {
          EXPECT_EQ(std::string(from_table, 21), *from_file) << count << " " << key;
        }
      }
    }
  }
}

TEST_F(SortedIndexTest, APrintCancelStopsTheWalk) {
  fake.keys->Type("PC");
  SortedIndex index = BuildSortedIndex(lib, Build({"750100000024", "750100000017"}));
  EXPECT_EQ(index.result, IndexBuildResult::kCancelled);
  EXPECT_EQ(index.IndexCount, 0);
  EXPECT_EQ(fake.files->Contents("C:IDX.QTX"), "");
}

}  // namespace
}  // namespace dayinterface
