// The records of the point-of-sale statistics files, of their ranking work
// files and of the point-of-sale files they read. Each type's Layout is its
// table of fields at their 1-based byte positions (platform/record_layout.h):
// Int16 a 2-byte signed little-endian integer, Real8 an IEEE 754 double. A
// type that does not name every byte keeps the record as read in `raw`, and
// Encode() overwrites only the named fields.
#ifndef STATS_STATISTICS_RECORDS_H_
#define STATS_STATISTICS_RECORDS_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/record_layout.h"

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

// "PRMPLU.QUE", record 1. Bytes 52-61 hold two texts that no program reads;
// bytes 75-128 are read by none.
struct StatisticsParameterRecord {
  static constexpr int kLength = 128;
  // The creation writes the record with this length (bytes 1-73 set).
  static constexpr int kCreatedLength = 74;
  std::string raw;
  std::string PrintWaiterReport;     // "1" prints the waiter report
  std::string PrintPluReport;        // "1" prints the PLU report
  std::string RowsPerCategory;       // 4 digits
  std::string BeveragesOnNewPage;    // "1"
  std::string SuperCategoryClasses;  // 8 letters, super-category k at [k - 1]
  std::string StatisticsDrive;       // the drive letter of the work files
  std::string EstablishmentName;     // 35
  std::string Text52;
  std::string Text57;
  std::string LastProcessedDate;  // "01Ene99"
  std::string TaxPercent;         // "10.00"
  std::string GrossUpByTax;       // "1" adds the tax to the amounts

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 1, r.PrintWaiterReport);
    f.Text(2, 1, r.PrintPluReport);
    f.Text(3, 4, r.RowsPerCategory);
    f.Text(7, 1, r.BeveragesOnNewPage);
    f.Text(8, 8, r.SuperCategoryClasses);
    f.Text(16, 1, r.StatisticsDrive);
    f.Text(17, 35, r.EstablishmentName);
    f.Text(52, 5, r.Text52);
    f.Text(57, 5, r.Text57);
    f.Text(62, 7, r.LastProcessedDate);
    f.Text(69, 5, r.TaxPercent);
    f.RawText(74, 1, r.GrossUpByTax);
  }

  static StatisticsParameterRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The parameters as the creation writes them (bytes 1-73), over the bytes
// of a record as read: byte 74 and the bytes after it stay.
StatisticsParameterRecord InitialStatisticsParameters(std::string_view bytes_as_read);

// "VTAXME.QUE", slots 1-750: a waiter's sales of the day and of each month
// and the days worked in each month.
struct WaiterSalesRecord {
  static constexpr int kLength = 256;
  static constexpr char kFill = ' ';
  uint8_t SlotStatus = kFreeSlot;
  std::string WaiterNumber;  // 4
  std::string WaiterName;    // 24
  std::string WaiterCode;    // 8
  int16_t WaiterCValue = 0;
  double WaiterDaySales = 0;
  MonthValues WaiterMonthSales{};
  MonthCounts WaiterMonthDays{};
  std::string Filler;  // 89 bytes, kept as read

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Byte(1, r.SlotStatus);
    f.Text(2, 4, r.WaiterNumber);
    f.Text(6, 24, r.WaiterName);
    f.Text(30, 8, r.WaiterCode);
    f.Int16(38, r.WaiterCValue);
    f.Real8(40, r.WaiterDaySales);
    for (int m = 0; m < kMonths; ++m) f.Real8(48 + 8 * m, r.WaiterMonthSales[m]);
    for (int m = 0; m < kMonths; ++m) f.Int16(144 + 2 * m, r.WaiterMonthDays[m]);
    f.RawText(168, 89, r.Filler);
  }

  static WaiterSalesRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// A free waiter slot: blanks and zeros.
WaiterSalesRecord FreeWaiterSlot();
// The slot that the first sale of a waiter opens.
WaiterSalesRecord NewWaiterSlot(std::string_view waiter_number);

// "VTATOT.QUE", record = DaySlot 1-372; gross sales not 0 mark the day as
// done. Bytes 17-256 are not used.
struct DayTotalsRecord {
  static constexpr int kLength = 256;
  std::string raw;
  double DayGrossSales = 0;
  double DayCourtesies = 0;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Real8(1, r.DayGrossSales);
    f.Real8(9, r.DayCourtesies);
  }

  static DayTotalsRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "VTAPLU.QUE", slots 1-3000: a PLU's units and sales of the day and of each
// month and the days with sales in each month.
struct PluSalesRecord {
  static constexpr int kLength = 270;
  static constexpr char kFill = ' ';
  uint8_t SlotStatus = kFreeSlot;
  std::string PluCode;       // 5
  std::string PluName;       // 24
  std::string PluListValue;  // 8
  double PluDayUnits = 0;
  double PluDaySales = 0;
  MonthValues PluMonthUnits{};
  MonthValues PluMonthSales{};
  MonthCounts PluMonthDays{};

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Byte(1, r.SlotStatus);
    f.Text(2, 5, r.PluCode);
    f.Text(7, 24, r.PluName);
    f.Text(31, 8, r.PluListValue);
    f.Real8(39, r.PluDayUnits);
    f.Real8(47, r.PluDaySales);
    for (int m = 0; m < kMonths; ++m) f.Real8(55 + 8 * m, r.PluMonthUnits[m]);
    for (int m = 0; m < kMonths; ++m) f.Real8(151 + 8 * m, r.PluMonthSales[m]);
    for (int m = 0; m < kMonths; ++m) f.Int16(247 + 2 * m, r.PluMonthDays[m]);
  }

  static PluSalesRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

PluSalesRecord FreePluSlot();
PluSalesRecord NewPluSlot(std::string_view plu);

// "CIERRE2.DWK", record 1: the sales date (YYMMDD) of the last run.
struct ClosingDateRecord {
  static constexpr int kLength = 6;
  static constexpr char kFill = ' ';
  std::string SalesDate;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 6, r.SalesDate);
  }

  static ClosingDateRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// "COLORS.DWK", record 1: the colour scheme, kept whole.
struct ColourSchemeRecord {
  static constexpr int kLength = 40;
  std::string ColourScheme;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 40, r.ColourScheme);
  }

  static ColourSchemeRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// Ranking work file of the waiters ("100VXM.QUE"); the keep flag is 1.
struct WaiterRankingRecord {
  static constexpr int kLength = 14;
  double RankValue = 0;
  std::string WaiterNumber;
  int16_t KeepFlag = 1;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Real8(1, r.RankValue);
    f.Text(9, 4, r.WaiterNumber);
    f.Int16(13, r.KeepFlag);
  }

  static WaiterRankingRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// Ranking work file of the PLUs ("100VXP.QUE"): the class letter of the
// PLU's super-category first, so that the sort groups the classes.
struct PluRankingRecord {
  static constexpr int kLength = 16;
  char ClassLetter = ' ';
  double RankValue = 0;
  std::string PluCode;
  int16_t KeepFlag = 1;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Char(1, r.ClassLetter);
    f.Real8(2, r.RankValue);
    f.Text(10, 5, r.PluCode);
    f.Int16(15, r.KeepFlag);
  }

  static PluRankingRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

// The waiter view of the point-of-sale master file "POS-B" (read only):
// records of type 19 are waiters.
struct PosWaiterRecord {
  static constexpr int kLength = 512;
  static constexpr char kFill = ' ';
  static constexpr int kWaiterType = 19;
  std::string PosRecordType;  // 2 digits
  std::string WaiterNumber;   // 4
  std::string PosWaiterName;  // 24
  std::string PosWaiterCode;  // 8
  int16_t PosWaiterValue = 0;

  template <class Fields, class Self>
  static void Layout(Fields& f, Self& r) {
    f.Text(1, 2, r.PosRecordType);
    f.Text(3, 4, r.WaiterNumber);
    f.Text(23, 24, r.PosWaiterName);
    f.Text(47, 8, r.PosWaiterCode);
    f.Int16(75, r.PosWaiterValue);
  }

  static PosWaiterRecord Decode(std::string_view bytes);
  std::string Encode() const;
  bool IsWaiter() const;
  // The value's two bytes as stored.
  std::string ValueBytes() const;
};

}  // namespace stats

#endif  // STATS_STATISTICS_RECORDS_H_
