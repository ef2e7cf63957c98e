// A set of byte ranges [start, end), kept merged and disjoint: the ranges a
// file holds locked, the bytes waiting to be written, the records already
// kept in the run's journal.
#ifndef PLATFORM_INTERVAL_SET_H_
#define PLATFORM_INTERVAL_SET_H_

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>

namespace platform {

class IntervalSet {
 public:
  using Map = std::map<int64_t, int64_t>;  // start -> end

  // Adds [start, end), merging it with the ranges it touches.
  void Add(int64_t start, int64_t end);
  // Removes [start, end), splitting a range that reaches past it.
  void Remove(int64_t start, int64_t end);
  bool Overlaps(int64_t start, int64_t end) const;
  bool Covers(int64_t start, int64_t end) const;
  // Calls gap(from, to) for every part of [start, end) that is not in the
  // set, in order.
  template <class Gap>
  void ForEachGap(int64_t start, int64_t end, Gap&& gap) const {
    auto it = ranges_.upper_bound(start);
    if (it != ranges_.begin()) {
      auto before = std::prev(it);
      if (before->second > start) start = before->second;
    }
    while (start < end) {
      int64_t next = it == ranges_.end() ? end : std::min(end, it->first);
      if (next > start) gap(start, next);
      if (it == ranges_.end()) break;
      start = it->second;
      ++it;
    }
  }

  bool empty() const { return ranges_.empty(); }
  void clear() { ranges_.clear(); }
  const Map& ranges() const { return ranges_; }
  int64_t first() const { return ranges_.begin()->first; }
  int64_t last() const { return ranges_.rbegin()->second; }

 private:
  Map ranges_;
};

}  // namespace platform

#endif  // PLATFORM_INTERVAL_SET_H_
