// The most recently used blocks of one file, kept in memory so that reading
// record after record does not cost a system call each. Writes go to the
// file first and are then applied here (write-through), so the cache never
// holds anything the file does not.
#ifndef PLATFORM_BLOCK_CACHE_H_
#define PLATFORM_BLOCK_CACHE_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

class BlockCache {
 public:
  // Reads up to n bytes of the file at offset into buffer and returns how
  // many there were (fewer only at the end of the file).
  using FillFunction = std::function<size_t(int64_t offset, char* buffer, size_t n)>;

  BlockCache(size_t block_size, size_t max_blocks, FillFunction fill);
  BlockCache(const BlockCache&) = delete;
  BlockCache& operator=(const BlockCache&) = delete;

  // Up to n bytes at offset, reading missing blocks with the fill function;
  // returns how many the file holds there.
  size_t Read(int64_t offset, char* buffer, size_t n);
  // The file now holds bytes at [offset, offset + n) (already written to it).
  void Wrote(int64_t offset, const char* bytes, size_t n);
  // Forgets every block (the memory stays for reuse).
  void Clear();
  // Forgets every block and frees the memory.
  void Release();

  size_t block_size() const { return block_size_; }
  size_t blocks_held() const { return index_.size(); }

 private:
  // Block `index` covers bytes [index * block_size, (index + 1) * block_size)
  // of which the first `valid` are in the file; a block with fewer than
  // block_size valid bytes ends at the end of the file.
  struct Block {
    int64_t index = -1;
    size_t valid = 0;
    uint64_t used = 0;
    std::unique_ptr<char[]> data;
  };

  Block& Find(int64_t index);
  Block& FreeBlock();

  size_t block_size_;
  size_t max_blocks_;
  FillFunction fill_;
  std::vector<std::unique_ptr<Block>> blocks_;
  std::unordered_map<int64_t, Block*> index_;
  Block* last_ = nullptr;
  uint64_t clock_ = 0;
};

}  // namespace platform

#endif  // PLATFORM_BLOCK_CACHE_H_
