/*
 * Keeps ranges in a map ordered by start. As they neither overlap nor touch, only the range just
 * before a position can reach across it, so each method looks back one step at most.
 */
#include "platform/interval_set.h"

#include <algorithm>
#include <iterator>

namespace platform {

void IntervalSet::Add(int64_t start, int64_t end) {
  if (start >= end) return;
  auto it = ranges_.lower_bound(start);
  // Touching counts here: with [0, 5) held, adding [5, 8) gives [0, 8).
  if (it != ranges_.begin() && std::prev(it)->second >= start) --it;
  while (it != ranges_.end() && it->first <= end) {
    start = std::min(start, it->first);
    end = std::max(end, it->second);
    it = ranges_.erase(it);
  }
  ranges_.emplace_hint(it, start, end);
}

void IntervalSet::Remove(int64_t start, int64_t end) {
  if (start >= end) return;
  auto it = ranges_.lower_bound(start);
  if (it != ranges_.begin() && std::prev(it)->second > start) --it;
  while (it != ranges_.end() && it->first < end) {
    auto [from, to] = *it;
    it = ranges_.erase(it);
    // Removing [3, 6) from [0, 10) leaves [0, 3) and [6, 10).
    if (from < start) ranges_.emplace(from, start);
    if (to > end) it = ranges_.emplace(end, to).first;
  }
}

bool IntervalSet::Overlaps(int64_t start, int64_t end) const {
  if (start >= end) return false;
  auto it = ranges_.upper_bound(start);
  if (it != ranges_.begin() && std::prev(it)->second > start) return true;
  return it != ranges_.end() && it->first < end;
}

bool IntervalSet::Covers(int64_t start, int64_t end) const {
  if (start >= end) return true;
  auto it = ranges_.upper_bound(start);
  if (it == ranges_.begin()) return false;
  --it;
  // One range must hold it all, since adjoining ranges were merged.
  return it->first <= start && it->second >= end;
}

}  // namespace platform
