// The line editor: a field edited in place, reporting the key that ended it.
// A component of the common library (library.h gathers them); it builds on
// TextFiles and keeps its routines' module values in `state`.
#ifndef COMMON_LINE_EDITOR_H_
#define COMMON_LINE_EDITOR_H_

#include <string>
#include <string_view>

#include "common/text_file.h"

namespace common {

class LineEditor : public TextFiles {
 public:
  using TextFiles::TextFiles;

  void EditLine(int& column, int& row, int& width, std::string& text, int& exit_code);
};

}  // namespace common

#endif  // COMMON_LINE_EDITOR_H_
