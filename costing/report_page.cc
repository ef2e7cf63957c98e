/*
 * Prints the heading lines of a report page, passing the company name through the library's shared
 * centring fields to find its column.
 */
#include "costing/report_page.h"

#include <string>

#include "common/number_format.h"

namespace costing {

namespace {

// A single byte of the printer's character set, so that a string of top.width of them is exactly
// that many columns.
constexpr char kDoubleRule = '\xCD';  // ═

void PrintAt(platform::PrinterPort& printer, int column, std::string_view bytes) {
  printer.Tab(column);
  printer.Print(bytes);
}

}  // namespace

void PrintReportPageTop(common::Library& lib, platform::PrinterPort& printer,
                        const ReportPageTop& top) {
  common::ModuleState& state = lib.state;
  // Text and width must be set before ComputeCenterColumn; CenterColumn is used further down.
  state.CenterText = state.CompanyName;
  state.CenterWidth = top.width;
  lib.ComputeCenterColumn();

  printer.SelectMode(8);
  printer.Print(std::string(top.width, kDoubleRule));
  printer.SelectMode(0);
  printer.NewLine();
  PrintAt(printer, 2,
          "FECHA: " + state.HeaderDay + "-" + state.HeaderMonth + "-" + state.HeaderYear);
  PrintAt(printer, top.page_column, common::FormatPicture("HOJA: ###", {double(top.page_number)}));
  printer.NewLine();
  printer.SelectMode(40);
  PrintAt(printer, top.title_column, top.title);
  printer.NewLine();
  printer.SelectMode(0);
  PrintAt(printer, state.CenterColumn, state.CompanyName);
  printer.NewLine();
  // No NewLine follows: ending this line is left to the caller.
  PrintAt(printer, 2, "INTERFASE VELOR");
}

}  // namespace costing
