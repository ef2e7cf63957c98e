// The records of the point-of-sale statistics files, of their ranking work
// files and of the point-of-sale files they read. Positions are 1-based
// bytes; "int" is a 2-byte signed little-endian integer, "real8" an IEEE 754
// double. A type that does not name every byte keeps the record as read in
// `raw`, and Encode() overwrites only the named fields.
#ifndef STATS_STATISTICS_RECORDS_H_
#define STATS_STATISTICS_RECORDS_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace stats {

inline constexpr int kMonths = 12;
inline constexpr int kWaiterSlots = 750;
inline constexpr int kPluSlots = 3000;
inline constexpr int kDaySlots = 372;

// The first byte of a waiter or PLU slot.
inline constexpr uint8_t kFreeSlot = 255;
inline constexpr uint8_t kSlotInUse = 0;

using MonthValues = std::array<double, kMonths>;
using MonthCounts = std::array<int16_t, kMonths>;

// "PRMPLU.QUE", record 1.
//   1     PrintWaiterReport     2     PrintPluReport
//   3-6   RowsPerCategory       7     BeveragesOnNewPage
//   8-15  SuperCategoryClasses  16    StatisticsDrive
//  17-51  EstablishmentName     52-56, 57-61 texts read by no program
//  62-68  LastProcessedDate     69-73 TaxPercent
//  74     GrossUpByTax          75-128 not read
struct StatisticsParameterRecord {
  static constexpr int kLength = 128;
  // The creation writes the record with this length (bytes 1-73 set).
  static constexpr int kCreatedLength = 74;
  std::string raw;
  std::string PrintWaiterReport;     // 1
  std::string PrintPluReport;        // 1
  std::string RowsPerCategory;       // 4 digits
  std::string BeveragesOnNewPage;    // 1
  std::string SuperCategoryClasses;  // 8 letters, super-category k at [k - 1]
  std::string StatisticsDrive;       // 1 letter
  std::string EstablishmentName;     // 35
  std::string Text52;                // 5
  std::string Text57;                // 5
  std::string LastProcessedDate;     // 7, "01Ene99"
  std::string TaxPercent;            // 5, "10.00"
  std::string GrossUpByTax;          // 1

  static StatisticsParameterRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The parameters as the creation writes them, over the bytes of a record as
// read (its unset bytes stay).
StatisticsParameterRecord InitialStatisticsParameters(std::string_view bytes_as_read);

// "VTAXME.QUE", slots 1-750.
//   1      SlotStatus (255 free, 0 in use)   2-5    WaiterNumber
//   6-29   WaiterName                        30-37  WaiterCode
//  38-39   WaiterCValue int                  40-47  WaiterDaySales real8
//  48-143  WaiterMonthSales 12 real8        144-167 WaiterMonthDays 12 int
// 168-256  filler (blanks)
struct WaiterSalesRecord {
  static constexpr int kLength = 256;
  uint8_t SlotStatus = kFreeSlot;
  std::string WaiterNumber;  // 4
  std::string WaiterName;    // 24
  std::string WaiterCode;    // 8
  int16_t WaiterCValue = 0;
  double WaiterDaySales = 0;
  MonthValues WaiterMonthSales{};
  MonthCounts WaiterMonthDays{};
  std::string Filler;  // 89

  static WaiterSalesRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// A free waiter slot: blanks and zeros.
WaiterSalesRecord FreeWaiterSlot();
// The slot that the first sale of a waiter opens.
WaiterSalesRecord NewWaiterSlot(std::string_view waiter_number);

// "VTATOT.QUE", record = DaySlot 1-372.
//   1-8  DayGrossSales real8 (not 0: the day is done)
//   9-16 DayCourtesies real8      17-256 not used
struct DayTotalsRecord {
  static constexpr int kLength = 256;
  std::string raw;
  double DayGrossSales = 0;
  double DayCourtesies = 0;

  static DayTotalsRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "VTAPLU.QUE", slots 1-3000.
//   1      SlotStatus                   2-6    PluCode
//   7-30   PluName                      31-38  PluListValue
//  39-46   PluDayUnits real8            47-54  PluDaySales real8
//  55-150  PluMonthUnits 12 real8      151-246 PluMonthSales 12 real8
// 247-270  PluMonthDays 12 int
struct PluSalesRecord {
  static constexpr int kLength = 270;
  uint8_t SlotStatus = kFreeSlot;
  std::string PluCode;       // 5
  std::string PluName;       // 24
  std::string PluListValue;  // 8
  double PluDayUnits = 0;
  double PluDaySales = 0;
  MonthValues PluMonthUnits{};
  MonthValues PluMonthSales{};
  MonthCounts PluMonthDays{};

  static PluSalesRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

PluSalesRecord FreePluSlot();
PluSalesRecord NewPluSlot(std::string_view plu);

// "CIERRE2.DWK", record 1: 1-6 SalesDate (YYMMDD) of the last run.
struct ClosingDateRecord {
  static constexpr int kLength = 6;
  std::string SalesDate;

  static ClosingDateRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "COLORS.DWK", record 1: 1-40 ColourScheme, kept whole.
struct ColourSchemeRecord {
  static constexpr int kLength = 40;
  std::string ColourScheme;

  static ColourSchemeRecord Decode(std::string_view bytes);
};

// Ranking work file of the waiters ("100VXM.QUE").
//   1-8 RankValue real8   9-12 WaiterNumber   13-14 KeepFlag int (1)
struct WaiterRankingRecord {
  static constexpr int kLength = 14;
  double RankValue = 0;
  std::string WaiterNumber;
  int16_t KeepFlag = 1;

  static WaiterRankingRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// Ranking work file of the PLUs ("100VXP.QUE").
//   1 ClassLetter   2-9 RankValue real8   10-14 PluCode   15-16 KeepFlag int (1)
struct PluRankingRecord {
  static constexpr int kLength = 16;
  char ClassLetter = ' ';
  double RankValue = 0;
  std::string PluCode;
  int16_t KeepFlag = 1;

  static PluRankingRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The waiter view of the point-of-sale master file "POS-B" (read only).
//   1-2   PosRecordType (19 = waiter)   3-6   WaiterNumber
//  23-46  PosWaiterName                 47-54 PosWaiterCode
//  75-76  PosWaiterValue int
struct PosWaiterRecord {
  static constexpr int kLength = 512;
  static constexpr int kWaiterType = 19;
  std::string PosRecordType;  // 2 digits
  std::string WaiterNumber;   // 4
  std::string PosWaiterName;  // 24
  std::string PosWaiterCode;  // 8
  int16_t PosWaiterValue = 0;
  std::string PosWaiterValueBytes;  // bytes 75-76 as stored

  static PosWaiterRecord Decode(std::string_view bytes);
  bool IsWaiter() const;
};

}  // namespace stats

#endif  // STATS_STATISTICS_RECORDS_H_
