#include "platform/block_cache.h"

#include <algorithm>
#include <cstring>

namespace platform {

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

void BlockCache::Write(int64_t offset, const char* bytes, size_t n) {
  const int64_t size = static_cast<int64_t>(block_size_);
  while (n > 0) {
    Block& block = Find(offset / size);
    size_t in_block = static_cast<size_t>(offset % size);
    size_t take = std::min(n, block_size_ - in_block);
    std::memcpy(block.data.get() + in_block, bytes, take);
    bytes += take;
    offset += static_cast<int64_t>(take);
    n -= take;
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
    fill_(index * static_cast<int64_t>(block_size_), block->data.get());
    block->index = index;
    index_[index] = block;
  }
  block->used = clock_;
  last_ = block;
  return *block;
}

// A block that holds nothing: a new one while there are fewer than the
// most, else the least recently used one (after its owner has had its say).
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
    if (before_evict_) before_evict_(block->index);
    index_.erase(block->index);
  }
  if (last_ == block) last_ = nullptr;
  block->index = -1;
  return *block;
}

}  // namespace platform
