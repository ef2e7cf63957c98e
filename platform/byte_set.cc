/*
 * Keeps the set as a sparse bitmap: an offset divided by 65536 picks the page, the remainder picks
 * the bit. Add makes pages on demand, while the queries make none and take an absent page as
 * wholly outside the set. Ranges are cut at page borders. Offsets must not be negative, since the
 * remainder serves as an unsigned bit index.
 */
#include "platform/byte_set.h"

#include <algorithm>

#include "platform/bit_ranges.h"

namespace platform {

const uint64_t* ByteSet::PageOf(int64_t offset) const {
  auto it = pages_.find(offset / kPageBytes);
  return it == pages_.end() ? nullptr : it->second.get();
}

void ByteSet::Add(int64_t from, int64_t to) {
  while (from < to) {
    int64_t page = from / kPageBytes, base = page * kPageBytes;
    int64_t end = std::min(to, base + kPageBytes);
    Page& bits = pages_[page];
    // The lookup above inserts a null pointer for a new page, so its 1024 words are made before
    // any bit is set.
    if (!bits) bits = std::make_unique<uint64_t[]>(kPageBytes / 64);  // zeroed
    SetBits(bits.get(), static_cast<size_t>(from - base), static_cast<size_t>(end - base));
    from = end;
  }
}

bool ByteSet::Covers(int64_t from, int64_t to) const {
  while (from < to) {
    int64_t base = from / kPageBytes * kPageBytes;
    int64_t end = std::min(to, base + kPageBytes);
    const uint64_t* bits = PageOf(from);
    if (bits == nullptr) return false;
    size_t last = static_cast<size_t>(end - base);
    if (FindBit(bits, static_cast<size_t>(from - base), last, false) != last) return false;
    from = end;
  }
  return true;
}

void ByteSet::ForEachGap(int64_t from, int64_t to,
                         const std::function<void(int64_t from, int64_t to)>& gap) const {
  int64_t gap_from = -1;  // a gap that goes on into the next page is told once
  while (from < to) {
    const int64_t base = from / kPageBytes * kPageBytes;
    const int64_t end = std::min(to, base + kPageBytes);
    const uint64_t* bits = PageOf(from);
    if (bits == nullptr) {
      if (gap_from < 0) gap_from = from;
      from = end;
      continue;
    }
    const size_t last = static_cast<size_t>(end - base);
    for (size_t at = static_cast<size_t>(from - base); at < last;) {
      size_t in_set = FindBit(bits, at, last, true);
      if (in_set > at && gap_from < 0) gap_from = base + static_cast<int64_t>(at);
      if (in_set == last) break;  // a gap runs on to the page's end
      // A gap carried over from the page before may end at bit 0 of this one, so the test is on
      // gap_from. With 10-18 and 20-21 in the set, 0-30 gives 0-10 and 18-20 here and 21-30 after
      // the loop.
      if (gap_from >= 0) gap(gap_from, base + static_cast<int64_t>(in_set));
      gap_from = -1;
      at = FindBit(bits, in_set, last, false);
    }
    from = end;
  }
  if (gap_from >= 0) gap(gap_from, to);
}

}  // namespace platform
