// The text-file viewer and printer of edition B: one screen or one printed
// page of a text file from a given line.
// A component of the common library (library.h gathers them); it builds on
// Printing and keeps its routines' module values in `state`.
#ifndef COMMON_TEXT_FILE_H_
#define COMMON_TEXT_FILE_H_

#include <string>
#include <string_view>

#include "common/printing.h"

namespace common {

class TextFiles : public Printing {
 public:
  using Printing::Printing;

  void ShowTextFilePage();
  void PrintTextFile();
};

}  // namespace common

#endif  // COMMON_TEXT_FILE_H_
