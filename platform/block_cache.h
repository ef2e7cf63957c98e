// The most recently used blocks of one file, kept in memory so that reading
// and writing record after record does not cost a system call each.
//
// Every block is whole: the fill function reads it from the file and fills
// what lies past the file's end with zero bytes. The owner keeps the
// file's length and which bytes are still to be written; before a block is
// dropped to make room the owner is told (it writes what the block holds
// first), so the cache never loses a byte the file does not have yet.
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
  // Fills a whole block from the file at offset (zero bytes past its end).
  using FillFunction = std::function<void(int64_t offset, char* block)>;
  // Called before the block of that index is dropped to make room; may
  // raise, and then nothing is dropped.
  using EvictFunction = std::function<void(int64_t index)>;

  BlockCache(size_t block_size, size_t max_blocks, FillFunction fill,
             EvictFunction before_evict = nullptr);
  BlockCache(const BlockCache&) = delete;
  BlockCache& operator=(const BlockCache&) = delete;

  // Copies n bytes at offset, reading missing blocks with the fill function.
  void Read(int64_t offset, char* buffer, size_t n);
  // Changes n bytes at offset in the blocks, reading missing ones first.
  void Write(int64_t offset, const char* bytes, size_t n);
  // Changes the bytes only in the blocks that are held (after a write that
  // went to the file directly).
  void Update(int64_t offset, const char* bytes, size_t n);
  // The bytes of block `index` when it is held, else nullptr.
  const char* Peek(int64_t index) const;
  // The bytes of block `index`, read with the fill function when missing.
  const char* Load(int64_t index) { return Find(index).data.get(); }

  // Forgets every block (the memory stays for reuse).
  void Clear();
  // Forgets every block and frees the memory.
  void Release();

  size_t block_size() const { return block_size_; }
  size_t blocks_held() const { return index_.size(); }

 private:
  struct Block {
    int64_t index = -1;
    uint64_t used = 0;
    std::unique_ptr<char[]> data;
  };

  Block& Find(int64_t index);
  Block& FreeBlock();

  size_t block_size_;
  size_t max_blocks_;
  FillFunction fill_;
  EvictFunction before_evict_;
  std::vector<std::unique_ptr<Block>> blocks_;
  std::unordered_map<int64_t, Block*> index_;
  Block* last_ = nullptr;
  uint64_t clock_ = 0;
};

}  // namespace platform

#endif  // PLATFORM_BLOCK_CACHE_H_
