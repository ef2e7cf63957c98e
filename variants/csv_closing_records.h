// The small files of the comma-separated closing and of the day analysis
// report: the day status per year ("STACIE.QTX"), the result of the last
// run ("STACIE2.QTX"), the day handed to the report ("MES.QTX") and the
// print switch ("IMPRIME.QTX"). Each holds everything in record 1, but the
// day status, which has one record per two-digit year. Each type's Layout
// is its table of fields at their 1-based byte positions.
#ifndef VARIANTS_CSV_CLOSING_RECORDS_H_
#define VARIANTS_CSV_CLOSING_RECORDS_H_

#include <string>
#include <string_view>

namespace variants {

inline constexpr char kCsvExportFileName[] = "VENTAS.CSV";
inline constexpr char kClosedDaysFileName[] = "STACIE.QTX";
inline constexpr char kLastRunResultFileName[] = "STACIE2.QTX";
inline constexpr char kAnalysisDayFileName[] = "MES.QTX";
inline constexpr char kPrintSwitchFileName[] = "IMPRIME.QTX";

// "STACIE.QTX", record y for the year y (1-99).
//   1-372 DayStatus: one character per DaySlot d at byte d: "1" closed
//         without errors, "0" last run with errors, anything else never
//         closed
struct ClosedDaysRecord {
  static constexpr int kLength = 372;
  std::string DayStatuses = std::string(kLength, ' ');

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.RawText(1, kLength, r.DayStatuses);
  }

  char DayStatus(int day_slot) const { return DayStatuses[day_slot - 1]; }
  void SetDayStatus(int day_slot, char status) { DayStatuses[day_slot - 1] = status; }

  static ClosedDaysRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "STACIE2.QTX", record 1.
//   1 LastRunResult: "1" the day closed without errors, "0" it did not
struct LastRunResultRecord {
  static constexpr int kLength = 1;
  char LastRunResult = '0';

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Char(1, r.LastRunResult);
  }

  static LastRunResultRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "MES.QTX", record 1.
//   1-8 AnalysisDay (CCYYMMDD)
struct AnalysisDayRecord {
  static constexpr int kLength = 8;
  static constexpr char kFill = ' ';
  std::string AnalysisDay;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 8, r.AnalysisDay);
  }

  static AnalysisDayRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "IMPRIME.QTX", record 1, written outside the suite.
//   1    PrintAnalysis: "1" = print the day analysis after a clean closing
//   2-10 not read
struct PrintSwitchRecord {
  static constexpr int kLength = 10;
  static constexpr char kFill = ' ';
  char PrintAnalysis = ' ';

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Char(1, r.PrintAnalysis);
  }

  static PrintSwitchRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace variants

#endif  // VARIANTS_CSV_CLOSING_RECORDS_H_
