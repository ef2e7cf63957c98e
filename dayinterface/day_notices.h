// The day interface's own lines on the status row: the notices of its long
// steps (their progress figures are common::ShowProgressFigure).
#ifndef DAYINTERFACE_DAY_NOTICES_H_
#define DAYINTERFACE_DAY_NOTICES_H_

#include <string_view>

#include "common/library.h"

namespace dayinterface {

// Row 23 cleared with 78 blanks from column 2 (with clear_first), then the text (code page 437) at
// column 2 in blinking yellow on red; then normal colour and bright text.
void ShowStepNotice(common::Library& lib, std::string_view text, bool clear_first = true);

}  // namespace dayinterface

#endif  // DAYINTERFACE_DAY_NOTICES_H_
