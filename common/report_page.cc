/*
 * Prints the top of a report page and decides, line by line, when a page breaks. ReportPages
 * counts through four pointers, aimed either at the library's state or at its own_ member, so the
 * same code serves both. CountLine must run before the line it counts is printed. KeepTogether
 * prints nothing itself: it only raises the count so that the next CountLine breaks the page.
 */
#include "common/report_page.h"

#include <string>
#include <utility>

#include "common/number_format.h"

namespace common {

namespace {

constexpr char kDoubleRule = '\xCD';  // ═

}  // namespace

void PrintReportPageTop(common::Library& lib, platform::PrinterPort& printer,
                        const ReportPageTop& top) {
  common::ModuleState& state = lib.state;
  state.CenterText = state.CompanyName;
  state.CenterWidth = top.width;
  lib.ComputeCenterColumn();

  printer.SelectMode(8);
  printer.Print(std::string(top.width, kDoubleRule));
  if (top.plain_after_rule) printer.SelectMode(0);
  printer.NewLine();
  if (top.run_date) {
    printer.PrintAt(2,
                    "FECHA: " + state.HeaderDay + "-" + state.HeaderMonth + "-" + state.HeaderYear);
  }
  printer.PrintAt(top.page_column, common::FormatPicture("HOJA: ###", {double(top.page_number)}));
  printer.NewLine();
  printer.SelectMode(top.title_mode);
  printer.PrintAt(top.title_column, top.title);
  printer.NewLine();
  printer.SelectMode(0);
  printer.PrintAt(state.CenterColumn, state.CompanyName);
  printer.NewLine();
  if (top.plain_before_system_name) printer.SelectMode(0);
  printer.PrintAt(top.system_column, top.system_name);
}

void PrintBoxLine(platform::PrinterPort& printer, const char* utf8) {
  printer.Print(Library::T(utf8));
  printer.NewLine();
}

ReportPages::ReportPages(LibraryCore& lib)
    : printer_(lib.env().printer()),
      lib_(&lib),
      line_count_(&lib.state.LineCount),
      page_number_(&lib.state.PageNumber),
      pages_printed_(&lib.state.PagesPrinted),
      first_page_done_(&lib.state.FirstPageDone) {}

ReportPages::ReportPages(LibraryCore& lib, std::function<void()> page_top) : ReportPages(lib) {
  saved_page_header_ = std::exchange(lib.PageHeader, std::move(page_top));
  installed_ = true;
}

// The pointers aim into this very object, so a copy would go on counting in the original; that is
// why copying is deleted.
ReportPages::ReportPages(platform::PrinterPort& printer, std::function<void()> page_top)
    : printer_(printer),
      page_top_(std::move(page_top)),
      line_count_(&own_.line_count),
      page_number_(&own_.page_number),
      pages_printed_(&own_.pages_printed),
      first_page_done_(&own_.first_page_done) {}

ReportPages::~ReportPages() {
  if (installed_) lib_->PageHeader = std::move(saved_page_header_);
}

void ReportPages::Start() {
  *line_count_ = lines_per_page_ + 1;
  *page_number_ = 0;
  *pages_printed_ = 0;
  *first_page_done_ = 0;
}

void ReportPages::CountLine() {
  if (*first_page_done_ == 0) {
    *first_page_done_ = 1;
  } else if (*line_count_ < lines_per_page_) {
    ++*line_count_;
    return;
  } else {
    printer_.EjectPage();
  }
  // The numbers rise before the page top runs, so it prints the new page's number. The count is
  // set to 1 afterwards, for the line about to be printed.
  ++*page_number_;
  ++*pages_printed_;
  const std::function<void()>& page_top = lib_ != nullptr ? lib_->PageHeader : page_top_;
  if (page_top) page_top();
  *line_count_ = 1;
}

void ReportPages::KeepTogether(int lines) {
  // With 50 lines a page and 47 counted, 3 more fit (50) but 4 do not (51).
  if (*line_count_ + lines > lines_per_page_) BreakAtNextLine();
}

void ReportPages::BeginOwnPage(bool form_feed) {
  *line_count_ = 0;
  if (!form_feed) return;
  *pages_printed_ = 0;
  printer_.EjectPage();
}

void ReportPages::FillPage(int fewer) {
  // On the first page, 40 counted lines and fewer = 2 give 58 - 40 - 2 = 16 empty lines; a result
  // of 0 or less prints none.
  int n = (*pages_printed_ == 1 ? 58 : 57) - *line_count_ - fewer;
  for (int i = 0; i < n; ++i) printer_.NewLine();
}

}  // namespace common
