// The progress of a long step on the status row (row 23): a figure at a
// column, and the walk over records 1..count that polls the print pause and
// shows the figure of each record.
#ifndef COMMON_PROGRESS_H_
#define COMMON_PROGRESS_H_

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/library.h"

namespace common {

// The colours a progress figure is written in.
enum class ProgressColour {
  kWhiteOnRedThenNormal,  // white on red, then the normal colour and bright text
  kWhiteOnRed,            // white on red, left so
  kAsItIs,                // the colour in force
};

// text (code page 437) at row 23, column col.
void ShowProgressFigure(Library& lib, int col, std::string_view text,
                        ProgressColour colour = ProgressColour::kWhiteOnRedThenNormal);

// n as a percentage of count.
inline double PercentOf(int64_t n, int64_t count) { return n * 100.0 / count; }

// What the walk shows for record n.
struct WalkProgress {
  int column = 70;
  // The figure of record n.
  std::function<std::string(int64_t n)> figure;
  ProgressColour colour = ProgressColour::kWhiteOnRedThenNormal;
};

// The percentage of record n out of count through a picture ("###.#%").
WalkProgress PercentProgress(int column, std::string_view picture, int64_t count,
                             ProgressColour colour = ProgressColour::kWhiteOnRedThenNormal);

// A walk over records, in the loop of its caller:
//
//   RecordWalk walk(lib, PercentProgress(70, "###.#%", count));
//   for (int64_t n = 1; n <= count; ++n) {
//     Record r = file.Get(n);
//     if (walk.Cancelled(n)) break;
//     ...
//   }
class RecordWalk {
 public:
  RecordWalk(Library& lib, WalkProgress progress) : lib_(lib), progress_(std::move(progress)) {}

  // The print pause polled (CheckPrintPause); true when the print was
  // cancelled there (PrintControl 1), else the progress of record n is
  // shown and false returned.
  bool Cancelled(int64_t n);
  // The progress of record n alone, for walks that print nothing.
  void ShowProgress(int64_t n);

 private:
  Library& lib_;
  WalkProgress progress_;
};

}  // namespace common

#endif  // COMMON_PROGRESS_H_
