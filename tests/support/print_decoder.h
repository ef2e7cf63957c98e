// Turns the bytes a program sent to the printer (ESC/P, code page 437) into
// pages of lines, both as they come out on paper and as the printer port
// counted their print positions, so that a test can check a report's text
// and the columns its figures stand in.
#ifndef TESTS_SUPPORT_PRINT_DECODER_H_
#define TESTS_SUPPORT_PRINT_DECODER_H_

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// An ESC "!" n inside a line.
struct ModeChange {
  int position = 1;  // the print position where the ESC was sent
  int column = 1;    // the paper column of the next character printed
  int mode = 0;      // n
};

struct Line {
  // UTF-8 text as it comes out on paper: the printable bytes only (no
  // escape sequences); a backspace steps back and the next character
  // prints over the one there (a blank does not erase it).
  std::string paper;
  // The line in print positions as the port counts them, one code page 437
  // byte per position (position p at index p - 1): every byte of code 32
  // and above takes a position, the "!" of ESC "!" and a mode byte of 32
  // or above included; a backspace steps back, so the next byte takes the
  // position again.
  std::string positions;
  // The bytes of the line as sent, without its line end.
  std::string raw;
  // The print mode in force at the line's first character on paper (at
  // its end when nothing is printed on it).
  int mode = 0;
  int start_mode = 0;  // in force when the line began
  int end_mode = 0;    // in force when it ended
  std::vector<ModeChange> mode_changes;

  // The UTF-8 text of print positions column .. column + width - 1;
  // positions past the end of the line read as blanks, positions taken by
  // escape-sequence bytes show as the byte's glyph.
  std::string At(int column, int width) const;
  // The mode in force when the byte at print position `position` was sent
  // (the last change before it on the line).
  int ModeAt(int position) const;
};

struct Page {
  std::vector<Line> lines;
  bool form_feed = false;  // ended by a form feed (not by the end of the bytes)
};

// The pages of a printout. CR LF ends a line; a form feed ends the page,
// and the CR LF right after it belongs to it, so "\f\r\n" starts the next
// page at a fresh line. The print mode carries over lines and pages
// (ESC "@" resets it to 0). A last page with nothing on it is left out.
std::vector<Page> DecodePrintout(std::string_view bytes);

// The first line whose paper text contains text (UTF-8), or nullptr; its
// page and line index (from 0) go to *page and *line when given.
const Line* FindLine(const std::vector<Page>& pages, std::string_view text, int* page = nullptr,
                     int* line = nullptr);

// The paper texts of a page's lines.
std::vector<std::string> PaperLines(const Page& page);

// The line that RenderAsText writes after each page ended by a form feed.
inline constexpr std::string_view kFormFeedMarker =
    "<<<<<<<<<<<<<<<<<<<< form feed >>>>>>>>>>>>>>>>>>>>";

// The printout as plain UTF-8 text: each line its paper text, and after
// each page that a form feed ended a kFormFeedMarker line.
std::string RenderAsText(const std::vector<Page>& pages);

}  // namespace test_support

#endif  // TESTS_SUPPORT_PRINT_DECODER_H_
