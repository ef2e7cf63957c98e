// What the waiter and the PLU statistics share at start-up: the statistics
// files' names, the parameters of "PRMPLU.QUE" as the run uses them, the
// yearly re-initialisation, the sales date of the day sales file and the
// walk over its sale lines.
#ifndef STATS_STATISTICS_RUN_H_
#define STATS_STATISTICS_RUN_H_

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/library.h"
#include "costing/master_file_set.h"
#include "costing/sales_records.h"
#include "platform/record_file.h"
#include "stats/statistics_records.h"

namespace stats {

inline constexpr char kParameterFileName[] = "PRMPLU.QUE";
inline constexpr char kWaiterFileName[] = "VTAXME.QUE";
inline constexpr char kDayTotalsFileName[] = "VTATOT.QUE";
inline constexpr char kPluFileName[] = "VTAPLU.QUE";
inline constexpr char kClosingDateFileName[] = "CIERRE2.DWK";
inline constexpr char kColourFileName[] = "COLORS.DWK";
inline constexpr char kPosMasterFileName[] = "POS-B";
inline constexpr char kPluNameFileName[] = "ASC-B";

// The notices of the accumulation, shown again after each ranking's sort.
inline constexpr char kWaiterAccumulationNotice[] =
    "Acumulando ventas por mesero, favor de esperar...";
inline constexpr char kPluAccumulationNotice[] =
    "Acumulando ventas por PLU, favor de esperar...   ";

using ParameterFile = platform::RecordFile<StatisticsParameterRecord>;
using WaiterFile = platform::RecordFile<WaiterSalesRecord>;
using DayTotalsFile = platform::RecordFile<DayTotalsRecord>;
using PluFile = platform::RecordFile<PluSalesRecord>;
using SalesFile = platform::RecordFile<costing::SaleRecord>;

// The run state that both statistics programs keep.
struct StatisticsRun {
  StatisticsParameterRecord parameters;
  std::string StatisticsDrivePrefix;  // "C:"
  double TaxFactorPercent = 0;
  std::string ReportName;  // EstablishmentName without trailing blanks

  std::string SalesDateText;  // MMDDYY as found
  std::string SalesDate;      // YYMMDD
  int SalesMonth = 0;
  int SalesDay = 0;
  int SalesSlot = 0;  // (SalesMonth - 1) x 31 + SalesDay
  std::string SalesDateDay;
  std::string SalesDateMonthName;
  std::string SalesDateYear;

  bool GrossUpByTax() const { return parameters.GrossUpByTax == "1"; }
  // A file name on the statistics drive.
  std::string OnStatisticsDrive(std::string_view name) const {
    return StatisticsDrivePrefix + std::string(name);
  }
};

// Opens a file of records of type R through the error handler.
template <class R>
platform::RecordFile<R> OpenRecords(common::Library& lib, std::string_view dos_name,
                                    int record_length = R::kLength,
                                    std::source_location where = std::source_location::current()) {
  return costing::OpenRecords<R>(lib.env().files(), dos_name, record_length, where);
}

// Reads record 1 of "PRMPLU.QUE" into the run. The report name also
// becomes the library's CompanyName, which the report page tops centre.
void LoadStatisticsParameters(common::Library& lib, ParameterFile& parameters, StatisticsRun& run);

// The system date is January 1 or 2: the run starts the year afresh.
bool IsYearStart(common::Library& lib);

// Writes slots 1-750 free, slots 1-3000 free, or the 372 day totals zero
// (their unused bytes stay as read).
void WriteFreeWaiterSlots(WaiterFile& waiters);
void WriteFreePluSlots(PluFile& plus);
void WriteZeroDayTotals(DayTotalsFile& day_totals);

// Opens "ORDER1.QUE" into *sales and finds the sales date: the first ticket
// of records 50-500, else the date bytes of record 500; when that is no
// valid date, the header date of record 1. A date whose day has the value 0
// is not valid either (its header date is tried next). Fills the run's
// sales date values and returns true on a valid date.
bool FindSalesDate(common::Library& lib, SalesFile* sales, StatisticsRun& run);

// ">>> LA FECHA " the date " DEL ARCHIVO ORDER1.QUE ES INCORRECTA", condensed.
void PrintInvalidSalesDate(common::Library& lib, const StatisticsRun& run);

// The day sales file with its sales date found; without a valid date the
// date line is printed and the program ends, all files closed.
SalesFile OpenSalesDayOrEnd(common::Library& lib, StatisticsRun& run);

// Walks records 2, 3, ... of the day sales file while it has records, with
// the record number on row 23: sale lines (type "1") go to on_line, other
// digits are passed over, any other type ends the data.
void ReadSaleLines(common::Library& lib, SalesFile& sales,
                   const std::function<void(const costing::SaleRecord&)>& on_line);

// The amount a sale line counts with: nothing for a voided line or one of
// amount 0; grossed up by the tax when the run says so, except on the
// courtesy PLUs beginning "94".
std::optional<double> CountedAmount(const costing::SaleRecord& line, const StatisticsRun& run);

// The PLU is a courtesy ("94...") or another adjustment PLU ("9...").
inline bool IsCourtesyPlu(std::string_view plu) { return plu.substr(0, 2) == "94"; }
inline bool IsAdjustmentPlu(std::string_view plu) { return !plu.empty() && plu[0] == '9'; }

// "NO HAY ESPACIO..." on the screen, a wait for one key, all files closed
// and the end of the program.
[[noreturn]] void EndForNoFreeSlot(common::Library& lib);

// The progress figures stand at row 23, column 60, left in white on red.
inline constexpr int kProgressColumn = 60;
void ShowProgress(common::Library& lib, std::string_view text);
// A notice at row 23, column 2 in blinking yellow on red, then normal
// colours; the row is not cleared first.
void ShowNoticeInPlace(common::Library& lib, std::string_view text);

// The days of slots 1..last_slot whose gross sales are not 0, and the
// first of them (0 when none).
struct DaysWithSales {
  int count = 0;
  int first_slot = 0;
};
DaysWithSales RecordedSalesDays(DayTotalsFile& day_totals, int last_slot);

}  // namespace stats

#endif  // STATS_STATISTICS_RUN_H_
