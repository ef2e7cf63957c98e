// The day interface's own lines on the status row: the notices of its
// long steps and the progress figures beside them.
#ifndef DAYINTERFACE_DAY_NOTICES_H_
#define DAYINTERFACE_DAY_NOTICES_H_

#include <string_view>

#include "common/library.h"

namespace dayinterface {

// Row 23 cleared with 78 blanks from column 2 (with clear_first), then the text (code page 437) at
// column 2 in blinking yellow on red; then normal colour and bright text.
void ShowStepNotice(common::Library& lib, std::string_view text, bool clear_first = true);

// A progress figure at row 23 and col in white on red; then normal colour
// and bright text.
void ShowProgressFigure(common::Library& lib, int col, std::string_view text);

}  // namespace dayinterface

#endif  // DAYINTERFACE_DAY_NOTICES_H_
