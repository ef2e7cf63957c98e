// QINQTX: turns the day's sales of concepts into ingredient use per
// warehouse and prints "SALIDAS POR ALMACEN".
#include "common/library.h"
#include "common/program_frame.h"
#include "costing/master_file_set.h"
#include "costing/master_records.h"
#include "inventory/outflow_report.h"
#include "inventory/recipe_explosion.h"
#include "platform/coding.h"

namespace {

using common::Library;

void RunQinqtx(Library& lib) {
  lib.env().printer().SetWidth(150);

  costing::MasterFileSet set =
      costing::OpenMasterFileSet(lib.env().files(), costing::Dcpqtx3FileOptions());
  costing::ReadParameterRecord(set, lib.state);
  lib.ReadRuleStyle();
  lib.BuildHeaderDate();
  lib.SetUpScreen("INTERFASE VELOR", "Cuantifica insumos");

  // The day to explode: the last sales date that a day interface posted.
  costing::ParameterRecord parameters = set.parameters.Get(1);
  inventory::ExplosionRun run;
  run.LastSalesDate = parameters.LastSalesDate;
  run.SalesMonth = static_cast<int>(platform::Val(run.LastSalesDate.substr(2, 2)));
  run.ApplyWasteInExplosion = parameters.ApplyWasteInExplosion;
  lib.state.CheckDate = run.LastSalesDate;
  lib.ValidateDate();
  // A month the text check lets through ("0x") still names no month.
  if (lib.state.ResultFlag == 1 || run.SalesMonth < 1 || run.SalesMonth > 12) {
    lib.env().printer().Print("*** LA ULTIMA FECHA " + run.LastSalesDate +
                              ", DE VENTA ES INCORRECTA");
    lib.env().printer().NewLine();
    lib.ShowEndMessage();
    return;
  }
  lib.GetMonthAbbreviation();
  inventory::OutflowReportInput report;
  report.LastSalesDay = lib.state.DateDay;
  report.LastSalesMonthName = lib.state.DateMonth;
  report.LastSalesYear = lib.state.DateYear;

  inventory::ClearWarehouseDayUse(lib, set.lci);

  lib.state.StatusText = Library::T("Cuantificando insumos, favor de esperar...");
  lib.ShowNotice();
  lib.SetBrightText();
  inventory::ExplosionFiles files{&set.ingredients, &set.sub_recipes,
                                  &set.composites,  &set.concepts,
                                  &set.lcc,         &set.lci};
  if (inventory::ExplodeConceptsSold(lib, files, run) == inventory::ExplosionEnd::kPrintCancelled) {
    // What was posted stays; no report and no end message.
    lib.EndProgram();
  }

  report.Ingredients = &set.ingredients;
  report.WarehouseUse = &set.lci;
  report.OutflowReportUnitSwitch = parameters.OutflowReportUnitSwitch;
  report.DamagedCount = run.DamagedCount;
  inventory::PrintOutflowReport(lib, inventory::kRecipeOutflowReport, report);

  lib.ShowEndMessage();
}

}  // namespace

int main(int argc, char** argv) {
  return common::RunProgram(
      argc, argv,
      {common::Edition::kA, common::HandlerVariant::kStandard,
       "explodes the recipes of the concepts sold into ingredient use per warehouse"},
      RunQinqtx);
}
