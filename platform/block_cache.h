// The most recently used blocks of one file, kept in memory so that reading
// and writing record after record does not cost a system call each, and
// the bytes written into them that the file does not have yet (held).
//
// Every block is whole: the fill function reads it from the file and fills
// what lies past the file's end with zero bytes. The owner keeps the
// file's length and writes the held bytes out (ForEachHeld, then Written);
// before a block that holds some is dropped to make room the owner is told
// (it writes them first), so the cache never loses a byte the file does
// not have yet. A block knows its held bytes one bit a byte, so that
// holding a few bytes of a long record costs a few word operations.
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
  // Called before the block of that index, which holds bytes, is dropped
  // to make room; writes them (and calls Written) or raises, and then
  // nothing is dropped.
  using EvictFunction = std::function<void(int64_t index)>;
  // Told the bytes of a range before they are first held: its offset, its
  // old bytes and its length.
  using FirstHeldFunction = std::function<void(int64_t offset, const char* old, size_t n)>;

  BlockCache(size_t block_size, size_t max_blocks, FillFunction fill,
             EvictFunction before_evict = nullptr);
  BlockCache(const BlockCache&) = delete;
  BlockCache& operator=(const BlockCache&) = delete;

  // Copies n bytes at offset, reading missing blocks with the fill function.
  void Read(int64_t offset, char* buffer, size_t n);
  // Changes n bytes at offset in the blocks, reading missing ones first,
  // and holds them. With only_changes a byte equal to the one the block has
  // is left as it is and not held for this (equal bytes a few apart are
  // held with the changed ones around them, as one range). first_held is
  // called with the old bytes of every range that was not held before.
  void Hold(int64_t offset, const char* bytes, size_t n, bool only_changes,
            const FirstHeldFunction& first_held);
  // Changes the bytes only in the blocks that are held (after a write that
  // went to the file directly).
  void Update(int64_t offset, const char* bytes, size_t n);
  // The bytes of block `index` when it is held, else nullptr.
  const char* Peek(int64_t index) const;
  // The bytes of block `index`, read with the fill function when missing.
  const char* Load(int64_t index) { return Find(index).data.get(); }

  // Whether any block holds bytes the file does not have yet.
  bool holding() const { return holding_blocks_ > 0; }
  // Calls range(from, to) for every run of held bytes, in the order of the
  // file (runs that meet across two blocks as one).
  void ForEachHeld(const std::function<void(int64_t from, int64_t to)>& range) const;
  // The held bytes are in the file now.
  void Written();

  // Forgets every block and what they hold (the memory stays for reuse).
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
    // One bit a byte of data: held (made with the block's first hold).
    std::unique_ptr<uint64_t[]> held;
    bool holding = false;
  };

  Block& Find(int64_t index);
  Block& FreeBlock();
  void Forget(Block& block);
  // Holds [from, to) of the block with the bytes at `bytes`.
  void HoldRange(Block& block, size_t from, size_t to, const char* bytes,
                 const FirstHeldFunction& first_held);

  size_t block_size_;
  size_t max_blocks_;
  FillFunction fill_;
  EvictFunction before_evict_;
  std::vector<std::unique_ptr<Block>> blocks_;
  std::unordered_map<int64_t, Block*> index_;
  Block* last_ = nullptr;
  uint64_t clock_ = 0;
  size_t holding_blocks_ = 0;
};

}  // namespace platform

#endif  // PLATFORM_BLOCK_CACHE_H_
