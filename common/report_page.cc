#include "common/report_page.h"

#include <string>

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
  printer.SelectMode(0);
  printer.NewLine();
  printer.PrintAt(2,
                  "FECHA: " + state.HeaderDay + "-" + state.HeaderMonth + "-" + state.HeaderYear);
  printer.PrintAt(top.page_column, common::FormatPicture("HOJA: ###", {double(top.page_number)}));
  printer.NewLine();
  printer.SelectMode(40);
  printer.PrintAt(top.title_column, top.title);
  printer.NewLine();
  printer.SelectMode(0);
  printer.PrintAt(state.CenterColumn, state.CompanyName);
  printer.NewLine();
  printer.PrintAt(2, top.system_name);
}

}  // namespace common
