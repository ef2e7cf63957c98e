// The retail export of REXQTX and REVQTX: the day's retail lines of
// "ORDER1.QUE" merged by article code into "RETAIL.QTX" for another system,
// sorted by department and article code; refused while the previous export
// still waits to be taken. The two programs differ only in the values of
// RetailExportRules.
#ifndef FUEL_RETAIL_EXPORT_H_
#define FUEL_RETAIL_EXPORT_H_

#include <optional>
#include <string>
#include <unordered_map>

#include "common/library.h"
#include "costing/sales_records.h"
#include "dayinterface/sales_date.h"
#include "fuel/retail_export_records.h"
#include "platform/record_file.h"

namespace fuel {

// Which sale lines are exported and under which article code.
enum class RetailLineRule {
  // Lines marked "R" by their PLU; SkipMark "f" drops a line.
  kMarkedRByPlu,
  // Every line but the fuel ones ("F"), by bar code, or by PLU when the bar
  // code is blank; the unit price is the amount over the quantity.
  kNonFuelByBarCode,
};

struct RetailExportRules {
  const char* version_line = "";  // UTF-8
  dayinterface::SalesDateSearch date_search = dayinterface::kRecord50Search;
  // Record types passed over by the scan; any other type but "1" ends it.
  const char* passed_over_types = "023456789";
  RetailLineRule line_rule = RetailLineRule::kMarkedRByPlu;
};

RetailExportRules RexqtxRules();
RetailExportRules RevqtxRules();

// The whole run: the start-up screens and the screen, the refusal while
// "RETAIL.QTX" exists, else the build (sales date, scan, header); then the
// sort and copy back, which a failed sort ends, and the end message.
void RunRetailExport(common::Library& lib, const RetailExportRules& rules);

// An article line of the export, as a sale line gives it.
struct RetailArticleLine {
  std::string ArticleCode;  // 12 characters
  double Quantity = 0;
  double UnitPrice = 0;
};

// The article line of a sale line (type "1"), or none when the rule skips
// it.
std::optional<RetailArticleLine> TakeRetailLine(const costing::SaleRecord& line,
                                                RetailLineRule rule);

// The article records of an export file from record 2 on. A line whose
// article code is already in the file adds its quantity to that record,
// which takes the line's price; any other line becomes the next record.
// The file starts empty, so every code stands in one record and a map of
// codes to record numbers finds it: the records come out as a walk from
// record 2 for every line would leave them.
class RetailArticleMerge {
 public:
  explicit RetailArticleMerge(platform::RecordFile<RetailExportRecord>& file) : file_(file) {}
  void Add(const RetailArticleLine& line);
  // n: the records of the file, header included.
  int record_count() const { return record_count_; }

 private:
  platform::RecordFile<RetailExportRecord>& file_;
  int record_count_ = 1;
  std::unordered_map<std::string, int> record_of_code_;
};

}  // namespace fuel

#endif  // FUEL_RETAIL_EXPORT_H_
