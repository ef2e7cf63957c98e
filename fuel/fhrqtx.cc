#include "fuel/fhrqtx.h"

#include <string>
#include <string_view>

#include "costing/master_file_set.h"
#include "costing/sales_records.h"
#include "dayinterface/sales_date.h"
#include "fuel/company_name_record.h"
#include "fuel/fuel_hour_report.h"
#include "fuel/fuel_hour_tables.h"
#include "fuel/status_row.h"
#include "platform/coding.h"

namespace fuel {

namespace {

constexpr char kSaleLineType = '1';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsTreatedType(char c) { return c == '0' || c == '1' || c == '2' || c == '3'; }

// Step 1: the company name of "EMPRESA.QTX" without its trailing blanks.
void ReadCompanyName(common::Library& lib) {
  auto file = costing::OpenRecords<CompanyNameRecord>(lib.env().files(), kCompanyNameFileName);
  CompanyNameRecord record = file.Get(1);
  // A missing file (created empty by the open) names no company.
  bool missing = file->eof();
  file.Close();
  lib.state.CompanyName = missing ? "" : std::string(platform::TrimRight(record.CompanyName));
}

void TakeFuelLine(const costing::SaleRecord& line, FuelHourTables& tables) {
  if (line.IsVoided() || line.LineMark() != 'F') return;
  // A line without a cell of the tables is left out of the report.
  tables.AddFuelLine(line.DispenserPositionValue(), line.RecordHourValue(), line.LineAmountValue(),
                     line.FuelLitresValue());
}

// Steps 3-4. A record of another type than "0" to "3" is passed over and
// the next one read at once: a digit type is treated as any record, any
// other type ends the scan.
void ScanDay(common::Library& lib, platform::RecordFile<costing::SaleRecord>& sales,
             FuelHourTables& tables) {
  ShowStepMessage(lib, common::Library::T("Calculando análisis de ventas, favor de esperar..."),
                  /*clear_first=*/true);
  for (int r = 2;; ++r) {
    costing::SaleRecord record = sales.Get(r);
    bool past_end = sales->eof();
    while (!IsTreatedType(record.RecordType())) {
      record = sales.Get(++r);
      past_end = sales->eof();
      if (!IsDigit(record.RecordType())) return;
    }
    if (record.RecordType() == kSaleLineType) TakeFuelLine(record, tables);
    ShowRecordNumber(lib, r);
    if (past_end) return;
  }
}

void EndRun(common::Library& lib) {
  lib.ClearScreen();
  lib.env().files().CloseAll();
}

}  // namespace

void RunFhrqtx(common::Library& lib) {
  lib.BuildHeaderDate();  // 1
  ReadCompanyName(lib);
  lib.state.VersionLine = common::Library::T(" Versión 26-Nov-94 ");
  lib.ShowStartupScreens();

  FuelHourTables tables;  // 2
  auto sales =
      costing::OpenRecords<costing::SaleRecord>(lib.env().files(), costing::kSalesFileName);
  dayinterface::SalesDateFound date =
      dayinterface::FindSalesDateIn(lib, sales, dayinterface::kRecord50Search);
  if (!date.valid) {
    platform::PrinterPort& printer = lib.env().printer();
    dayinterface::PrintInvalidSalesDateLine(printer, date.FileHeaderDate, /*condensed=*/true);
    printer.EjectPage();
    return EndRun(lib);
  }

  ScanDay(lib, sales, tables);  // 3-4
  ShowStepMessage(lib, common::Library::T("Está imprimiendo, favor de esperar...             "),
                  /*clear_first=*/true);   // 5
  PrintFuelHourReport(lib, tables, date);  // 6-9
  EndRun(lib);
}

}  // namespace fuel
