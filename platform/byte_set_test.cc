/*
 * Checks Covers and ForEachGap against one table of ranges, asked of a single set with bytes
 * within a page, across a page border and in a distant page. Afterwards it clears the set and asks
 * again.
 */
#include "platform/byte_set.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "gtest/gtest.h"

namespace platform {
namespace {

using Ranges = std::vector<std::pair<int64_t, int64_t>>;

Ranges Gaps(const ByteSet& set, int64_t from, int64_t to) {
  Ranges gaps;
  set.ForEachGap(from, to, [&](int64_t a, int64_t b) { gaps.emplace_back(a, b); });
  return gaps;
}

// Must equal ByteSet's private kPageBytes, or the cases meant to straddle a page border no longer
// do so.
constexpr int64_t kPage = 64 * 1024;

// Small ranges, one across two pages, and one in a page far off.
TEST(ByteSetTest, AnswersForRangesWithinAndAcrossPages) {
  ByteSet set;
  set.Add(10, 18);
  set.Add(20, 21);
  set.Add(kPage - 4, kPage + 4);
  // Pages 2 to 99 stay unmade, so queries there meet absent pages.
  set.Add(100 * kPage, 100 * kPage + 1);
  struct Case {
    int64_t from, to;
    bool covered;
    Ranges gaps;
  };
  // The last case is an empty range in an absent page: it counts as covered and has no gaps.
  const Case cases[] = {
      {10, 18, true, {}},
      {12, 14, true, {}},
      {9, 18, false, {{9, 10}}},
      {10, 21, false, {{18, 20}}},
      {0, 30, false, {{0, 10}, {18, 20}, {21, 30}}},
      {kPage - 4, kPage + 4, true, {}},
      {kPage - 8, kPage + 8, false, {{kPage - 8, kPage - 4}, {kPage + 4, kPage + 8}}},
      // A gap through a page with nothing in it is told once.
      {kPage + 4, 3 * kPage, false, {{kPage + 4, 3 * kPage}}},
      {100 * kPage - 1,
       100 * kPage + 2,
       false,
       {{100 * kPage - 1, 100 * kPage}, {100 * kPage + 1, 100 * kPage + 2}}},
      {5 * kPage, 5 * kPage, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + "-" + std::to_string(c.to));
    EXPECT_EQ(set.Covers(c.from, c.to), c.covered);
    EXPECT_EQ(Gaps(set, c.from, c.to), c.gaps);
  }
  set.clear();
  EXPECT_FALSE(set.Covers(10, 11));
  EXPECT_EQ(Gaps(set, 0, 30), (Ranges{{0, 30}}));
}

}  // namespace
}  // namespace platform
