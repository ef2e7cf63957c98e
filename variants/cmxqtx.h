// CMXQTX: closes a day from the comma-separated sales export "VENTAS.CSV"
// of another system. Each data line names a concept, its class, quantity,
// amount and consumption centre; line 2 also carries the day's date. The
// day goes into the accumulator by consumption centre and the day history,
// "STACIE.QTX" keeps the day's status, "STACIE2.QTX" the run's result, and
// the day analysis report HSPQTX runs when "IMPRIME.QTX" asks for it.
#ifndef VARIANTS_CMXQTX_H_
#define VARIANTS_CMXQTX_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/library.h"
#include "costing/master_file_set.h"
#include "costing/master_records.h"
#include "platform/file_system.h"
#include "variants/csv_sale_line.h"

namespace variants {

inline constexpr char kDayAnalysisProgram[] = "HSPQTX";

// What the food or the beverage lines posted add up to.
struct CsvClassTotals {
  int lines = 0;
  double units = 0;
  double sales = 0;
  double cost = 0;  // the sum of quantity x unit cost
};

// The run: the library, the open files and the run values.
struct CsvClosing {
  explicit CsvClosing(common::Library& lib) : lib(lib) {}

  common::Library& lib;
  costing::MasterFileSet set;
  std::unique_ptr<platform::TextReader> export_file;

  int CsvLineCount = 0;    // lines read, the header included
  int CsvPostedCount = 0;  // lines posted
  int CsvErrorCount = 0;   // lines not posted (concept not found, too few fields)
  CsvClassTotals food;
  CsvClassTotals beverage;

  std::string SalesDate;  // YYMMDD
  int Day = 0;
  int Month = 0;
  int Year = 0;  // two digits
  int DaySlot = 0;
};

// The whole run, in the order of the steps below.
void RunCmxqtx(common::Library& lib);

// Steps 1 and 3: the printer line width, "CORVAN.DWK", the cost system's
// file set with the PLU-to-concept index (the fourth master closed at once)
// and the parameter record's CodeStructure. The percentages it loads too
// are never applied: the closing costs without them.
void StartCsvClosing(CsvClosing& run);

// Step 2: the cleared screen with the sunken box titled "Interfase CORBEX ".
void DrawCorbexBox(CsvClosing& run);

// How the reading of the export ended.
enum class CsvImport {
  kDone,     // the data ended after the date line passed
  kRefused,  // the date line refused the day; the run has ended
  kNoData,   // the export held no data line (no date)
};

// Steps 4-7: "VENTAS.CSV" opened and read line by line; line 1 passed
// over, line 2 taken as the date line and then as a data line, every
// later line a data line, until the end of the file or a line whose field
// 1 is empty.
CsvImport ImportCsvSales(CsvClosing& run);

// Step 6, the date line: a bad month or day, the year "00" and a day that
// "STACIE.QTX" marks closed end the run (false) with nothing changed but
// "STACIE2.QTX"; a date that passes is stored as LastSalesDate and in
// "MES.QTX", and the day blocks of the accumulator are cleared.
bool TakeDateLine(CsvClosing& run, const CsvSaleLine& line);

// Step 7, one data line: the concept looked up, the units posted, the line
// costed and added to the food or beverage totals. A line that cannot be
// posted is shown on row 18 with a key and counted as an error.
void HandleCsvDataLine(CsvClosing& run, const CsvSaleLine& line);

// The concept of a code: a valid concept code whose record is neither
// deleted nor a group title.
bool FindCsvConcept(CsvClosing& run, std::string_view code, costing::ConceptRecord* record,
                    int64_t* record_number);

// The quantity added to the centre's day total and to the date's month of
// the centre in the concept's accumulator record.
void PostCsvCentreQuantity(CsvClosing& run, int64_t record_number, int centre, double quantity);

// The unit cost of the concept: its recipe with every ingredient unit cost
// rounded to 4 decimals and no percentage; not written back.
double CostCsvConcept(CsvClosing& run, const costing::ConceptRecord& concept_record);

// Step 8.1: the day's record of the day history, bytes 105-128 kept.
void WriteCsvAnalysisRecord(CsvClosing& run);

// Steps 8.2-8.5: the print switch, the day analysis report for a clean
// closing, the day's status and the run's result.
void FinishCsvClosing(CsvClosing& run);

// An export without a data line: no day to close. The box shows
// " Registros     0 " over "VENTAS.CSV", a key, and "STACIE2.QTX" gets
// "0".
void EndWithoutData(CsvClosing& run);

// "0" or "1" into record 1 of "STACIE2.QTX".
void MarkLastRunFailed(common::Library& lib);
void MarkLastRunSucceeded(common::Library& lib);

}  // namespace variants

#endif  // VARIANTS_CMXQTX_H_
