#include "platform/block_cache.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace platform {
namespace {

// A cache of 2 blocks of 8 bytes over a file in memory that counts how
// often the cache reads it.
class BlockCacheTest : public testing::Test {
 protected:
  size_t Fill(int64_t offset, char* buffer, size_t n) {
    fills.push_back(offset);
    if (offset >= static_cast<int64_t>(file.size())) return 0;
    size_t got = std::min(n, file.size() - static_cast<size_t>(offset));
    std::memcpy(buffer, file.data() + offset, got);
    return got;
  }
  std::string Read(int64_t offset, size_t n) {
    std::string bytes(n, '?');
    bytes.resize(cache.Read(offset, bytes.data(), n));
    return bytes;
  }
  // A write through the cache: the file first, then the cache.
  void Write(int64_t offset, const std::string& bytes) {
    if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size(), '\0');
    file.replace(offset, bytes.size(), bytes);
    cache.Wrote(offset, bytes.data(), bytes.size());
  }

  std::string file = "abcdefghijklmnopqrstuvwxyz";
  std::vector<int64_t> fills;
  BlockCache cache{
      8, 2, [this](int64_t offset, char* buffer, size_t n) { return Fill(offset, buffer, n); }};
};

TEST_F(BlockCacheTest, ReadsWithinAndAcrossBlocks) {
  EXPECT_EQ(Read(2, 3), "cde");
  EXPECT_EQ(Read(6, 4), "ghij");
  EXPECT_EQ(Read(0, 8), "abcdefgh");
  EXPECT_EQ(fills, (std::vector<int64_t>{0, 8}));  // each block read once
}

TEST_F(BlockCacheTest, ReadsShortAtTheEndOfTheFile) {
  EXPECT_EQ(Read(22, 8), "wxyz");
  EXPECT_EQ(Read(26, 4), "");
  EXPECT_EQ(Read(40, 4), "");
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
}

TEST_F(BlockCacheTest, WritesUpdateTheCachedBlocks) {
  Read(0, 16);
  Write(6, "1234");
  EXPECT_EQ(Read(0, 12), "abcdef1234kl");
  EXPECT_EQ(fills.size(), 2u);  // served from the updated blocks
}

TEST_F(BlockCacheTest, WritesPastTheEndExtendTheLastBlockWithZeros) {
  file = "abcdefghij";  // the second block holds 2 bytes
  EXPECT_EQ(Read(8, 8), "ij");
  Write(12, "XY");
  EXPECT_EQ(Read(8, 8), std::string("ij\0\0XY", 6));
  Write(20, "Z");  // past the cached block: it is full of zeros after "XY"
  EXPECT_EQ(Read(8, 8), std::string("ij\0\0XY\0\0", 8));
  EXPECT_EQ(fills.size(), 1u);
  EXPECT_EQ(Read(16, 8), std::string("\0\0\0\0Z", 5));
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
}

}  // namespace
}  // namespace platform
