// A set of byte offsets of a file, one bit a byte, in pages made as they
// are first touched: the bytes whose old values a run's journal keeps. A
// set of many small ranges spread over a file (the fields a day changes in
// thousands of records) answers in a few word operations, where a tree of
// ranges would walk a dozen nodes.
#ifndef PLATFORM_BYTE_SET_H_
#define PLATFORM_BYTE_SET_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace platform {

class ByteSet {
 public:
  // Adds [from, to).
  void Add(int64_t from, int64_t to);
  bool Covers(int64_t from, int64_t to) const;
  // Calls gap(from, to) for every part of [from, to) not in the set, in
  // order.
  void ForEachGap(int64_t from, int64_t to,
                  const std::function<void(int64_t from, int64_t to)>& gap) const;
  void clear() { pages_.clear(); }

 private:
  static constexpr int64_t kPageBytes = 64 * 1024;
  using Page = std::unique_ptr<uint64_t[]>;
  // The page of an offset, or nullptr when none of its bytes is in the set.
  const uint64_t* PageOf(int64_t offset) const;

  std::unordered_map<int64_t, Page> pages_;
};

}  // namespace platform

#endif  // PLATFORM_BYTE_SET_H_
