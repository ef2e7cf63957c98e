/*
 * Builds the file of a day's retail sales for export: record 1 is a header, and each article has
 * one record after it. The scan turns sale lines into article lines by the rules passed in, and
 * the merge adds them up directly in the export file in order of first appearance. A sort through
 * a second file then puts the articles in order. The run object carries the open export file and
 * its record count between these steps, and an export file that already exists stops the build.
 */
#include "fuel/retail_export.h"

#include <memory>
#include <string>

#include "costing/master_file_set.h"
#include "dayinterface/plu_index.h"
#include "fuel/retail_export_file.h"
#include "fuel/retail_export_records.h"
#include "fuel/status_row.h"
#include "platform/runtime_error.h"

namespace fuel {

namespace {

constexpr char kSaleLineType = '1';
constexpr char kBlankBarCode[] = "            ";

// clang-format off
constexpr const char* kRefusalBox[] = {
    "╒═════════════════════════════════════╕",
    "│                                     │",
    "│ CUIDADO: Este proceso no se realizó │",
    "│ porque no se registraron las ventas │",
    "│ del dia anterior en inventarios.    │",
    "│                                     │",
    "╘═════════════════════════════════════╛",
};
// clang-format on

// One run: the export file (from the build on), the day sales file and n.
struct RetailExportRun {
  RetailExportRun(common::Library& lib, const RetailExportRules& rules) : lib(lib), rules(rules) {}
  common::Library& lib;
  const RetailExportRules& rules;
  platform::RecordFile<RetailExportRecord> exported;
  // Number of the last record in use, header included: 0 before the build, 1 with no article, 4
  // with three articles.
  int record_count = 0;
};

bool BeginsWith9(std::string_view plu) { return !plu.empty() && plu[0] == '9'; }

// The trailing blanks become part of the key by which the merge compares articles.
std::string PluArticleCode(std::string_view plu) { return std::string(plu) + "       "; }

void SetUpScreen(common::Library& lib, const RetailExportRules& rules) {
  lib.state.VersionLine = common::Library::T(rules.version_line);
  lib.ShowStartupScreens();
  lib.BuildHeaderDate();
  SetUpStationScreen(lib, "INTERFASE VELOR", "Ventas-->Inventarios");
}

// Step 2: the previous export not taken yet, on the printer.
void PrintRefusal(common::Library& lib) {
  platform::PrinterPort& printer = lib.env().printer();
  for (const char* line : kRefusalBox) {
    printer.PrintAt(40, common::Library::T(line));
    printer.NewLine();
  }
  printer.EjectPage();
}

// Step 5: every record from 2 to the end of the file or to a record of a
// type that is neither a sale line nor passed over.
void ScanDay(RetailExportRun& run, platform::RecordFile<costing::SaleRecord>& sales,
             RetailArticleMerge& merge) {
  ShowStepMessage(run.lib, "Creando archivo de ventas, favor de esperar...", /*clear_first=*/false);
  std::string_view passed_over = run.rules.passed_over_types;
  bool past_end = false;
  for (int r = 2; !past_end; ++r) {
    costing::SaleRecord record = sales.Get(r);
    // A record read past the end is of no type and ends the scan; a short
    // last record is still taken.
    past_end = sales->eof();
    char type = record.RecordType();
    if (type == kSaleLineType) {
      // Lines the rule refuses are passed over without ending the scan.
      if (auto line = TakeRetailLine(record, run.rules.line_rule)) merge.Add(*line);
    } else if (type == '\0' || passed_over.find(type) == std::string_view::npos) {
      break;
    }
    ShowRecordNumber(run.lib, r);
  }
}

// Steps 3-6: the export file created, the sales date, the scan and the
// header. An invalid date leaves the file empty, without header.
void BuildExport(RetailExportRun& run) {
  platform::FileSystem& files = run.lib.env().files();
  // The open creates the file, so the check for an earlier export has to come before this.
  run.exported = costing::OpenRecords<RetailExportRecord>(files, kRetailExportFileName);
  // Set ahead of the date check, so that an invalid date leaves no article for the sort to copy.
  run.record_count = 1;
  auto sales = costing::OpenRecords<costing::SaleRecord>(files, costing::kSalesFileName);
  dayinterface::SalesDateFound date =
      dayinterface::FindSalesDateIn(run.lib, sales, run.rules.date_search);
  if (!date.valid) {
    platform::PrinterPort& printer = run.lib.env().printer();
    dayinterface::PrintInvalidSalesDateLine(printer, date.FileHeaderDate, /*condensed=*/false);
    printer.EjectPage();
    return;
  }
  RetailArticleMerge merge(run.exported);
  ScanDay(run, sales, merge);
  run.record_count = merge.record_count();

  // Read without the article layout, since record 1 has its own. Written last because the count is
  // known only after the scan.
  RetailExportHeader header = RetailExportHeader::Decode(run.exported->Get(1));
  header.RecordCountText = RetailExportHeader::CountText(run.record_count);
  header.SalesDate = date.SalesDate;
  run.exported->Put(1, header.Encode());
}

// Step 7: the article records through "INDICE.QTX" and the sort kit, and
// back in their order after the header. A failed sort ends the run.
void SortAndCopyBack(RetailExportRun& run) {
  common::Library& lib = run.lib;
  platform::FileSystem& files = lib.env().files();
  ShowStepMessage(lib, "Creando indice,   favor de esperar...", /*clear_first=*/true);
  auto index = costing::OpenRecords<RetailSortRecord>(files, kRetailSortFileName);
  index.Close();
  // Deleting and opening again gives an empty index; records of a longer earlier run would
  // otherwise be sorted in with these.
  costing::DeleteFileIfExists(files, kRetailSortFileName);
  index = costing::OpenRecords<RetailSortRecord>(files, kRetailSortFileName);
  for (int r = 2; r <= run.record_count; ++r) {
    RetailSortRecord sort_record;
    sort_record.ExportBytes = run.exported->Get(r);
    // Shifted by one to leave out the header: export records 2 to 4 become index records 1 to 3.
    index.Put(r - 1, sort_record);
  }
  ShowStepMessage(lib, "Ordenando indice, favor de esperar...", /*clear_first=*/true);
  // Closed so that the sort works on the finished file, and opened again afterwards to read its
  // order.
  index.Close();
  platform::SortResult sorted = lib.env().sort_kit().Sort(RetailSortSpecification());
  if (sorted.status != 0) {
    dayinterface::ShowSortFailure(lib, sorted.status);
    // Nothing has been copied back yet, so the export keeps its order of first appearance.
    lib.EndProgram();
  }
  index = costing::OpenRecords<RetailSortRecord>(files, kRetailSortFileName);
  ShowStepMessage(lib, "Creando retail,   favor de esperar...", /*clear_first=*/true);
  for (int i = 1; i <= run.record_count - 1; ++i) {
    RetailSortRecord sort_record = index.Get(i);
    run.exported.Put(i + 1, RetailExportRecord::Decode(sort_record.ExportBytes));
  }
}

}  // namespace

RetailExportRules RexqtxRules() {
  RetailExportRules rules;
  rules.version_line = " Versión 29-Oct-94 ";
  rules.date_search = dayinterface::kRecord50Search;
  // Every digit but the sale line's is passed over, so only a type that is no digit ends the scan.
  rules.passed_over_types = "023456789";
  rules.line_rule = RetailLineRule::kMarkedRByPlu;
  return rules;
}

RetailExportRules RevqtxRules() {
  RetailExportRules rules;
  rules.version_line = " Versión 06-Dic-95 ";
  // The first ticket of records 50 to 500, else the date bytes of record 500.
  rules.date_search = {50, 500, 0, true};
  // Types "4" to "9" end the scan here.
  rules.passed_over_types = "023";
  rules.line_rule = RetailLineRule::kNonFuelByBarCode;
  return rules;
}

std::optional<RetailArticleLine> TakeRetailLine(const costing::SaleRecord& line,
                                                RetailLineRule rule) {
  if (line.IsVoided() || BeginsWith9(line.PluCode())) return std::nullopt;
  RetailArticleLine article;
  switch (rule) {
    case RetailLineRule::kMarkedRByPlu:
      if (line.SkipMark() == 'f' || line.LineMark() != 'R') return std::nullopt;
      article.ArticleCode = PluArticleCode(line.PluCode());
      article.Quantity = line.RetailQuantityValue();
      article.UnitPrice = line.UnitPriceValue();
      break;
    case RetailLineRule::kNonFuelByBarCode:
      if (line.LineMark() == 'F') return std::nullopt;
      article.Quantity = line.DecimalQuantityValue();
      article.ArticleCode = line.UpcCode() == kBlankBarCode ? PluArticleCode(line.PluCode())
                                                            : std::string(line.UpcCode());
      // The price is derived from the line: 45.00 for 3 units gives 15.00. Quantity must be set
      // first, and a quantity of zero gives price 0.
      article.UnitPrice = article.Quantity == 0 ? 0 : line.LineAmountValue() / article.Quantity;
      break;
  }
  return article;
}

void RetailArticleMerge::Add(const RetailArticleLine& line) {
  auto found = record_of_code_.find(line.ArticleCode);
  if (found != record_of_code_.end()) {
    RetailExportRecord record = file_.Get(found->second);
    record.Quantity += line.Quantity;
    // The quantities add up but the last price wins: 2 at 10.00 and then 3 at 11.00 leave 5 at
    // 11.00.
    record.UnitPrice = line.UnitPrice;
    record.Department = kRetailDepartment;
    file_.Put(found->second, record);
    return;
  }
  RetailExportRecord record;
  record.ArticleCode = line.ArticleCode;
  record.Quantity = line.Quantity;
  record.UnitPrice = line.UnitPrice;
  ++record_count_;
  // The count is raised first, since it is also the number of the record written and kept in the
  // map.
  file_.Put(record_count_, record);
  record_of_code_.emplace(line.ArticleCode, record_count_);
}

void RunRetailExport(common::Library& lib, const RetailExportRules& rules) {
  SetUpScreen(lib, rules);  // 1
  RetailExportRun run(lib, rules);
  if (RetailExportFileExists(lib)) {
    PrintRefusal(lib);  // 2
  } else {
    BuildExport(run);  // 3-6
  }
  // Runs after a refusal too: the count is then 0, both copy loops are empty and the export file
  // is not touched.
  SortAndCopyBack(run);  // 7
  ShowEndOfRun(lib);     // 8
  lib.env().files().CloseAll();
}

}  // namespace fuel
