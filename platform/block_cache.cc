#include "platform/block_cache.h"

#include <algorithm>
#include <cstring>

#include "platform/bit_ranges.h"

namespace platform {

namespace {

// Equal bytes fewer than this between two changed ones are held with them:
// one range (and one journal entry) rather than two.
constexpr size_t kJoinedGap = 16;

uint64_t Word(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The first i in [from, to) where a and b differ, else to.
size_t FirstDifference(const char* a, const char* b, size_t from, size_t to) {
  size_t i = from;
  // Long equal stretches (most of a record put back) a cache line at a time.
  while (i + 64 <= to && std::memcmp(a + i, b + i, 64) == 0) i += 64;
  while (i + 8 <= to && Word(a + i) == Word(b + i)) i += 8;
  while (i < to && a[i] == b[i]) ++i;
  return i;
}

// From a differing byte at from: the end of the changed range, where
// kJoinedGap equal bytes in a row begin (or to).
size_t EndOfChange(const char* a, const char* b, size_t from, size_t to) {
  size_t end = from + 1;  // past the last differing byte
  size_t i = end;
  while (i < to && i - end < kJoinedGap) {
    if (i + 8 <= to && Word(a + i) == Word(b + i)) {
      i += 8;
      continue;
    }
    if (a[i] != b[i]) end = i + 1;
    ++i;
  }
  return end;
}

}  // namespace

BlockCache::BlockCache(size_t block_size, size_t max_blocks, FillFunction fill,
                       EvictFunction before_evict)
    : block_size_(block_size),
      max_blocks_(std::max<size_t>(max_blocks, 1)),
      fill_(std::move(fill)),
      before_evict_(std::move(before_evict)) {}

void BlockCache::Read(int64_t offset, char* buffer, size_t n) {
  const int64_t size = static_cast<int64_t>(block_size_);
  while (n > 0) {
    Block& block = Find(offset / size);
    size_t in_block = static_cast<size_t>(offset % size);
    size_t take = std::min(n, block_size_ - in_block);
    std::memcpy(buffer, block.data.get() + in_block, take);
    buffer += take;
    offset += static_cast<int64_t>(take);
    n -= take;
  }
}

void BlockCache::Hold(int64_t offset, const char* bytes, size_t n, bool only_changes,
                      const FirstHeldFunction& first_held) {
  const int64_t size = static_cast<int64_t>(block_size_);
  // Every block first: making room may have the owner write what is held,
  // and no part of these bytes may be held when it does.
  if (n == 0) return;
  const int64_t last = (offset + static_cast<int64_t>(n) - 1) / size;
  for (int64_t index = offset / size; index <= last; ++index) Find(index);
  while (n > 0) {
    Block& block = Find(offset / size);
    size_t in_block = static_cast<size_t>(offset % size);
    size_t take = std::min(n, block_size_ - in_block);
    const char* data = block.data.get() + in_block;
    if (!only_changes) {
      HoldRange(block, in_block, in_block + take, bytes, first_held);
    } else {
      for (size_t i = FirstDifference(data, bytes, 0, take); i < take;
           i = FirstDifference(data, bytes, i, take)) {
        size_t end = EndOfChange(data, bytes, i, take);
        HoldRange(block, in_block + i, in_block + end, bytes + i, first_held);
        i = end;
      }
    }
    bytes += take;
    offset += static_cast<int64_t>(take);
    n -= take;
  }
}

void BlockCache::HoldRange(Block& block, size_t from, size_t to, const char* bytes,
                           const FirstHeldFunction& first_held) {
  if (!block.held) {
    block.held = std::make_unique<uint64_t[]>((block_size_ + 63) / 64);  // zeroed
  }
  const int64_t base = block.index * static_cast<int64_t>(block_size_);
  char* data = block.data.get();
  // The old bytes of what was not held yet, before they change.
  for (size_t at = FindBit(block.held.get(), from, to, false); at < to && first_held;) {
    size_t end = FindBit(block.held.get(), at, to, true);
    first_held(base + static_cast<int64_t>(at), data + at, end - at);
    at = FindBit(block.held.get(), end, to, false);
  }
  SetBits(block.held.get(), from, to);
  std::memcpy(data + from, bytes, to - from);
  if (!block.holding) {
    block.holding = true;
    ++holding_blocks_;
  }
}

void BlockCache::Update(int64_t offset, const char* bytes, size_t n) {
  const int64_t size = static_cast<int64_t>(block_size_);
  while (n > 0) {
    size_t in_block = static_cast<size_t>(offset % size);
    size_t take = std::min(n, block_size_ - in_block);
    auto it = index_.find(offset / size);
    if (it != index_.end()) std::memcpy(it->second->data.get() + in_block, bytes, take);
    bytes += take;
    offset += static_cast<int64_t>(take);
    n -= take;
  }
}

const char* BlockCache::Peek(int64_t index) const {
  if (last_ != nullptr && last_->index == index) return last_->data.get();
  auto it = index_.find(index);
  return it == index_.end() ? nullptr : it->second->data.get();
}

void BlockCache::ForEachHeld(const std::function<void(int64_t from, int64_t to)>& range) const {
  std::vector<const Block*> holding;
  for (const auto& block : blocks_) {
    if (block->holding) holding.push_back(block.get());
  }
  std::sort(holding.begin(), holding.end(),
            [](const Block* a, const Block* b) { return a->index < b->index; });
  const int64_t size = static_cast<int64_t>(block_size_);
  int64_t run_from = -1, run_to = -1;
  for (const Block* block : holding) {
    const int64_t base = block->index * size;
    for (size_t at = FindBit(block->held.get(), 0, block_size_, true); at < block_size_;) {
      size_t end = FindBit(block->held.get(), at, block_size_, false);
      int64_t from = base + static_cast<int64_t>(at), to = base + static_cast<int64_t>(end);
      if (from != run_to) {
        if (run_from >= 0) range(run_from, run_to);
        run_from = from;
      }
      run_to = to;
      at = FindBit(block->held.get(), end, block_size_, true);
    }
  }
  if (run_from >= 0) range(run_from, run_to);
}

void BlockCache::Written() {
  for (auto& block : blocks_) {
    if (!block->holding) continue;
    std::fill_n(block->held.get(), (block_size_ + 63) / 64, 0);
    block->holding = false;
  }
  holding_blocks_ = 0;
}

void BlockCache::Forget(Block& block) {
  if (block.holding) {
    std::fill_n(block.held.get(), (block_size_ + 63) / 64, 0);
    block.holding = false;
    --holding_blocks_;
  }
  block.index = -1;
}

void BlockCache::Clear() {
  for (auto& block : blocks_) Forget(*block);
  index_.clear();
  last_ = nullptr;
}

void BlockCache::Release() {
  Clear();
  blocks_.clear();
}

BlockCache::Block& BlockCache::Find(int64_t index) {
  ++clock_;
  if (last_ != nullptr && last_->index == index) {
    last_->used = clock_;
    return *last_;
  }
  auto it = index_.find(index);
  Block* block;
  if (it != index_.end()) {
    block = it->second;
  } else {
    block = &FreeBlock();
    fill_(index * static_cast<int64_t>(block_size_), block->data.get());
    block->index = index;
    index_[index] = block;
  }
  block->used = clock_;
  last_ = block;
  return *block;
}

// A block that holds nothing: a new one while there are fewer than the
// most, else the least recently used one (whose held bytes its owner
// writes first).
BlockCache::Block& BlockCache::FreeBlock() {
  Block* block = nullptr;
  for (auto& candidate : blocks_) {
    if (candidate->index < 0) {
      block = candidate.get();
      break;
    }
  }
  if (block == nullptr && blocks_.size() < max_blocks_) {
    blocks_.push_back(std::make_unique<Block>());
    block = blocks_.back().get();
    block->data = std::make_unique_for_overwrite<char[]>(block_size_);
  }
  if (block == nullptr) {
    block = blocks_.front().get();
    for (auto& candidate : blocks_) {
      if (candidate->used < block->used) block = candidate.get();
    }
    if (block->holding && before_evict_) before_evict_(block->index);
    index_.erase(block->index);
  }
  if (last_ == block) last_ = nullptr;
  Forget(*block);
  return *block;
}

}  // namespace platform
