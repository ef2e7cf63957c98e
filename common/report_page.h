// The page of a printed report: its top (the double rule in emphasized
// print, the run date and the page number, the title in double-width print,
// the company name centred under the rule, and "INTERFASE VELOR" opening
// the fifth line), its box of column heads, and the paging: 50 counted
// lines a page, the break before a counted line, the fill to the foot.
#ifndef COMMON_REPORT_PAGE_H_
#define COMMON_REPORT_PAGE_H_

#include <functional>
#include <string_view>

#include "common/library.h"
#include "platform/printer.h"

namespace common {

// Counted lines on a page before the next counted line breaks it.
inline constexpr int kReportLinesPerPage = 50;

struct ReportPageTop {
  int width = 77;        // of the rule, and the width the company name is centred in
  int page_column = 69;  // of "HOJA: ###"
  int page_number = 0;
  int title_column = 1;
  int title_mode = 40;     // ESC "!" n of the title line (40: double width emphasized)
  std::string_view title;  // code page 437
  // Print mode 0 before the line end of the rule (else the rule's mode 8
  // goes on into the date line).
  bool plain_after_rule = true;
  // "FECHA: " and the header date at column 2 before the page number.
  bool run_date = true;
  std::string_view system_name = "INTERFASE VELOR";
  int system_column = 2;
  // Print mode 0 sent again before the system name.
  bool plain_before_system_name = false;
};

// Prints the four lines of the page top and the system name at its column
// of the fifth, which is left open for the report's own subtitle. Leaves
// print mode 0 and the library's centring values (CenterText, CenterWidth,
// CenterColumn) set for the company name.
void PrintReportPageTop(common::Library& lib, platform::PrinterPort& printer,
                        const ReportPageTop& top);

// A line of a box of column heads (UTF-8), ended; and all lines of a box.
void PrintBoxLine(platform::PrinterPort& printer, const char* utf8);
template <class Lines>
void PrintBoxLines(platform::PrinterPort& printer, const Lines& lines) {
  for (const char* line : lines) PrintBoxLine(printer, line);
}

// The paging of a report (50 counted lines a page unless told otherwise):
// the lines counted on the page, the page number,
// the pages printed and the first-page mark, either the library's module
// values (LineCount, PageNumber, PagesPrinted, FirstPageDone, with
// lib.PageHeader as the page top) or counts of the report's own.
class ReportPages {
 public:
  // On the library's values. With a page top, it stands as lib.PageHeader
  // while this object lives.
  explicit ReportPages(LibraryCore& lib);
  ReportPages(LibraryCore& lib, std::function<void()> page_top);
  // On counts of the report's own.
  ReportPages(platform::PrinterPort& printer, std::function<void()> page_top);
  ~ReportPages();
  ReportPages(const ReportPages&) = delete;
  ReportPages& operator=(const ReportPages&) = delete;

  // Counted lines on a page before the next counted line breaks it.
  void SetLinesPerPage(int lines) { lines_per_page_ = lines; }
  // Fresh counts: the next counted line opens page 1.
  void Start();
  // The count-and-break before a counted line: the first call prints the
  // first page top without a form feed; a line after the 50th of a page
  // takes a form feed and the next page top.
  void CountLine();
  // Lets the next counted line open a new page unless lines more fit on
  // this one (a title does not stand alone at the foot).
  void KeepTogether(int lines);
  // Lets the next counted line open a new page.
  void BreakAtNextLine() { *line_count_ = lines_per_page_ + 1; }
  // A page whose top the report prints itself: no line counted yet, and
  // with form_feed a new sheet, filled to the foot as a first page.
  void BeginOwnPage(bool form_feed);
  // Lines printed without CountLine that still take room on the page.
  void AddLines(int n) { *line_count_ += n; }
  // Empty lines down to the foot of the page: to line 58 of the first
  // page printed, 57 of the others, fewer lines less.
  void FillPage(int fewer = 0);

  int line_count() const { return *line_count_; }
  int page_number() const { return *page_number_; }

 private:
  struct OwnCounts {
    int line_count = 0, page_number = 0, pages_printed = 0, first_page_done = 0;
  };

  platform::PrinterPort& printer_;
  LibraryCore* lib_ = nullptr;  // whose PageHeader is the page top, when on its values
  std::function<void()> page_top_;
  std::function<void()> saved_page_header_;
  bool installed_ = false;
  OwnCounts own_;
  int lines_per_page_ = kReportLinesPerPage;
  int* line_count_;
  int* page_number_;
  int* pages_printed_;
  int* first_page_done_;
};

}  // namespace common

#endif  // COMMON_REPORT_PAGE_H_
