#include "platform/block_cache.h"

#include <algorithm>
#include <cstring>

namespace platform {

BlockCache::BlockCache(size_t block_size, size_t max_blocks, FillFunction fill)
    : block_size_(block_size),
      max_blocks_(std::max<size_t>(max_blocks, 1)),
      fill_(std::move(fill)) {}

size_t BlockCache::Read(int64_t offset, char* buffer, size_t n) {
  size_t got = 0;
  while (got < n) {
    int64_t position = offset + static_cast<int64_t>(got);
    Block& block = Find(position / static_cast<int64_t>(block_size_));
    size_t in_block = static_cast<size_t>(position % static_cast<int64_t>(block_size_));
    if (in_block >= block.valid) break;  // the end of the file
    size_t take = std::min(n - got, block.valid - in_block);
    std::memcpy(buffer + got, block.data.get() + in_block, take);
    got += take;
  }
  return got;
}

void BlockCache::Wrote(int64_t offset, const char* bytes, size_t n) {
  int64_t end = offset + static_cast<int64_t>(n);
  for (auto& block : blocks_) {
    if (block->index < 0) continue;
    int64_t start = block->index * static_cast<int64_t>(block_size_);
    int64_t cached_end = start + static_cast<int64_t>(block->valid);
    // A write past the end of the file extends it; the bytes between the
    // old end and the write read as zeros.
    if (block->valid < block_size_ && end > cached_end) {
      size_t valid = static_cast<size_t>(std::min<int64_t>(block_size_, end - start));
      std::memset(block->data.get() + block->valid, 0, valid - block->valid);
      block->valid = valid;
    }
    int64_t from = std::max(offset, start);
    int64_t to = std::min<int64_t>(end, start + block_size_);
    if (from < to) {
      std::memcpy(block->data.get() + (from - start), bytes + (from - offset), to - from);
    }
  }
}

void BlockCache::Clear() {
  for (auto& block : blocks_) block->index = -1;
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
    block->valid = fill_(index * static_cast<int64_t>(block_size_), block->data.get(), block_size_);
    block->index = index;
    index_[index] = block;
  }
  block->used = clock_;
  last_ = block;
  return *block;
}

// A block that holds nothing: a new one while there are fewer than the
// most, else the least recently used one.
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
    index_.erase(block->index);
  }
  if (last_ == block) last_ = nullptr;
  block->index = -1;
  return *block;
}

}  // namespace platform
