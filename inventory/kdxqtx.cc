#include "inventory/kdxqtx.h"

#include <source_location>
#include <string>

#include "costing/master_file_set.h"
#include "costing/master_records.h"
#include "costing/program_start.h"
#include "inventory/inventory_posting.h"
#include "inventory/inventory_records.h"
#include "inventory/posting_log.h"
#include "inventory/stock_report.h"
#include "platform/runtime_error.h"

namespace inventory {

namespace {

void ClearStatusRow(common::Library& lib) {
  lib.Locate(23, 2);
  lib.Print(std::string(77, ' '));
}

// The stock report of every warehouse with a name whose parameter asks
// for it.
void PrintStockReports(common::Library& lib, InventoryFiles& files,
                       const costing::ParameterRecord& parameters, const PostingRun& run) {
  const std::string& month_name = MonthName(run.SalesMonth);
  for (int w = 1; w <= 9; ++w) {
    TitleRecord title = files.Titles.Get(TitleRecord::kFirstWarehouseRecord - 1 + w);
    if (title.IsBlank() || parameters.StockReportByWarehouse[w - 1] != '1') continue;
    StockReportInput report;
    report.Warehouse = w;
    report.WarehouseName = title.Title;
    report.MonthName = month_name;
    report.SalesMonth = run.SalesMonth;
    report.StockSectionByWarehouse = parameters.StockSectionByWarehouse[w - 1];
    report.Ingredients = &files.Ingredients;
    report.Stock = &files.Stock;
    PrintStockReport(lib, report);
  }
}

}  // namespace

void RunKdxqtx(common::Library& lib) {
  // The day to post: the last sales date that a day interface posted.
  costing::ProgramStartOptions options;
  options.last_sales_date = costing::LastSalesDateCheck::kStatusRowMessage;
  costing::MasterFileSet set;
  costing::ProgramStart start = costing::StartCostProgram(lib, options, &set);
  const costing::ParameterRecord parameters = set.parameter_record;
  PostingRun run;
  run.LastSalesDate = start.LastSalesDate;
  run.SalesMonth = start.SalesMonth;

  // Only the parameter record was needed from the masters.
  set = costing::MasterFileSet();
  InventoryFiles files = OpenInventoryFiles(lib.env().files());
  run.ControlValue = files.Control.Get(1).ControlValue;

  lib.SetUpScreen("INTERFASE VELOR", "Costos-->Inventarios");
  lib.state.StatusText = "Creando cardex en inventarios, favor de esperar...";
  lib.ShowNotice();

  // A posting of this station cut short is gone on with, after the
  // documents that every cut posting gets completed here.
  PostingLog log = TakePostingLog(lib, files, run);
  PostOutflows(lib, files, run, log);

  lib.state.StatusText = "Imprimiendo existencias por almacen, favor de esperar...";
  lib.ShowNotice();
  PrintStockReports(lib, files, parameters, run);
  ClearStatusRow(lib);

  // The inventory system's flags change only when this run wrote a document.
  if (run.DocumentWritten) {
    for (int flag : {97, 100, 101}) {
      lib.state.SettingsFlagIndex = flag;
      lib.ClearSettingsFlag();
    }
  }

  // The run is whole: its files durable and its journal gone, and only then
  // its log, so that a cut before this still goes on where it stood.
  platform::Attempt(std::source_location::current(), [&] { lib.env().CompleteRun(); });
  log.Free();
  lib.ShowEndMessage();
}

}  // namespace inventory
