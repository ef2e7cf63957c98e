// A set of byte ranges [start, end), kept merged and disjoint: the ranges an
// open of a file holds locked.
#ifndef PLATFORM_INTERVAL_SET_H_
#define PLATFORM_INTERVAL_SET_H_

#include <cstdint>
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
  bool empty() const { return ranges_.empty(); }
  void clear() { ranges_.clear(); }

 private:
  Map ranges_;
};

}  // namespace platform

#endif  // PLATFORM_INTERVAL_SET_H_
