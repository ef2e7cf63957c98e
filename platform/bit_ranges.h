// Ranges of bits in an array of 64-bit words, for sets that keep one bit a
// byte (BlockCache's held bytes, ByteSet).
#ifndef PLATFORM_BIT_RANGES_H_
#define PLATFORM_BIT_RANGES_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform {

// Sets bits [from, to).
inline void SetBits(uint64_t* bits, size_t from, size_t to) {
  while (from < to) {
    size_t in_word = from % 64;
    size_t take = std::min<size_t>(64 - in_word, to - from);
    uint64_t mask = take == 64 ? ~uint64_t{0} : ((uint64_t{1} << take) - 1) << in_word;
    bits[from / 64] |= mask;
    from += take;
  }
}

// The first i in [from, to) whose bit is `value`, else to.
inline size_t FindBit(const uint64_t* bits, size_t from, size_t to, bool value) {
  size_t i = from;
  while (i < to) {
    uint64_t word = value ? bits[i / 64] : ~bits[i / 64];
    word >>= i % 64;
    if (word != 0) return std::min(to, i + static_cast<size_t>(__builtin_ctzll(word)));
    i = (i / 64 + 1) * 64;
  }
  return to;
}

}  // namespace platform

#endif  // PLATFORM_BIT_RANGES_H_
