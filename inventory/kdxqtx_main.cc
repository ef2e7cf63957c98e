// KDXQTX: posts the day's ingredient use into the inventory system's files
// (outflow documents, monthly totals, stock, stock cards) and prints the
// stock report of the warehouses that ask for it.
#include <string>

#include "common/library.h"
#include "common/program_frame.h"
#include "costing/master_file_set.h"
#include "costing/master_records.h"
#include "inventory/inventory_posting.h"
#include "inventory/inventory_records.h"
#include "inventory/stock_report.h"
#include "platform/coding.h"

namespace {

using common::Library;

void ClearStatusRow(Library& lib) {
  lib.Locate(23, 2);
  lib.Print(std::string(77, ' '));
}

void RunKdxqtx(Library& lib) {
  lib.env().printer().SetWidth(150);

  costing::MasterFileSet set = costing::OpenMasterFileSet(lib.env().files(), {});
  costing::ReadParameterRecord(set, lib.state);
  const costing::ParameterRecord parameters = set.parameter_record;
  lib.ReadRuleStyle();
  lib.BuildHeaderDate();

  // The day to post: the last sales date that a day interface posted.
  inventory::PostingRun run;
  run.LastSalesDate = parameters.LastSalesDate;
  run.SalesMonth = static_cast<int>(platform::Val(run.LastSalesDate.substr(2, 2)));
  lib.state.CheckDate = run.LastSalesDate;
  lib.ValidateDate();
  if (run.SalesMonth < 1 || run.SalesMonth > 12 || lib.state.ResultFlag == 1) {
    std::string message = "LA ULTIMA FECHA " + run.LastSalesDate + ", DE VENTA ES INCORRECTA";
    lib.env().printer().Print("*** " + message);
    lib.env().printer().NewLine();
    ClearStatusRow(lib);
    lib.Locate(23, 2);
    lib.Print(message);
    lib.EndProgram();
  }
  const std::string& month_name = inventory::MonthName(run.SalesMonth);

  // Only the parameter record was needed from the masters.
  set = costing::MasterFileSet();
  inventory::InventoryFiles files = inventory::OpenInventoryFiles(lib.env().files());
  run.ControlValue = files.Control.Get(1).ControlValue;

  lib.SetUpScreen("INTERFASE VELOR", "Costos-->Inventarios");
  lib.state.StatusText = "Creando cardex en inventarios, favor de esperar...";
  lib.ShowNotice();

  inventory::PostOutflows(lib, files, run);

  lib.state.StatusText = "Imprimiendo existencias por almacen, favor de esperar...";
  lib.ShowNotice();
  for (int w = 1; w <= 9; ++w) {
    inventory::TitleRecord title =
        files.Titles.Get(inventory::TitleRecord::kFirstWarehouseRecord - 1 + w);
    if (title.IsBlank() || parameters.StockReportByWarehouse[w - 1] != '1') continue;
    inventory::StockReportInput report;
    report.Warehouse = w;
    report.WarehouseName = title.Title;
    report.MonthName = month_name;
    report.SalesMonth = run.SalesMonth;
    report.StockSectionByWarehouse = parameters.StockSectionByWarehouse[w - 1];
    report.Ingredients = &files.Ingredients;
    report.Stock = &files.Stock;
    inventory::PrintStockReport(lib, report);
  }
  ClearStatusRow(lib);

  // The inventory system's flags change only when this run wrote a document.
  if (run.DocumentWritten) {
    for (int flag : {97, 100, 101}) {
      lib.state.SettingsFlagIndex = flag;
      lib.ClearSettingsFlag();
    }
  }

  lib.ShowEndMessage();
}

}  // namespace

int main(int argc, char** argv) {
  return common::RunProgram(argc, argv,
                            {common::Edition::kA, common::HandlerVariant::kDataMessage,
                             "posts the day's ingredient use to the inventory"},
                            RunKdxqtx);
}
