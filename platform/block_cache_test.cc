#include "platform/block_cache.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace platform {
namespace {

// A cache of 2 blocks of 8 bytes over a file in memory that counts how
// often the cache reads it and which blocks it is told it drops.
class BlockCacheTest : public testing::Test {
 protected:
  void Fill(int64_t offset, char* block) {
    fills.push_back(offset);
    std::memset(block, 0, 8);
    if (offset < static_cast<int64_t>(file.size())) {
      std::memcpy(block, file.data() + offset, std::min<size_t>(8, file.size() - offset));
    }
  }
  std::string Read(int64_t offset, size_t n) {
    std::string bytes(n, '?');
    cache.Read(offset, bytes.data(), n);
    return bytes;
  }

  std::string file = "abcdefghijklmnopqrstuvwxyz";
  std::vector<int64_t> fills;
  std::vector<int64_t> evicted;
  BlockCache cache{8, 2, [this](int64_t offset, char* block) { Fill(offset, block); },
                   [this](int64_t index) { evicted.push_back(index); }};
};

TEST_F(BlockCacheTest, ReadsWithinAndAcrossBlocks) {
  EXPECT_EQ(Read(2, 3), "cde");
  EXPECT_EQ(Read(6, 4), "ghij");
  EXPECT_EQ(Read(0, 8), "abcdefgh");
  EXPECT_EQ(fills, (std::vector<int64_t>{0, 8}));  // each block read once
}

TEST_F(BlockCacheTest, BlocksPastTheEndOfTheFileHoldZeros) {
  EXPECT_EQ(Read(22, 8), std::string("wxyz\0\0\0\0", 8));
  EXPECT_EQ(Read(40, 4), std::string(4, '\0'));
}

TEST_F(BlockCacheTest, EvictsTheLeastRecentlyUsedBlock) {
  Read(0, 1);   // block 0
  Read(8, 1);   // block 1
  Read(0, 1);   // block 0 again: block 1 is now the older
  Read(16, 1);  // block 2 replaces block 1
  Read(0, 1);
  EXPECT_EQ(fills, (std::vector<int64_t>{0, 8, 16}));
  Read(8, 1);
  EXPECT_EQ(fills, (std::vector<int64_t>{0, 8, 16, 8}));
  EXPECT_EQ(cache.blocks_held(), 2u);
  EXPECT_TRUE(evicted.empty());  // none held bytes the file does not have
}

// Before a block with held bytes is dropped the owner is told, and writes
// them (here into the file of the test).
TEST_F(BlockCacheTest, TheOwnerWritesHeldBytesBeforeTheirBlockGoes) {
  BlockCache writing{8, 2, [this](int64_t offset, char* block) { Fill(offset, block); },
                     [&](int64_t index) {
                       evicted.push_back(index);
                       writing.ForEachHeld([&](int64_t from, int64_t to) {
                         file.replace(from, to - from, writing.Peek(from / 8) + from % 8,
                                      to - from);
                       });
                       writing.Written();
                     }};
  writing.Hold(9, "XY", 2, false, nullptr);
  char byte;
  writing.Read(0, &byte, 1);
  writing.Read(16, &byte, 1);  // block 1 goes
  EXPECT_EQ(evicted, (std::vector<int64_t>{1}));
  EXPECT_EQ(file.substr(8, 4), "iXYl");
  EXPECT_FALSE(writing.holding());
}

// The owner may refuse to let a block go (its bytes could not be written):
// nothing is dropped, and what the cache holds stays as it was.
TEST(BlockCacheEvictionTest, ARefusedEvictionDropsNothing) {
  std::string file(32, 'x');
  bool refuse = true;
  BlockCache cache(
      8, 1, [&](int64_t offset, char* block) { std::memcpy(block, file.data() + offset, 8); },
      [&](int64_t) {
        if (refuse) throw 70;
        cache.Written();
      });
  cache.Hold(0, "held", 4, false, nullptr);
  char byte;
  EXPECT_THROW(cache.Read(8, &byte, 1), int);
  ASSERT_NE(cache.Peek(0), nullptr);
  EXPECT_EQ(std::string(cache.Peek(0), 8), "heldxxxx");
  EXPECT_TRUE(cache.holding());
  refuse = false;
  cache.Read(8, &byte, 1);
  EXPECT_EQ(cache.Peek(0), nullptr);
}

TEST_F(BlockCacheTest, HeldBytesChangeTheBlocksAndLoadMissingOnesFirst) {
  cache.Hold(6, "1234", 4, false, nullptr);  // blocks 0 and 1 read from the file first
  EXPECT_EQ(Read(0, 12), "abcdef1234kl");
  EXPECT_EQ(fills, (std::vector<int64_t>{0, 8}));
  EXPECT_EQ(file, "abcdefghijklmnopqrstuvwxyz");  // the file is the owner's business
  EXPECT_EQ(std::string(cache.Peek(1), 8), "34klmnop");
  EXPECT_EQ(cache.Peek(2), nullptr);
}

// Held ranges in the order of the file, joined across blocks; with
// only_changes the bytes that stay as they are hold nothing, and the old
// bytes of each range are told once (block by block), before the first
// change.
TEST_F(BlockCacheTest, HoldsOnlyWhatChangesAndTellsTheOldBytesOnce) {
  std::vector<std::string> told;
  auto first_held = [&](int64_t offset, const char* old, size_t n) {
    told.push_back(std::to_string(offset) + ":" + std::string(old, n));
  };
  std::vector<std::pair<int64_t, int64_t>> held;
  auto ranges = [&] {
    held.clear();
    cache.ForEachHeld([&](int64_t from, int64_t to) { held.emplace_back(from, to); });
    return held;
  };
  cache.Hold(0, "abcdefgh", 8, true, first_held);  // nothing changes
  EXPECT_FALSE(cache.holding());
  cache.Hold(6, "gH1j", 4, true, first_held);  // "h" and "i" change, one range
  EXPECT_EQ(ranges(), (std::vector<std::pair<int64_t, int64_t>>{{7, 9}}));
  cache.Hold(7, "HIJ", 3, false, first_held);  // held whole; 9 is new
  EXPECT_EQ(ranges(), (std::vector<std::pair<int64_t, int64_t>>{{7, 10}}));
  EXPECT_EQ(told, (std::vector<std::string>{"7:h", "8:i", "9:j"}));
  EXPECT_EQ(Read(6, 5), "gHIJk");
  // A long stretch of equal bytes splits two changes.
  std::string record = Read(0, 16);
  record[0] = '0';
  record[15] = '5';
  cache.Hold(0, record.data(), 16, true, first_held);
  EXPECT_EQ(ranges(), (std::vector<std::pair<int64_t, int64_t>>{{0, 1}, {7, 10}, {15, 16}}));
  cache.Written();
  EXPECT_FALSE(cache.holding());
  EXPECT_TRUE(ranges().empty());
}

TEST_F(BlockCacheTest, UpdateChangesOnlyTheBlocksHeld) {
  Read(0, 1);
  cache.Update(6, "1234", 4);  // block 1 is not held: nothing read for it
  EXPECT_EQ(fills, (std::vector<int64_t>{0}));
  EXPECT_EQ(std::string(cache.Peek(0), 8), "abcdef12");
  EXPECT_EQ(cache.Peek(1), nullptr);
}

TEST_F(BlockCacheTest, ClearReadsTheFileAgain) {
  EXPECT_EQ(Read(0, 3), "abc");
  file[1] = 'B';  // changed behind the cache's back
  EXPECT_EQ(Read(0, 3), "abc");
  cache.Clear();
  EXPECT_EQ(Read(0, 3), "aBc");
  cache.Release();
  EXPECT_EQ(cache.blocks_held(), 0u);
  EXPECT_EQ(Read(0, 3), "aBc");
  EXPECT_TRUE(evicted.empty());  // clearing is not making room
}

}  // namespace
}  // namespace platform
