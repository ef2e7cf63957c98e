#include "costing/program_start.h"

#include <string>

#include "platform/coding.h"

namespace costing {

namespace {

// Whether the last sales date passes the common date check and names a
// month: a month the text check lets through ("0x") still names none.
bool LastSalesDateIsValid(common::Library& lib, const ProgramStart& start) {
  lib.state.CheckDate = start.LastSalesDate;
  lib.ValidateDate();
  return lib.state.ResultFlag != 1 && start.SalesMonth >= 1 && start.SalesMonth <= 12;
}

}  // namespace

ProgramStart StartCostProgram(common::Library& lib, const ProgramStartOptions& options,
                              MasterFileSet* set) {
  lib.env().printer().SetWidth(kReportLineWidth);
  if (options.before_file_set) options.before_file_set();
  *set = OpenMasterFileSet(lib.env().files(), options.files);
  if (options.with_file_set) options.with_file_set();
  ReadParameterRecord(*set, lib.state);
  if (options.read_rule_style) lib.ReadRuleStyle();
  lib.BuildHeaderDate();
  if (!options.screen_subtitle.empty()) {
    lib.SetUpScreen("INTERFASE VELOR", options.screen_subtitle);
  }

  ProgramStart start;
  if (options.last_sales_date == LastSalesDateCheck::kNone) return start;
  start.LastSalesDate = set->parameter_record.LastSalesDate;
  start.SalesMonth = static_cast<int>(platform::Val(start.LastSalesDate.substr(2, 2)));
  if (LastSalesDateIsValid(lib, start)) return start;

  const std::string message = "LA ULTIMA FECHA " + start.LastSalesDate + ", DE VENTA ES INCORRECTA";
  lib.env().printer().Print("*** " + message);
  lib.env().printer().NewLine();
  if (options.last_sales_date == LastSalesDateCheck::kStatusRowMessage) {
    lib.Locate(23, 2);
    lib.Print(std::string(77, ' '));
    lib.Locate(23, 2);
    lib.Print(message);
    lib.EndProgram();
  }
  lib.ShowEndMessage();
  start.outcome = ProgramStart::kEnded;
  return start;
}

}  // namespace costing
