/*
 * Turns a printer byte stream into pages of lines, with two views of each line: the characters
 * left on the paper, and the port's count of positions, where escape bytes can take room too.
 * Bytes pass one at a time through Take, which settles first the line end after a form feed, then
 * a pending escape sequence, then controls and text. Finishing a line resets the per-line state,
 * but the print mode carries on into later lines and pages. Lookups by position read the counted
 * view, while searching and rendering read the paper.
 */
#include "tests/support/print_decoder.h"

#include <cstdint>

#include "platform/cp437.h"

namespace test_support {

namespace {

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kFormFeed = 12;
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kEscape = 27;

// Cells with a cursor from 1; writing at the cursor takes the cell and
// moves on, a backspace steps back.
struct Cells {
  std::string bytes;
  int cursor = 1;

  // The cursor never passes one beyond the stored bytes, so appending lands on the right cell.
  // With blank_keeps a space moves on without erasing: "AB", CR, " C" leaves "AC" on the paper but
  // " C" in the counted positions.
  void Put(uint8_t b, bool blank_keeps) {
    size_t i = static_cast<size_t>(cursor - 1);
    if (i < bytes.size()) {
      if (!(blank_keeps && b == ' ')) bytes[i] = static_cast<char>(b);
    } else {
      bytes.push_back(static_cast<char>(b));
    }
    ++cursor;
  }
  void Back() {
    if (cursor > 1) --cursor;
  }
};

class Decoder {
 public:
  std::vector<Page> Decode(std::string_view bytes) {
    StartLine();
    for (char c : bytes) Take(static_cast<uint8_t>(c));
    if (!line_.raw.empty()) EndLine();
    // A stream that ends in a form feed gets no empty page after it.
    if (!page_.lines.empty()) pages_.push_back(std::move(page_));
    return std::move(pages_);
  }

 private:
  enum class Escape { kNone, kCommand, kMasterSelect };

  void Take(uint8_t b) {
    if (after_form_feed_) {
      // The line end that follows a form feed is the form feed's own.
      if (b == kCarriageReturn) return;
      after_form_feed_ = false;
      if (b == kLineFeed) return;
    }
    // This must come before the switch: in ESC ! 12 the 12 is a mode, not a form feed.
    if (escape_ != Escape::kNone) {
      line_.raw.push_back(static_cast<char>(b));
      TakeEscapeByte(b);
      return;
    }
    switch (b) {
      case kLineFeed:
        if (!line_.raw.empty() && line_.raw.back() == '\r') line_.raw.pop_back();
        EndLine();
        return;
      case kFormFeed:
        if (!line_.raw.empty() && line_.raw.back() == '\r') line_.raw.pop_back();
        // A form feed straight after a line end adds no blank line to the page.
        if (!line_.raw.empty()) EndLine();
        page_.form_feed = true;
        pages_.push_back(std::move(page_));
        page_ = Page();
        after_form_feed_ = true;
        return;
    }
    line_.raw.push_back(static_cast<char>(b));
    if (b == kEscape) {
      escape_ = Escape::kCommand;
      // Taken before the command bytes move the count. For "AB", ESC ! 1, "C" the change is at
      // position 3, the counted bytes are "AB!C" and the paper reads "ABC".
      escape_position_ = positions_.cursor;
      return;
    }
    Count(b);
    if (b >= 32) {
      if (!printed_) {
        printed_ = true;
        line_.mode = mode_;
      }
      paper_.Put(b, /*blank_keeps=*/true);
    } else if (b == kBackspace) {
      paper_.Back();
    } else if (b == kCarriageReturn) {
      paper_.cursor = 1;
    }
  }

  // Bytes of an escape sequence take print positions by the port's rule
  // but never reach the paper.
  void TakeEscapeByte(uint8_t b) {
    Count(b);
    if (escape_ == Escape::kCommand) {
      if (b == '!') {
        escape_ = Escape::kMasterSelect;
        return;
      }
      if (b == '@') SetMode(0);
      escape_ = Escape::kNone;
      return;
    }
    SetMode(b);
    escape_ = Escape::kNone;
  }

  // The port's count: code 32 and above advances, a backspace steps back,
  // CR and LF start again at 1, other control bytes leave the position.
  void Count(uint8_t b) {
    if (b >= 32) {
      positions_.Put(b, /*blank_keeps=*/false);
    } else if (b == kBackspace) {
      positions_.Back();
    } else if (b == kCarriageReturn || b == kLineFeed) {
      positions_.cursor = 1;
    }
  }

  void SetMode(int mode) {
    mode_ = mode;
    line_.mode_changes.push_back({escape_position_, paper_.cursor, mode});
  }

  void StartLine() {
    line_ = Line();
    line_.start_mode = mode_;
    paper_ = Cells();
    positions_ = Cells();
    printed_ = false;
  }

  void EndLine() {
    line_.paper = platform::Cp437ToUtf8(paper_.bytes);
    line_.positions = positions_.bytes;
    line_.end_mode = mode_;
    // A line that printed nothing takes the mode in force at its end; otherwise the mode of its
    // first printed byte, a space included, stands.
    if (!printed_) line_.mode = mode_;
    page_.lines.push_back(std::move(line_));
    StartLine();
  }

  std::vector<Page> pages_;
  Page page_;
  Line line_;
  Cells paper_;
  Cells positions_;
  bool printed_ = false;
  int mode_ = 0;
  Escape escape_ = Escape::kNone;
  int escape_position_ = 1;
  bool after_form_feed_ = false;
};

}  // namespace

// Cuts by position before converting, since one CP437 byte can become several in UTF-8. Positions
// outside the line read as blanks: At(4, 3) on "HELLO" gives "LO ".
std::string Line::At(int column, int width) const {
  std::string bytes;
  for (int p = column; p < column + width; ++p) {
    bool inside = p >= 1 && static_cast<size_t>(p) <= positions.size();
    bytes.push_back(inside ? positions[p - 1] : ' ');
  }
  return platform::Cp437ToUtf8(bytes);
}

int Line::ModeAt(int position) const {
  int mode = start_mode;
  for (const ModeChange& change : mode_changes) {
    // No early exit: a carriage return can put a later change at a lower position, and the last
    // one that applies wins.
    if (change.position <= position) mode = change.mode;
  }
  return mode;
}

std::vector<Page> DecodePrintout(std::string_view bytes) { return Decoder().Decode(bytes); }

// Returns the first match in page order, with indexes from 0. The pointer refers into pages, so it
// lasts only while that vector is kept unchanged; without a match, page and line are left
// untouched.
const Line* FindLine(const std::vector<Page>& pages, std::string_view text, int* page, int* line) {
  for (size_t p = 0; p < pages.size(); ++p) {
    for (size_t l = 0; l < pages[p].lines.size(); ++l) {
      if (pages[p].lines[l].paper.find(text) == std::string::npos) continue;
      if (page) *page = static_cast<int>(p);
      if (line) *line = static_cast<int>(l);
      return &pages[p].lines[l];
    }
  }
  return nullptr;
}

std::vector<std::string> PaperLines(const Page& page) {
  std::vector<std::string> lines;
  for (const Line& line : page.lines) lines.push_back(line.paper);
  return lines;
}

std::string RenderAsText(const std::vector<Page>& pages) {
  std::string text;
  for (const Page& page : pages) {
    for (const Line& line : page.lines) {
      text += line.paper;
      text += '\n';
    }
    if (page.form_feed) {
      text += kFormFeedMarker;
      text += '\n';
    }
  }
  return text;
}

}  // namespace test_support
