// Checks a record type's table of fields by itself: every field lies inside
// the record and no two fields share a byte, so a mistyped position in a
// layout shows up even where no golden bytes reach it.
#ifndef TESTS_SUPPORT_LAYOUT_CHECK_H_
#define TESTS_SUPPORT_LAYOUT_CHECK_H_

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// Collects the bytes that a layout's fields cover.
class FieldSpans {
 public:
  explicit FieldSpans(int base = 0) : base_(base) {}

  void Text(int position, int width, const std::string&) { Add(position, width); }
  void RawText(int position, int width, const std::string&) { Add(position, width); }
  void Int16(int position, int16_t) { Add(position, 2); }
  void Real4(int position, float) { Add(position, 4); }
  void Real8(int position, double) { Add(position, 8); }
  void Byte(int position, uint8_t) { Add(position, 1); }
  void Char(int position, char) { Add(position, 1); }
  void Digit(int position, int) { Add(position, 1); }
  template <class R>
  void Record(int position, const R& value) {
    FieldSpans nested(base_ + position - 1);
    R::Layout(nested, value);
    spans_.insert(spans_.end(), nested.spans_.begin(), nested.spans_.end());
  }
  void FixedByte(int position, uint8_t) { Add(position, 1); }
  void FixedInt16(int position, int16_t) { Add(position, 2); }
  void FixedReal8(int position, double) { Add(position, 8); }
  void Real8Copy(int position, double) { Add(position, 8); }

  // Empty when every span lies in [1, length] and none overlaps another;
  // else what is wrong.
  std::string Problems(int length) const {
    std::vector<int> owner(static_cast<size_t>(length) + 1, -1);
    std::string problems;
    for (size_t i = 0; i < spans_.size(); ++i) {
      auto [first, width] = spans_[i];
      for (int p = first; p < first + width; ++p) {
        if (p < 1 || p > length) {
          problems += "byte " + std::to_string(p) + " outside the record; ";
          break;
        }
        if (owner[p] >= 0) {
          problems += "byte " + std::to_string(p) + " in two fields; ";
          break;
        }
        owner[p] = static_cast<int>(i);
      }
    }
    return problems;
  }

 private:
  void Add(int position, int width) { spans_.push_back({base_ + position, width}); }

  int base_;
  std::vector<std::pair<int, int>> spans_;
};

// The problems of the layout of record (as filled, for layouts that depend
// on a value of the record).
template <class R>
std::string LayoutProblems(const R& record, int length = R::kLength) {
  FieldSpans spans;
  R::Layout(spans, record);
  return spans.Problems(length);
}

}  // namespace test_support

#endif  // TESTS_SUPPORT_LAYOUT_CHECK_H_
