// SHOW_REPORT FILE: prints a captured print-out (ESC/P bytes in code page
// 437) as the text that came out on paper, page by page.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/print_decoder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: SHOW_REPORT FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "SHOW_REPORT: cannot read %s\n", argv[1]);
    return 1;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::fputs(test_support::RenderAsText(test_support::DecodePrintout(bytes)).c_str(), stdout);
  return 0;
}
